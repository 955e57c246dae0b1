// Generated trees as source-like text, which is how they read best.
#pragma once

#include <string>

#include "qorvel/parser/lexer.h"
#include "qorvel/parser/tree.h"
#include "support/parsing.h"

namespace test {

// Every token in order, with commas in lists and quotes around strings. Line ends and the nesting of lists are lost.
template <class T>
std::string print_code(const _Q_parse_tree_T<T>& tree) {
  using enum NonTerminal;
  if (tree.is_node()) {
    const bool has_commas = tree.is(ExprList) || tree.is(Row) || tree.is(IdList);
    std::string text;
    for (const auto& child : tree.items()) text += (text.empty() ? "" : has_commas ? ", " : " ") + print_code(child);
    return text;
  }
  const Q_token_T<T>& token = tree.token;
  if (token.id == Q_ID) return to_utf8(token.text);
  if (token.id != Q_NUMBER && token.id != Q_STRING && token.id != Q_STRING_LITERAL) {
    return LEXER_T<T>::tokenStringLiteral(token.id);
  }
  const std::string text = to_utf8(std::basic_string_view<T>(token.text, token.length));
  return token.id == Q_STRING && !text.starts_with('\'') ? '\'' + text + '\'' : text;
}

}  // namespace test
