// The builders with which all generated code is made, as trees and never as text. Their leaves have no position.
#pragma once

#include <span>
#include <vector>

#include "parser/tree/builder.h"

namespace q_parser_ns {

// The functions of a class so far: statements and statement lists, which are flattened once, at the end.
template <class T>
using FunctionList = std::vector<TreeOf<T>>;

// A subtree that is passed twice is shared, not copied.
template <class T>
class CodeKit : public TreeBuilder<T> {
 public:
  using Tree = TreeOf<T>;
  using Trees = std::span<const Tree>;
  using TreeBuilder<T>::make_name_leaf;
  using TreeBuilder<T>::make_node;
  using TreeBuilder<T>::make_stmts;
  using TreeBuilder<T>::make_string_leaf;

  explicit CodeKit(const TreeBuilder<T>& trees) : TreeBuilder<T>(trees) {}

  // Expressions

  // 'text', where the text is one of the class file's, not one of ours.
  Tree make_string_literal(const Text<T>& text) const { return make_string_leaf(text); }
  // a.b.c, as a chain of field references.
  Tree make_dotted_name(const Text<T>& name) const;
  // object.field
  Tree make_field_ref(const Tree& object, const Text<T>& field) const;
  // callee(arguments)
  Tree make_call_from_vector(const Tree& callee, Trees arguments) const;
  template <class... Arguments>
  Tree make_call_expr(const Tree& callee, const Arguments&... arguments) const {
    return make_node(Subsref, callee, Q_LRB, make_node(ExprList, arguments...), Q_RRB);
  }
  template <class... Arguments>
  Tree make_call_by_name(const Text<T>& name, const Arguments&... arguments) const {
    return make_call_expr(make_dotted_name(name), arguments...);
  }
  // [elements] and {elements}
  Tree make_matrix(Trees elements) const;
  Tree make_cell_array(Trees elements) const;
  // ~condition
  Tree negated(const Tree& condition) const { return make_node(Not, Q_NOT, condition); }

  // message('identifier', arguments)
  template <class... Arguments>
  Tree make_message_call(const char* identifier, const Arguments&... arguments) const {
    return make_call_by_name("message", make_string_leaf(identifier), arguments...);
  }
  // message('identifier', arguments).getString
  template <class... Arguments>
  Tree make_message_string(const char* identifier, const Arguments&... arguments) const {
    return make_field_ref(make_message_call(identifier, arguments...), "getString");
  }
  // _qcos_meta_class('Class')
  Tree gen_meta_class(const Text<T>& class_name) const;
  // isa(value, 'Class')
  Tree gen_isa(const Tree& value, const Text<T>& class_name) const;

  // Statements. A body is one statement or a list of them.

  // expression;
  Tree make_expr_stmt(const Tree& expression) const { return make_node(ExprStmt, expression, Q_SEMI); }
  // target = value;
  Tree make_assign_stmt(const Tree& target, const Tree& value) const;
  // A list of the statement and a line end.
  Tree on_own_line(const Tree& statement) const { return make_node(Stmts, statement, Q_EOL); }
  // A block, such as a function definition, as a statement on its own line.
  Tree make_nonexpr_stmt(const Tree& block) const { return on_own_line(make_node(NonExprStmt, block)); }
  Tree make_if(const Tree& condition, const Tree& body) const;
  Tree make_if_else(const Tree& condition, const Tree& body, const Tree& else_body) const;
  // try body catch exception, handler end
  Tree make_try_catch(const Tree& body, const Tree& exception, const Tree& handler) const;
  // case label, body; one for each label, whose body has the same index.
  Tree make_case_list(Trees labels, Trees bodies) const;
  Tree make_switch_on_identifier(const Tree& subject, Trees labels, Trees bodies, const Tree& otherwise_body) const;
  // throwAsCaller(QException(identifier, '%s', text));
  Tree gen_throw_as_caller(const Tree& identifier, const Tree& text) const;

  // Functions

  // (names)
  Tree make_fcn_inputs(Trees names) const;
  // name =
  Tree make_fcn_output(const Text<T>& name) const { return make_node(FcnOneOutput, make_name_leaf(name), Q_EQ); }
  // function outputs name inputs, body end. The body must be a flat list.
  Tree make_closed_fcn_def(const Tree& outputs, const Text<T>& name, const Tree& inputs, const Tree& body) const;
  // The same as a statement on its own line.
  Tree make_fcn_def(const Tree& outputs, const Text<T>& name, const Tree& inputs, const Tree& body) const {
    return make_nonexpr_stmt(make_closed_fcn_def(outputs, name, inputs, body));
  }

 private:
  Tree make_if_stmt(const Tree& condition, const Tree& body, const Tree& else_part) const;
  Tree make_one_row(Trees elements) const { return make_node(ArrayBody, make_node(Row, elements)); }
  Tree make_case(const Tree& label, const Tree& body) const;
};

}  // namespace q_parser_ns
