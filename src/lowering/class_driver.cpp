#include "lowering/class_driver.h"

#include <type_traits>

#include "lowering/construction.h"
#include "lowering/constructor.h"
#include "lowering/file_location.h"
#include "lowering/generated_functions.h"
#include "lowering/properties/functions.h"
#include "lowering/sections.h"
#include "lowering/superclass_index.h"
#include "parser/syntax_errors.h"

namespace q_parser_ns {

// A & B & C is And[And[A, B], C].
template <class T>
void ClassDriver<T>::record_superclass_list(const Tree& superclasses) const {
  const Tree* rest = &superclasses;
  for (; rest->is(And); rest = &(*rest)[0]) parser.superclass_tokens.push_back((*rest)[1]);
  parser.superclass_tokens.push_back(*rest);
  parser.superclass_flags.assign(parser.superclass_tokens.size(), true);
}

// The head is [classdef, attributes, Name] or [classdef, attributes, Lt[Name, superclasses]].
template <class T>
auto ClassDriver<T>::make_class(const Tree& head, const Tree& sections) const -> Tree {
  const Tree& name = head[2].is(Lt) ? head[2][0] : head[2];
  parser.class_name_position = name.token.position;
  parser.constructor_node = nullptr;
  parser.constructor_output_name = nullptr;
  parser.typed_properties.clear();

  if (!check_class_file_location()) set_error_at(parser, parser.class_name_text, name);
  open_class();
  host.blaming(parser.class_name_position, [&] { register_superclasses(); });

  FunctionList<T> functions;
  if (!parser.pending_error) {
    const SectionLowering<T> members(parser, functions);
    members.register_class_attributes(head[1]);
    members.lower_class_sections(sections);
    generate_class_functions(functions);
  }
  const Tree list = parser.trees.make_stmts_list(functions);
  host.call(parser.class_name_position, [&](auto& system, auto cls) { system.closeClass(cls, !parser.pending_error); });
  return list;
}

// Leaves an error pending, without a place, when the file does not lie where the class's name says.
template <class T>
bool ClassDriver<T>::check_class_file_location() const {
  switch (judge_class_file_location(parser.filename, widened(std::basic_string_view<T>(parser.class_name_text)))) {
    case FileLocation::Fitting: return true;
    case FileLocation::OtherName: parser.template set_pending_error<legacy::q_class_filename>(); break;
    case FileLocation::AtFolderFirst: parser.template set_pending_error<legacy::q_class_atdir>(); break;
    case FileLocation::InPrivateFolder: parser.template set_pending_error<legacy::q_qcos_private>(); break;
  }
  return false;
}

template <class T>
void ClassDriver<T>::open_class() const {
  host.call(parser.class_name_position, [&](auto& system, auto cls) { *cls = system.openClass(parser.filename, 0); });
  if constexpr (std::is_same_v<T, char>) {
    parser.class_full_name = parser.class_info->full_name;
  } else {
    parser.class_full_name = widened(parser.class_info->full_name);
  }
}

template <class T>
void ClassDriver<T>::register_superclasses() const {
  const SuperclassIndex<T> index(parser);
  for (std::size_t i = parser.superclass_count(); i-- > 0;) {
    const Q_token_T<T>& name = parser.superclass_tokens[i].token;
    const bool accepted = host.call(name.position, [&](auto& system, auto cls) {
      return system.addSuperclass(cls, host.narrow(name.text).c_str());
    });
    if (!accepted) parser.superclass_flags[index.find(name.text)] = false;
  }
}

template <class T>
void ClassDriver<T>::generate_class_functions(FunctionList<T>& out) const {
  generate_constructors(out);
  PropertyFunctions<T>(parser.codegen_ctx, out).gen_all_functions();
  out.push_back(GeneratedFunctions<T>(parser).make_forwarding_function());
}

template <class T>
void ClassDriver<T>::generate_constructors(FunctionList<T>& out) const {
  const GeneratedFunctions<T> generated(parser);
  const bool has_stub = parser.is_on(Option::QcosConstructorOptimization);
  const Text<T> name = Text<T>(parser.class_name_text) + "." + parser.class_name_text;
  const Text<T> entry_name = has_stub ? name + from_top_level_suffix : name;

  if (parser.constructor_node) {
    // The stub copies the inputs before the lowering adds one.
    if (has_stub) out.push_back(generated.make_from_top_level_constructor(entry_name, *parser.constructor_node));
    return ConstructorLowering<T>(parser).lower_constructor();
  }

  const auto [constructor, has_varargin] = generated.make_default_constructor(name);
  out.push_back(constructor);
  if (has_stub) out.push_back(generated.make_generated_constructor(entry_name, has_varargin));
  typename ClassSystem<T>::Names inputs;
  if (has_varargin) inputs.push_back(parser.trees.intern(all_inputs_name));
  host.add_method(parser.token.position, parser.class_name_text, entry_name.str().c_str(), MethodOrigin::Generated,
                  {parser.constructor_output_name}, inputs);
}

template class ClassDriver<char>;
template class ClassDriver<char16_t>;

}  // namespace q_parser_ns
