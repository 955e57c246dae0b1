// Checking `name (size) Class {validators}` while it is parsed.
#pragma once

#include "parser/qparser.h"

namespace q_parser_ns {

// Every error is raised at once.
template <class T>
class PropertyDeclaration {
 public:
  using Tree = TreeOf<T>;

  PropertyDeclaration(QPARSER_T<T>& owner, const Tree& property_name) : parser(owner), name(property_name) {}

  // The TypeDecl. For the lowering it is [name, dimensions, class, validators], each of the last three perhaps empty.
  Tree reduce_property_decl(const Tree& size, const Tree& type, const Tree& validators) const;

 private:
  Tree make_property_decl(const Tree& size, const Tree& type, const Tree& validators) const;
  void check_size_decl(const Tree& size) const;
  void check_validator_list(const Tree& list) const;
  void check_validator_call(const Tree& call) const;
  void check_validator_name(const Tree& validator) const;

  QPARSER_T<T>& parser;
  const Tree& name;
};

}  // namespace q_parser_ns
