// The eight places at which the parser calls the lowering. src/lowering/ defines them.
#pragma once

#include "parser/qparser.h"

namespace q_parser_ns {

// Any of these may raise an error at once.
template <class T>
class Lowering {
 public:
  using Tree = TreeOf<T>;

  explicit Lowering(QPARSER_T<T>& owner) : parser(owner) {}

  // Tells the class system of a class, and returns its functions as one flat Stmts. May leave an error pending.
  Tree make_class(const Tree& head, const Tree& sections) const;
  // Keeps `A & B & C` of a class's head in the parser.
  void record_superclass_list(const Tree& superclasses) const;
  // name (size) type {validators}; an absent part is an empty leaf.
  Tree reduce_property_decl(const Tree& name, const Tree& size, const Tree& type, const Tree& validators) const;

  // ?name, where `position` is that of the question mark.
  Tree lower_meta_class_query(std::size_t position, const Tree& name) const;
  // left@superclass(arguments); `arguments` is null without parentheses.
  Tree reduce_at_expression(const Tree& left, const Tree& superclass, const Tree* arguments) const;

  // The local functions of a script.
  Tree prepend_dummy_function(const Tree& functions) const;

  // The range of `for k = drange(arguments)`, and then the loop.
  Tree lower_parfor_range(const Tree& arguments) const;
  Tree lower_parfor_body(const Tree& loop) const;

 private:
  QPARSER_T<T>& parser;
};

}  // namespace q_parser_ns
