// Telling the class system of the members of a class, block by block.
#pragma once

#include "lowering/attributes.h"
#include "lowering/class_system.h"
#include "lowering/code_kit.h"
#include "parser/qparser.h"

namespace q_parser_ns {

// Every error here is raised at once.
template <class T>
class SectionLowering {
 public:
  using Tree = TreeOf<T>;

  // Methods that have a body go to `functions`.
  SectionLowering(QPARSER_T<T>& owner, FunctionList<T>& functions) : parser(owner), host(owner), out(functions) {}

  void register_class_attributes(const Tree& pairs) const;
  void lower_class_sections(const Tree& sections) const;

 private:
  using Handle = qcos::MemberHandle;
  using AttributeSetter = decltype(&qcos::ParserInterface::setPropertyAttribute);

  struct Method {
    const T* name;
    typename ClassSystem<T>::Names outputs{};
    typename ClassSystem<T>::Names inputs{};
  };

  void register_attributes(AttributeSetter setter, Handle member, const Attributes<T>& attributes) const;
  void register_property_attributes(Handle property, const Attributes<T>& attributes) const {
    register_attributes(&qcos::ParserInterface::setPropertyAttribute, property, attributes);
  }
  void register_method_attributes(Handle method, const Attributes<T>& attributes) const {
    register_attributes(&qcos::ParserInterface::setMethodAttribute, method, attributes);
  }
  void register_event_attributes(Handle event, const Attributes<T>& attributes) const {
    register_attributes(&qcos::ParserInterface::setEventAttribute, event, attributes);
  }
  void register_enum_attributes(Handle member, const Attributes<T>& attributes) const {
    register_attributes(&qcos::ParserInterface::setEnumerationMemberAttribute, member, attributes);
  }

  void lower_properties_block(const Attributes<T>& attributes, const Tree& body) const;
  Handle register_property(const Attributes<T>& attributes, const Tree& declaration, const Tree* default_value) const;
  Handle register_filter_property(const Tree& filter, const Tree* default_value) const;
  Handle lower_typed_property(const Attributes<T>& attributes, const Tree& declaration,
                              const Tree* default_value) const;
  bool query_property_class(const property_type_record<T>& record) const;
  void notify_property_class(const property_type_record<T>& record) const;
  Handle define_property(const Tree& name, const T* type, const Tree* default_value, qcos::PropertyKind kind) const;

  void lower_methods_section(const Attributes<T>& attributes, const Tree& body) const;
  Handle define_method_signature(const Tree& signature) const;
  Handle define_method(const Tree& statement) const;
  Method read_method(const Tree& outputs, Tree& name, const Tree& inputs) const;
  const T* qualify_name(Tree& name) const;
  void note_constructor(Tree& definition, const Method& method) const;

  void register_events_section(const Attributes<T>& attributes, const Tree& body) const;
  Handle define_event(const Tree& event) const;

  void register_enumeration_list(const Attributes<T>& attributes, const Tree& section) const;
  Handle define_enum_member(const Tree& member) const;

  QPARSER_T<T>& parser;
  ClassSystem<T> host;
  FunctionList<T>& out;
};

}  // namespace q_parser_ns
