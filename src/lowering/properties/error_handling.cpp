#include "lowering/properties/error_handling.h"

namespace q_parser_ns {
namespace {

constexpr std::string_view exception_variable = "_e";
constexpr std::string_view id_variable = "_id";
constexpr std::string_view detail_variable = "_msg";

}  // namespace

template <class T>
auto error_context<T>::make_message_throw(const char* identifier, const Tree& detail) const -> Tree {
  return make_message_rethrow(job.kit.make_string_leaf(identifier), detail);
}

template <class T>
auto error_context<T>::make_message_rethrow(const Tree& identifier, const Tree& detail) const -> Tree {
  const CodeKit<T>& kit = job.kit;
  const Tree property = kit.make_string_literal(job.record.name);
  return kit.gen_throw_as_caller(identifier,
                                 kit.make_message_string(outer_id, property, make_class_link_call(), detail));
}

template <class T>
auto error_context<T>::make_class_link_call() const -> Tree {
  return job.kit.make_call_by_name(class_link_function, job.kit.make_string_literal(job.ctx.parser->class_full_name));
}

template <class T>
auto error_context<T>::gen_class_test(const Tree& value, const char* identifier, const char* detail_id) const -> Tree {
  const CodeKit<T>& kit = job.kit;
  return kit.make_if(kit.negated(kit.gen_isa(value, job.record.class_name)),
                     make_message_throw(identifier, job.about_class(detail_id)));
}

template <class T>
auto error_context<T>::gen_try(const Tree& body, const Tree& handler) const -> Tree {
  return job.kit.make_try_catch(body, job.kit.make_name_leaf(exception_variable), handler);
}

template <class T>
void mapped_catch<T>::gen_id_map_case(const error_id_entry<T>& entry) {
  case_labels.push_back(kit.make_string_leaf(entry.caught_id));
  case_bodies.push_back(assign_error(kit.make_string_leaf(entry.replacement_id), entry.message));
}

// switch _e.identifier <cases> otherwise <the error as it is> end; <raise _id, _msg>
template <class T>
auto mapped_catch<T>::gen_validator_catch() const -> Tree {
  const Tree exception = kit.make_name_leaf(exception_variable);
  const Tree identifier = kit.make_field_ref(exception, "identifier");
  const Tree text = kit.make_field_ref(exception, "message");
  if (case_labels.empty()) return errors.make_message_rethrow(identifier, text);
  return kit.make_stmts(
      kit.make_switch_on_identifier(identifier, case_labels, case_bodies, assign_error(identifier, text)),
      errors.make_message_rethrow(kit.make_name_leaf(id_variable), kit.make_name_leaf(detail_variable)));
}

// _id = identifier; _msg = detail;
template <class T>
auto mapped_catch<T>::assign_error(const Tree& identifier, const Tree& detail) const -> Tree {
  return kit.make_stmts(kit.make_assign_stmt(kit.make_name_leaf(id_variable), identifier),
                        kit.make_assign_stmt(kit.make_name_leaf(detail_variable), detail));
}

// The outer identifier is the same in whichever function this stands.
template <class T>
TreeOf<T> gen_unsupported_class_check(const property_codegen_job<T>& job, const TreeOf<T>& meta_class) {
  const error_context<T> errors(job, error_id::coercing_implicit_default);
  return job.kit.make_if(
      job.kit.make_call_by_name("isempty", meta_class),
      errors.make_message_throw(error_id::invalid_type, job.about_class(error_id::unsupported_class)));
}

template class error_context<char>;
template class error_context<char16_t>;
template class mapped_catch<char>;
template class mapped_catch<char16_t>;
template TreeOf<char> gen_unsupported_class_check(const property_codegen_job<char>&, const TreeOf<char>&);
template TreeOf<char16_t> gen_unsupported_class_check(const property_codegen_job<char16_t>&, const TreeOf<char16_t>&);

}  // namespace q_parser_ns
