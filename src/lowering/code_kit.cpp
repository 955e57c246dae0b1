#include "lowering/code_kit.h"

namespace q_parser_ns {

template <class T>
auto CodeKit<T>::make_dotted_name(const Text<T>& name) const -> Tree {
  std::basic_string_view<T> rest = name.str();
  std::size_t dot = rest.find('.');
  Tree chain = make_name_leaf(rest.substr(0, dot));
  while (dot != rest.npos) {
    rest.remove_prefix(dot + 1);
    dot = rest.find('.');
    chain = make_field_ref(chain, rest.substr(0, dot));
  }
  return chain;
}

template <class T>
auto CodeKit<T>::make_field_ref(const Tree& object, const Text<T>& field) const -> Tree {
  return make_node(Dot, object, Q_DOT, make_name_leaf(field));
}

template <class T>
auto CodeKit<T>::make_call_from_vector(const Tree& callee, Trees arguments) const -> Tree {
  return make_node(Subsref, callee, Q_LRB, make_node(ExprList, arguments), Q_RRB);
}

template <class T>
auto CodeKit<T>::make_matrix(Trees elements) const -> Tree {
  return make_node(Matrix, Q_LSB, make_one_row(elements), Q_RSB);
}

template <class T>
auto CodeKit<T>::make_cell_array(Trees elements) const -> Tree {
  return make_node(CellArray, Q_LCB, make_one_row(elements), Q_RCB);
}

template <class T>
auto CodeKit<T>::gen_meta_class(const Text<T>& class_name) const -> Tree {
  return make_call_by_name(meta_class_function, make_string_literal(class_name));
}

template <class T>
auto CodeKit<T>::gen_isa(const Tree& value, const Text<T>& class_name) const -> Tree {
  return make_call_by_name("isa", value, make_string_literal(class_name));
}

template <class T>
auto CodeKit<T>::make_assign_stmt(const Tree& target, const Tree& value) const -> Tree {
  return make_expr_stmt(make_node(Assign, target, Q_EQ, value));
}

template <class T>
auto CodeKit<T>::make_if(const Tree& condition, const Tree& body) const -> Tree {
  return make_if_stmt(condition, body, make_node(NoElse));
}

template <class T>
auto CodeKit<T>::make_if_else(const Tree& condition, const Tree& body, const Tree& else_body) const -> Tree {
  return make_if_stmt(condition, body, make_node(Else, Q_ELSE, make_stmts(else_body)));
}

// Hosts expect these trees as they are: a list stays nested in the first branch, and the keywords have length 1.
template <class T>
auto CodeKit<T>::make_if_stmt(const Tree& condition, const Tree& body, const Tree& else_part) const -> Tree {
  const Tree branch = make_node(Stmts, Q_EOL, body, Q_EOL);
  return make_node(NonExprStmt, make_node(IfStmt, Q_IF, condition, branch, make_node(PossibleElseif), else_part, Q_END),
                   Q_EOL);
}

template <class T>
auto CodeKit<T>::make_try_catch(const Tree& body, const Tree& exception, const Tree& handler) const -> Tree {
  const Tree catch_part = make_node(CatchE, keyword(Q_CATCH), exception, Q_COMMA, make_stmts(handler));
  return make_node(NonExprStmt, make_node(TryStmt, keyword(Q_TRY), make_stmts(body), catch_part, keyword(Q_END)),
                   Q_EOL);
}

template <class T>
auto CodeKit<T>::make_case(const Tree& label, const Tree& body) const -> Tree {
  return make_node(Case, keyword(Q_CASE), label, Q_COMMA, make_stmts(body));
}

template <class T>
auto CodeKit<T>::make_case_list(Trees labels, Trees bodies) const -> Tree {
  std::vector<Tree> cases;
  cases.reserve(labels.size());
  for (std::size_t i = 0; i < labels.size(); ++i) cases.push_back(make_case(labels[i], bodies[i]));
  return make_node(Cases, cases);
}

template <class T>
auto CodeKit<T>::make_switch_on_identifier(const Tree& subject, Trees labels, Trees bodies,
                                           const Tree& otherwise_body) const -> Tree {
  constexpr token_spec switch_keyword(Q_SWITCH, 5);  // the length that hosts expect
  const Tree otherwise_part = make_node(Otherwise, keyword(Q_OTHERWISE), make_stmts(otherwise_body));
  const Tree block =
      make_node(SwitchStmt, switch_keyword, subject, make_case_list(labels, bodies), otherwise_part, keyword(Q_END));
  return make_node(NonExprStmt, block, Q_EOL);
}

template <class T>
auto CodeKit<T>::gen_throw_as_caller(const Tree& identifier, const Tree& text) const -> Tree {
  const Tree exception = make_call_by_name("QException", identifier, make_string_leaf("'%s'"), text);
  return make_expr_stmt(make_call_by_name("throwAsCaller", exception));
}

template <class T>
auto CodeKit<T>::make_fcn_inputs(Trees names) const -> Tree {
  return names.empty() ? make_node(NoFcnInputs) : make_node(FcnInputs, Q_LRB, make_node(IdList, names), Q_RRB);
}

template <class T>
auto CodeKit<T>::make_closed_fcn_def(const Tree& outputs, const Text<T>& name, const Tree& inputs,
                                     const Tree& body) const -> Tree {
  return make_node(ClosedFcnDef, keyword(Q_FUNCTION_TOKEN), outputs, make_name_leaf(name), inputs, Q_EOL, body,
                   keyword(Q_END));
}

template class CodeKit<char>;
template class CodeKit<char16_t>;

}  // namespace q_parser_ns
