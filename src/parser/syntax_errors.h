// Choosing the diagnostic when the parse can neither shift nor reduce.
#pragma once

#include <span>

#include "parser/qparser.h"

namespace q_parser_ns {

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
