// Choosing the diagnostic when the parse can neither shift nor reduce.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "parser/qparser.h"

namespace q_parser_ns {

// Where the error just installed lies: at the lookahead, or for an unclosed block comment where the comment ends. The
// checks that find empty indices or a column array on the left have recorded a place of their own.
template <class T>
std::size_t syntax_error_position(const QPARSER_T<T>& parser) {
  if (parser.template is_pending<legacy::q_unterminated_block_comment>()) {
    return parser.token.position + parser.token.length;
  }
  if (parser.template is_pending<legacy::q_col_array_on_lhs, legacy::q_empty_indices>()) return parser.error_pos;
  return parser.token.position;
}

// Gives the pending error its detail, and puts it at the value.
template <class T>
void set_error_at(QPARSER_T<T>& parser, const T* detail, const TreeOf<T>& value) {
  parser.error_text = detail ? std::optional<std::basic_string<T>>(detail) : std::nullopt;
  parser.error_pos = last_token_position(value);
}

template <class T>
class SyntaxErrors {
 public:
  using Tree = TreeOf<T>;

  explicit SyntaxErrors(QPARSER_T<T>& owner) : parser(owner) {}

  // Leaves the error pending. `values` is the value stack, bottom first.
  void record_syntax_error(Q_token_kind lookahead, std::span<const Tree> values) const;

 private:
  void unexpected_token(Q_token_kind lookahead) const;
  void unexpected_end(std::span<const Tree> values) const;
  void find_missing_end(std::span<const Tree> values) const;

  template <class Msg>
  void install(std::basic_string_view<T> detail = {}) const {
    parser.template set_pending_error<Msg>(detail);
  }

  QPARSER_T<T>& parser;
};

}  // namespace q_parser_ns
