#include "lowering/sections.h"

#include "lowering/generated_functions.h"
#include "lowering/properties/record.h"
#include "lowering/signature.h"
#include "lowering/superclass_calls.h"
#include "parser/rewrites.h"
#include "parser/tree/unparser.h"

namespace q_parser_ns {
namespace {

using qcos::PropertyKind;

// Of inputs, and of outputs.
constexpr std::size_t max_method_arguments = 256;

// Source text for the host, or null where there is no value.
template <class T>
class OptionalSource {
 public:
  explicit OptionalSource(const TreeOf<T>* value) : present(value != nullptr) {
    if (value) unparse(buffer, *value);
  }
  const T* c_str() const { return present ? buffer.c_str() : nullptr; }

 private:
  bool present;
  TextBuffer<T> buffer;
};

}  // namespace

// A section is [keyword, attributes, members, end].
template <class T>
void SectionLowering<T>::lower_class_sections(const Tree& sections) const {
  for (const Tree& section : sections.items()) {
    const Attributes<T> attributes = read_attributes(section[1]);
    if (section.is(Properties)) lower_properties_block(attributes, section[2]);
    if (section.is(Methods)) lower_methods_section(attributes, section[2]);
    if (section.is(Events)) register_events_section(attributes, section[2]);
    if (section.is(Enumeration)) register_enumeration_list(attributes, section);
  }
}

// Attributes

template <class T>
void SectionLowering<T>::register_class_attributes(const Tree& pairs) const {
  for (const Attribute<T>& attribute : read_attributes(pairs)) {
    host.call(attribute.position, [&](auto& system, auto cls) {
      system.setClassAttribute(cls, host.narrow(attribute.name).c_str(), host.narrow(attribute.value.c_str()).c_str());
    });
  }
}

template <class T>
void SectionLowering<T>::register_attributes(AttributeSetter setter, Handle member,
                                             const Attributes<T>& attributes) const {
  for (const Attribute<T>& attribute : attributes) {
    host.call(attribute.position, [&](auto& system, auto cls) {
      (system.*setter)(cls, &member, host.narrow(attribute.name).c_str(), host.narrow(attribute.value.c_str()).c_str());
    });
  }
}

// Properties

template <class T>
void SectionLowering<T>::lower_properties_block(const Attributes<T>& attributes, const Tree& body) const {
  for (const Tree& property : body.items()) {
    const Handle handle = register_property(attributes, property[0], optional_child(property, 1));
    register_property_attributes(handle, attributes);
  }
}

template <class T>
auto SectionLowering<T>::register_property(const Attributes<T>& attributes, const Tree& declaration,
                                           const Tree* default_value) const -> Handle {
  if (declaration.is(TypeDecl)) return lower_typed_property(attributes, declaration, default_value);
  if (declaration.is(Filter)) return register_filter_property(declaration, default_value);
  return define_property(declaration, nullptr, default_value, PropertyKind::Untyped);
}

// name@Type, or name@Type Second
template <class T>
auto SectionLowering<T>::register_filter_property(const Tree& filter, const Tree* default_value) const -> Handle {
  const Tree& types = filter[1];
  const Text<T> type = types.size() == 1 ? text_of(types[0]) : Text<T>(text_of(types[0])) + " " + text_of(types[1]);
  return define_property(filter[0], type.str().c_str(), default_value, PropertyKind::Untyped);
}

// The property gets generated functions unless the host checks its class itself.
template <class T>
auto SectionLowering<T>::lower_typed_property(const Attributes<T>& attributes, const Tree& declaration,
                                              const Tree* default_value) const -> Handle {
  property_type_record<T> record = collect_property_type(declaration, default_value != nullptr);
  apply_property_attributes(attributes, record);

  if (record.has_class() && query_property_class(record)) {
    notify_property_class(record);
  } else {
    // The first declaration of a name stands.
    if (!parser.typed_properties.contains(record.name)) {
      parser.typed_properties.emplace(record.name, copy_property_type_record(record));
    }
  }

  if (record.has_class() && !record.has_size() && !record.has_validators()) {
    return define_property(*record.name_node, record.class_name.c_str(), default_value, PropertyKind::ClassOnly);
  }
  return define_property(*record.name_node, nullptr, default_value, PropertyKind::SizeOrValidators);
}

// These two are the only calls that are made directly: what they throw passes on as it is.
template <class T>
bool SectionLowering<T>::query_property_class(const property_type_record<T>& record) const {
  return parser.parser_interface->validatesClass(narrowed(record.class_name, parser.to_narrow));
}

template <class T>
void SectionLowering<T>::notify_property_class(const property_type_record<T>& record) const {
  parser.parser_interface->noteValidatedClass(narrowed(record.class_name, parser.to_narrow), record.has_size(),
                                              record.has_validators());
}

template <class T>
auto SectionLowering<T>::define_property(const Tree& name, const T* type, const Tree* default_value,
                                         PropertyKind kind) const -> Handle {
  const OptionalSource<T> default_text(default_value);
  return host.call(name.token.position, [&](auto& system, auto cls) {
    return system.addProperty(cls, host.narrow(name.token.text).c_str(), host.narrow(type).c_str(),
                              host.narrow(default_text.c_str()).c_str(), kind, 1, 0, 0);
  });
}

// Methods

// Hosts expect the methods of a block from the last to the first.
template <class T>
void SectionLowering<T>::lower_methods_section(const Attributes<T>& attributes, const Tree& body) const {
  for (std::size_t i = body.size(); i-- > 0;) {
    const Handle handle = body[i].is(ClosedFcnDef) ? define_method_signature(body[i]) : define_method(body[i]);
    register_method_attributes(handle, attributes);
  }
}

// [outputs, name, inputs]
template <class T>
auto SectionLowering<T>::define_method_signature(const Tree& signature) const -> Handle {
  Tree& name = signature[1];
  const Method method = read_method(signature[0], name, signature[2]);
  return host.add_method(name.token.position, method.name, name.token.text, MethodOrigin::Signature, method.outputs,
                         method.inputs);
}

template <class T>
auto SectionLowering<T>::define_method(const Tree& statement) const -> Handle {
  namespace child = function_child;
  out.push_back(CodeKit<T>(parser.trees).on_own_line(statement));
  Tree& definition = statement[0];
  Tree& name = definition[child::name];
  const Method method = read_method(definition[child::outputs], name, definition[child::inputs]);
  parser.method_name = method.name;

  Text<T> entry_name = name.token.text;
  if (method.name == parser.class_name_text) {
    note_constructor(definition, method);
    if (parser.is_on(Option::QcosConstructorOptimization)) entry_name = entry_name + from_top_level_suffix;
  }
  SuperclassCalls<T>(parser).lower_superclass_construct_calls(definition[child::body]);
  return host.add_method(name.token.position, method.name, entry_name.str().c_str(), MethodOrigin::Definition,
                         method.outputs, method.inputs);
}

// Also qualifies the name.
template <class T>
auto SectionLowering<T>::read_method(const Tree& outputs, Tree& name, const Tree& inputs) const -> Method {
  Method method{qualify_name(name)};
  if (input_names(inputs).size() > max_method_arguments || output_names(outputs).size() > max_method_arguments) {
    parser.template raise_error<legacy::q_class_method_too_complicated>(name.token.position);
  }
  for (const Tree& output : output_names(outputs)) method.outputs.push_back(output.token.text);
  for (const Tree& input : input_names(inputs)) {
    method.inputs.push_back(is_temp_name(input) ? parser.trees.intern("~") : input.token.text);
  }
  return method;
}

// Turns the leaf `area` into `Shape.area`, and returns "area".
template <class T>
const T* SectionLowering<T>::qualify_name(Tree& name) const {
  const T* own_name = name.token.text;
  const Text<T> qualified = Text<T>(parser.class_name_text) + "." + own_name;
  if (qualified.str().size() >= max_joined_name_length) {
    parser.template raise_error<legacy::q_complicated_parse>(name.token.position);
  }
  name = parser.trees.with_text(name, qualified);
  return own_name;
}

template <class T>
void SectionLowering<T>::note_constructor(Tree& definition, const Method& method) const {
  const std::size_t position = definition[function_child::name].token.position;
  if (parser.constructor_node) parser.template raise_error<legacy::q_multi_constructor>(position, method.name);
  if (method.outputs.empty()) {
    parser.template raise_error<legacy::q_constructor_must_have_output>(position, method.name);
  }
  parser.constructor_node = &definition;
  parser.constructor_output_name = method.outputs.front();
  parser.generated_position = definition[function_child::keyword].token.position;
}

// Events

template <class T>
void SectionLowering<T>::register_events_section(const Attributes<T>& attributes, const Tree& body) const {
  for (const Tree& event : body.items()) {
    register_event_attributes(define_event(event), attributes);
  }
}

// Name, or Name(Second)
template <class T>
auto SectionLowering<T>::define_event(const Tree& event) const -> Handle {
  const Tree* second = optional_child(event, 2);
  return host.call(event[0].token.position, [&](auto& system, auto cls) {
    return system.addEvent(cls, host.narrow(event[0].token.text).c_str(),
                           host.narrow(second ? second->token.text : nullptr).c_str());
  });
}

// Enumerations

template <class T>
void SectionLowering<T>::register_enumeration_list(const Attributes<T>& attributes, const Tree& section) const {
  host.call(last_token_position(section), [](auto& system, auto cls) { system.beginEnumeration(cls); });
  for (const Tree& member : section[2].items()) {
    register_enum_attributes(define_enum_member(member), attributes);
  }
}

// Name, or Name(arguments)
template <class T>
auto SectionLowering<T>::define_enum_member(const Tree& member) const -> Handle {
  const OptionalSource<T> arguments(optional_child(member, 1));
  return host.call(member[0].token.position, [&](auto& system, auto cls) {
    return system.addEnumerationMember(cls, host.narrow(member[0].token.text).c_str(),
                                       host.narrow(arguments.c_str()).c_str());
  });
}

template class SectionLowering<char>;
template class SectionLowering<char16_t>;

}  // namespace q_parser_ns
