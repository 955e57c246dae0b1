// Turning `name@Superclass(arguments)` into ordinary calls.
#pragma once

#include "parser/qparser.h"

namespace q_parser_ns {

// `arguments` is an ExprList, or null where no parentheses were written.
template <class T>
class SuperclassCalls {
 public:
  using Tree = TreeOf<T>;

  explicit SuperclassCalls(QPARSER_T<T>& owner) : parser(owner), trees(owner.trees) {}

  // Inside a class this stays an At node, until it is known in which method it stands.
  Tree reduce_at_expression(const Tree& left, const Tree& superclass, const Tree* arguments) const;
  // Replaces the At nodes in the body of the method `method_name`, but not those inside the arguments of another.
  void lower_superclass_construct_calls(Tree& body) const;

 private:
  Tree lower_call_in_method(const Tree& left, const Tree& superclass, const Tree* arguments) const;
  Tree lower_call_in_constructor(const Tree& object, const Tree& superclass, const Tree* arguments) const;
  Tree lower_superclass_call(const Tree& left, const Tree& superclass, const Tree* arguments) const;
  Tree make_superclass_method_call(const Tree& method, const Tree& superclass, const Tree& arguments) const;
  Tree make_parent_function_call(const Tree& method, const Tree& superclass, const Tree& arguments) const;
  Tree followed_by(const Tree& list, const Tree* more) const { return more ? trees.tree_cat(list, *more) : list; }

  QPARSER_T<T>& parser;
  const TreeBuilder<T>& trees;
};

}  // namespace q_parser_ns
