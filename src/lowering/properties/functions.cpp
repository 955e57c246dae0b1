#include "lowering/properties/functions.h"

#include <array>

#include "lowering/properties/dimensions.h"
#include "lowering/properties/error_ids.h"
#include "lowering/properties/implicit_default.h"
#include "lowering/properties/validators.h"
#include "lowering/properties/value_check.h"
#include "parser/tree/walk.h"
#include "qorvel/parser/newfe.h"

namespace q_parser_ns {

template <class T>
void PropertyFunctions<T>::gen_all_functions() const {
  if (ctx.parser->typed_properties.empty()) return;
  gen_class_link_function();
  gen_all_init_functions();
  gen_all_type_functions();
  gen_all_validate_functions();
  gen_all_datatype_default_functions();
}

template <class T>
void PropertyFunctions<T>::for_each_property(void (PropertyFunctions::*generate)(const Job&) const) const {
  for (const auto& [name, record] : ctx.parser->typed_properties) (this->*generate)({ctx, record});
}

// function _in = %generateClassLink(_in)
//   if feature('hotlinks') _in = message('QORVEL:type:ClassLink', _in).getString; end
template <class T>
void PropertyFunctions<T>::gen_class_link_function() const {
  const Tree name = kit.make_name_leaf(input_variable);
  const Tree link = kit.make_assign_stmt(name, kit.make_message_string(error_id::class_link, name));
  append(input_variable, class_link_function,
         kit.make_if(kit.make_call_by_name("feature", kit.make_string_leaf("hotlinks")), link));
}

template <class T>
void PropertyFunctions<T>::gen_init_function(const Job& job) const {
  const Tree body = job.record.is_abstract() ? gen_init_nargin(job)
                    : job.record.has_default ? from_explicit_default(job)
                                             : from_implicit_default(job);
  append(output_variable, generated_function_name(job, "init."), body);
}

template <class T>
void PropertyFunctions<T>::gen_type_function(const Job& job) const {
  append(output_variable, generated_function_name(job, "type."), kit.make_assign_stmt(job.out(), gen_type_struct(job)));
}

template <class T>
void PropertyFunctions<T>::gen_validate_function(const Job& job) const {
  const Tree body = kit.make_stmts(ValueCheck<T>::gen_set_check(job),
                                   Validators<T>(job).gen_validator_block(error_id::setting_property));
  append(output_variable, generated_function_name(job, "validate."), body);
}

template <class T>
void PropertyFunctions<T>::gen_datatype_default_function(const Job& job) const {
  if (!job.record.has_default) return;
  append(output_variable, generated_function_name(job, "datatypeDefault."), from_implicit_default(job));
}

// Whether an abstract property has a default is up to the subclass: if nargin() == 0 <implicit> else <explicit> end
template <class T>
auto PropertyFunctions<T>::gen_init_nargin(const Job& job) const -> Tree {
  const Tree has_no_input = kit.make_node(Eq, kit.make_call_by_name("nargin"), Q_EQEQ, kit.make_number_leaf("0"));
  return kit.make_if_else(has_no_input, from_implicit_default(job), from_explicit_default(job));
}

template <class T>
auto PropertyFunctions<T>::from_explicit_default(const Job& job) const -> Tree {
  return kit.make_stmts(ValueCheck<T>::gen_init_check(job),
                        Validators<T>(job).gen_validator_block(error_id::illegal_explicit_default));
}

template <class T>
auto PropertyFunctions<T>::from_implicit_default(const Job& job) const -> Tree {
  return kit.make_stmts(ImplicitDefault<T>(job).gen_implicit_default(),
                        Validators<T>(job).gen_validator_block(error_id::validating_implicit_default));
}

// struct('dimensions', {{...}}, 'class', 'Class', 'validators', {{...}})
template <class T>
auto PropertyFunctions<T>::gen_type_struct(const Job& job) const -> Tree {
  const auto as_one_value = [&](const Tree& cell) { return kit.make_cell_array(std::array{cell}); };
  return kit.make_call_by_name(
      "struct", kit.make_string_leaf("dimensions"), as_one_value(Dimensions<T>(job).make_dims_cell()),
      kit.make_string_leaf("class"), job.record.has_class() ? job.class_string() : kit.make_string_leaf("''"),
      kit.make_string_leaf("validators"), as_one_value(Validators<T>(job).gen_validator_cell()));
}

template <class T>
Text<T> PropertyFunctions<T>::generated_function_name(const Job& job, std::string_view prefix) const {
  return Text<T>(FeatureNewfe::isEnabled() ? "%" : "") + ctx.parser->class_full_name + "." + prefix + job.record.name;
}

template <class T>
void PropertyFunctions<T>::append(std::string_view output, const Text<T>& name, const Tree& body) const {
  const Tree inputs = kit.make_fcn_inputs(std::array{kit.make_name_leaf(input_variable)});
  Tree function = kit.make_fcn_def(kit.make_fcn_output(output), name, inputs, kit.wrap_as_stmts(body));
  // Validators bring their positions along from the declaration.
  set_subtree_position(function, 0);
  out.push_back(function);
}

template class PropertyFunctions<char>;
template class PropertyFunctions<char16_t>;

}  // namespace q_parser_ns
