// What the grammar accepts but the language does not.
#pragma once

#include "parser/qparser.h"

namespace q_parser_ns {

enum class Drange { Malformed, Absent, Present };

// Those that return a bool return true if they have recorded an error.
template <class T>
class RuleChecks {
 public:
  using Tree = TreeOf<T>;

  explicit RuleChecks(QPARSER_T<T>& owner) : parser(owner) {}

  // Installs the error of a malformed literal such as 0xZ.
  void check_hex_binary_literal(const Q_token_T<T>& literal) const;
  // Refuses `target()`.
  bool check_empty_indices(const Tree& target) const;
  // Refuses `name = value` as an argument unless the option allows it.
  bool check_name_value_pair(const Tree& pair) const;
  // Checks the targets of an assignment statement. `[~, b] = f;` is replaced by itself followed by `%U0 = 0;`.
  bool check_multi_assign_lhs(Tree& statement) const;
  // Raises for the size `()`.
  void check_too_few_dimensions(const Tree& size) const;
  // Whether the range of a for-loop is a call of drange that is to be lowered.
  Drange check_drange(const Tree& range) const;

 private:
  Tree clearing_of(const Tree& placeholder) const;

  QPARSER_T<T>& parser;
};

}  // namespace q_parser_ns
