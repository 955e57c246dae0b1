#include "parser/lowering.h"

#include "lowering/class_driver.h"
#include "lowering/drange.h"
#include "lowering/generated_functions.h"
#include "lowering/properties/declaration.h"
#include "lowering/superclass_calls.h"
#include "parser/rewrites.h"

namespace q_parser_ns {

template <class T>
auto Lowering<T>::make_class(const Tree& head, const Tree& sections) const -> Tree {
  return ClassDriver<T>(parser).make_class(head, sections);
}

template <class T>
void Lowering<T>::record_superclass_list(const Tree& superclasses) const {
  ClassDriver<T>(parser).record_superclass_list(superclasses);
}

template <class T>
auto Lowering<T>::reduce_property_decl(const Tree& name, const Tree& size, const Tree& type,
                                       const Tree& validators) const -> Tree {
  return PropertyDeclaration<T>(parser, name).reduce_property_decl(size, type, validators);
}

// _qcos_meta_class('name')
template <class T>
auto Lowering<T>::lower_meta_class_query(std::size_t position, const Tree& name) const -> Tree {
  const Tree joined = RuleRewrites<T>(parser).join_dotted_name(name);
  return parser.trees.make_call(meta_class_function, position, with_id(joined, Q_STRING));
}

template <class T>
auto Lowering<T>::reduce_at_expression(const Tree& left, const Tree& superclass, const Tree* arguments) const -> Tree {
  return SuperclassCalls<T>(parser).reduce_at_expression(left, superclass, arguments);
}

template <class T>
auto Lowering<T>::prepend_dummy_function(const Tree& functions) const -> Tree {
  return GeneratedFunctions<T>(parser).prepend_dummy_function(functions);
}

template <class T>
auto Lowering<T>::lower_parfor_range(const Tree& arguments) const -> Tree {
  return DrangeLoops<T>(parser.trees).lower_parfor_range(arguments);
}

template <class T>
auto Lowering<T>::lower_parfor_body(const Tree& loop) const -> Tree {
  return DrangeLoops<T>(parser.trees).lower_parfor_body(loop);
}

template class Lowering<char>;
template class Lowering<char16_t>;

}  // namespace q_parser_ns
