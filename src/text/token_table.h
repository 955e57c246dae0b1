// What is known of each token id, and which id each of the host's pieces gets.
#pragma once

#include <array>
#include <cstdint>
#include <limits>

#include "qorvel/host/piece.h"
#include "qorvel/parser/token.h"

namespace q_parser_ns {

// What the lexer does with a piece.
enum class Handling : std::uint8_t {
  Returned,      // hands it out as it is
  Interned,      // hands it out with its text interned
  EndOfInput,    // hands it out unless a block comment is open
  Silent,        // skips it
  Reported,      // skips it, and tells the comment callback
  Continuation,  // the same, together with the rest of its line
};

inline constexpr std::array token_names{
#define QORVEL_TOKEN(number, name, spelling, handling) #name,
#include "qorvel/parser/tokens.def"
};

inline constexpr std::array token_spellings{
#define QORVEL_TOKEN(number, name, spelling, handling) spelling,
#include "qorvel/parser/tokens.def"
};

inline constexpr std::array token_handling{
#define QORVEL_TOKEN(number, name, spelling, handling) Handling::handling,
#include "qorvel/parser/tokens.def"
};

// Any byte can be looked up, so a tokenizer cannot lead the lexer out of a table.
inline constexpr std::size_t possible_kinds = std::numeric_limits<std::uint8_t>::max() + 1;

inline constexpr auto qtok_kind_to_token_id = [] {
  std::array<Q_token_kind, possible_kinds> ids{};
  ids.fill(Q_INTERNAL_ERROR);
#define HOST_KIND(kind, id, storage) ids[static_cast<std::size_t>(qtok::Kind::kind)] = id;
#include "text/host_kinds.def"
  return ids;
}();

constexpr Q_token_kind token_id_of(qtok::Kind kind) { return qtok_kind_to_token_id[static_cast<std::size_t>(kind)]; }

constexpr bool is_skipped(Q_token_kind id) {
  const Handling handling = token_handling[id];
  return handling == Handling::Silent || handling == Handling::Reported || handling == Handling::Continuation;
}

constexpr bool is_reserved_word(Q_token_kind id) { return id > Q_START_RESERVED && id < Q_MAX_RESERVED; }

}  // namespace q_parser_ns
