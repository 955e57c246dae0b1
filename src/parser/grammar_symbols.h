// The symbols by which the parse tables are indexed, and the names of symbols and node kinds.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "qorvel/parser/token.h"

namespace q_parser_ns {

// Three reserved symbols, one for each token id, the parser's own terminals, the goal, and the grammar's nonterminals.
enum class GrammarSymbol : std::uint16_t {
#define GRAMMAR_SYMBOL(name) name,
#include "generated/grammar_symbols.def"
  Count
};

constexpr GrammarSymbol symbol_of(Q_token_kind id) {
  return static_cast<GrammarSymbol>(id + static_cast<int>(GrammarSymbol::EOI));
}

// The parser's own terminals get the ids after the lexer's last.
constexpr Q_token_kind token_id_of(GrammarSymbol terminal) {
  return static_cast<Q_token_kind>(static_cast<int>(terminal) - static_cast<int>(GrammarSymbol::EOI));
}

inline constexpr auto grammar_symbol_count = static_cast<std::size_t>(GrammarSymbol::Count);

// The grammar symbols, then the node kinds, then null.
inline constexpr auto symbol_names = std::to_array<const char*>({
#define GRAMMAR_SYMBOL(name) #name,
#include "generated/grammar_symbols.def"
#define QORVEL_NODE_KIND(number, name) #name,
#include "qorvel/parser/node_kinds.def"
    nullptr});

}  // namespace q_parser_ns
