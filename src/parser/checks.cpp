/*
 * Tests parse trees and literals for what the grammar lets through, and reports through the
 * parser's single pending error. Where a bool method records an error it returns true, and the
 * caller can stop there; the size check raises at once and does not come back. The check of
 * assignment targets also rewrites its statement, and like the drange check it depends on whether
 * the parser lowers trees itself.
 */
#include "parser/checks.h"

#include "parser/tree/walk.h"
#include "qorvel/host/literals.h"

namespace q_parser_ns {

template <class T>
void RuleChecks<T>::check_hex_binary_literal(const Q_token_T<T>& literal) const {
  using namespace QORVEL::lang;
  using namespace jn::util;
  const std::basic_string_view<T> text(literal.text, literal.length);
  // The literal needs at least two characters. Only x or X here means hexadecimal; anything else
  // is judged as binary. The error position stays as it was, since set_pending_error does not
  // touch it.
  if (text[1] == 'x' || text[1] == 'X') {
    if (validateHexLiteral(text) == LiteralTooLarge) return parser.template set_pending_error<InvalidHexTruncation>();
    return parser.template set_pending_error<InvalidHexNumber>();
  }
  if (validateBinaryLiteral(text) == LiteralTooLarge) {
    return parser.template set_pending_error<InvalidBinaryTruncation>();
  }
  parser.template set_pending_error<InvalidBinaryNumber>();
}

template <class T>
bool RuleChecks<T>::check_empty_indices(const Tree& target) const {
  if (!target.is(Subsref) || target[2].size() > 0) return false;
  parser.template record_error<legacy::q_empty_indices>(target[1].token.position);
  return true;
}

template <class T>
bool RuleChecks<T>::check_name_value_pair(const Tree& pair) const {
  if (parser.is_on(Option::NameValuePairs)) return false;
  parser.template record_error<legacy::q_invalid_lhs_of_assignment>(last_token_position(pair[1]));
  return true;
}

template <class T>
bool RuleChecks<T>::check_multi_assign_lhs(Tree& statement) const {
  const Tree& targets = statement[0][0];
  if (!targets.is(Matrix)) return check_empty_indices(targets);
  const Tree& rows = targets[1];  // there is always one, if only an empty one
  if (rows.size() > 1) {
    parser.template record_error<legacy::q_col_array_on_lhs>(last_token_position(rows[0]));
    return true;
  }
  for (const Tree& target : rows[0].items()) {
    if (check_empty_indices(target)) return true;
    if (!is_temp_name(target) || !parser.lowers()) continue;
    // The first placeholder lends its position to the assignment as well.
    if (statement.is(ExprStmt)) stamp_positions(statement, target.token.position);
    // `targets` and `rows` lie in child arrays, not in `statement` itself, so the loop goes on
    // over the same targets after this assignment. With two placeholders the Stmts nest, the first
    // one becoming the first child of the second.
    statement = parser.trees.make_node(Stmts, statement, clearing_of(target));
  }
  return false;
}

// %U0 = 0;
template <class T>
auto RuleChecks<T>::clearing_of(const Tree& placeholder) const -> Tree {
  const TreeBuilder<T>& trees = parser.trees;
  const Tree assignment = trees.make_node(Assign, placeholder, Q_EQ, trees.make_number_leaf("0"));
  Tree clearing = trees.make_node(Stmts, trees.make_node(ExprStmt, assignment, Q_SEMI));
  stamp_positions(clearing, placeholder.token.position);
  return clearing;
}

template <class T>
void RuleChecks<T>::check_too_few_dimensions(const Tree& size) const {
  if (size.is(Q_EMPTYTOKEN) || size[1].size() > 0) return;
  parser.template raise_error<legacy::q_too_few_dimensions>(last_token_position(size));
}

template <class T>
Drange RuleChecks<T>::check_drange(const Tree& range) const {
  if (!is_call_of(range, "drange") || !parser.lowers()) return Drange::Absent;
  const std::size_t arguments = range[2].size();
  // drange(1, 10) has two arguments and is Present; none or four give Malformed, and no error is
  // recorded here.
  return arguments >= 1 && arguments <= 3 ? Drange::Present : Drange::Malformed;
}

template class RuleChecks<char>;
template class RuleChecks<char16_t>;

}  // namespace q_parser_ns
