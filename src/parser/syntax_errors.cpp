#include "parser/syntax_errors.h"

#include <algorithm>
#include <array>

#include "parser/checks.h"

namespace q_parser_ns {

using namespace legacy;

namespace {

// The keywords that are looked for when an `end` is missing.
constexpr std::array block_keywords{Q_FOR,   Q_PARFOR,     Q_IF,      Q_SWITCH, Q_TRY,
                                    Q_WHILE, Q_PROPERTIES, Q_METHODS, Q_EVENTS, Q_ENUMERATION};

// Below this lie only the bottom of the stack and the start of the goal.
constexpr std::size_t first_construct = 2;

}  // namespace

template <class T>
void SyntaxErrors<T>::record_syntax_error(Q_token_kind lookahead, std::span<const Tree> values) const {
  if (lookahead == Q_EOI) {
    unexpected_end(values);
  } else {
    unexpected_token(lookahead);
  }
  parser.error_pos = syntax_error_position(parser);
}

template <class T>
void SyntaxErrors<T>::unexpected_token(Q_token_kind lookahead) const {
  switch (lookahead) {
    case Q_FUNCTION_TOKEN:
      return parser.open_function_count > 0 ? install<q_function_def>() : install<q_illegal_function_definition>();
    case Q_LSB:
    case Q_RSB:
    case Q_LRB:
    case Q_RRB:
    case Q_LCB:
    case Q_RCB:
    case Q_QTOK_SEMERR:
    case Q_QTOK_NEGERR: return install<q_improper_grouping>();
    case Q_EQ: return install<q_invalid_lhs_of_assignment>();
    case Q_COMMA:
    case Q_SEMI:
    case Q_EOL: return parser.are_parens_unbal() ? install<q_unbalanced_parens>() : install<q_unexpected_sep>();
    case Q_ID:
    case Q_NUMBER:
    case Q_STRING:
    case Q_HEX_NUMBER:
    case Q_BIN_NUMBER: return install<q_missing_operator>();
    case Q_BAD_STRING: return install<q_unterminated_string>();
    case Q_BAD_STRING_LITERAL: return install<q_unterminated_string_literal>();
    case Q_INCOMPLETE_COMMENT: return install<q_unterminated_block_comment>();
    case Q_BAD_CHAR: return install<q_illegal_character>();
    case Q_BAD_HB_NUMBER: return RuleChecks<T>(parser).check_hex_binary_literal(parser.token);
    case Q_QTOK_EOLERR: return install<q_unbalanced_parens>();
    case Q_PAREN_DEPTH: return install<q_parenthesis_depth>();
    case Q_DEEP_NEST: return install<q_deep_nest_fcns>();
    case Q_DEEP_STMT: return install<q_deep_statements>();
    case Q_DEEP_COM: return install<q_deep_block_comments>();
    case Q_TOKEN_TOO_LONG: return install<QORVEL::limits::TextTooLong>();
    default: break;
  }
  // A reserved word has been interned, so its text is there and ends in a NUL.
  if (is_reserved_word(lookahead)) return install<q_illegal_reserved_keyword_usage>(parser.token.text);
  install<q_missing_variable_or_function>();
}

template <class T>
void SyntaxErrors<T>::unexpected_end(std::span<const Tree> values) const {
  const T* closed = parser.closed_function_name;
  if (parser.open_function_count == 0) return find_missing_end(values);
  if (parser.function_in_script) {
    return closed ? install<q_mixed_closed_and_open_function_defs_in_script>(closed)
                  : install<q_function_defs_in_script_missing_end>();
  }
  if (!closed) return find_missing_end(values);
  return parser.parsed_class_name ? install<q_incomplete_statement>()
                                  : install<q_mixed_closed_and_open_function_defs>(closed);
}

// Makes the keyword of the innermost open block the current token, so that the error is reported there.
template <class T>
void SyntaxErrors<T>::find_missing_end(std::span<const Tree> values) const {
  for (std::size_t i = values.size(); i-- > first_construct;) {
    const bool is_keyword = std::ranges::any_of(block_keywords, [&](Q_token_kind id) { return values[i].is(id); });
    if (!is_keyword && !values[i].is(ClassSections)) continue;
    // Below the sections of a class lies its head, which begins with `classdef`.
    parser.token = is_keyword ? values[i].token : values[i - 1][0].token;
    return install<q_missing_end>();
  }
  install<q_incomplete_statement>();
}

template class SyntaxErrors<char>;
template class SyntaxErrors<char16_t>;

}  // namespace q_parser_ns
