#include "lowering/properties/value_check.h"

#include <array>

#include "lowering/properties/id_maps.h"

namespace q_parser_ns {

template <class T>
auto ValueCheck<T>::gen_check() const -> Tree {
  if (!job.record.has_class()) return job.record.has_size() ? gen_any_size_check() : pass_on();
  return job.record.has_size() ? twin(gen_class_size_check_init, gen_class_size_check_set)
                               : twin(gen_class_check_init, gen_class_check_set);
}

// if isa(_in, 'Class') _out = _in; else <convert into _out> end
template <class T>
auto ValueCheck<T>::gen_class_check() const -> Tree {
  return with_unsupported_class_check(
      kit.make_if_else(kit.gen_isa(job.in(), job.record.class_name), pass_on(), gen_conversion(job.out())));
}

// if ~isa(_in, 'Class') <convert into _in> end; <the size check>
template <class T>
auto ValueCheck<T>::gen_class_size_check() const -> Tree {
  const Tree is_other_class = kit.negated(kit.gen_isa(job.in(), job.record.class_name));
  return with_unsupported_class_check(
      kit.make_stmts(kit.make_if(is_other_class, gen_conversion(job.in())), gen_any_size_check()));
}

// Whether the class exists is asked once, when the property is initialised.
template <class T>
auto ValueCheck<T>::with_unsupported_class_check(const Tree& check) const -> Tree {
  if (!is_init) return check;
  return kit.make_stmts(gen_unsupported_class_check(job, kit.gen_meta_class(job.record.class_name)), check);
}

// try target = <_in as the class>; catch _e <raise> end
template <class T>
auto ValueCheck<T>::gen_conversion(const Tree& target) const -> Tree {
  mapped_catch<T> guard(job, ids.outer_id);
  for (const auto& entry : is_init ? init_class_id_map(job) : set_class_id_map(job)) guard.gen_id_map_case(entry);
  return guard.gen_try_assign(target, gen_convert_to_class(job.in()));
}

// builtin('_convert_to_class', 'Class', value)
template <class T>
auto ValueCheck<T>::gen_convert_to_class(const Tree& value) const -> Tree {
  return kit.make_call_by_name("builtin", kit.make_string_leaf("_convert_to_class"), job.class_string(), value);
}

template <class T>
auto ValueCheck<T>::gen_any_size_check() const -> Tree {
  return job.record.is_open() ? twin(gen_open_size_check_init, gen_open_size_check_set)
                              : twin(gen_size_check_init, gen_size_check_set);
}

// A value of the right size passes, and a scalar is expanded to it.
template <class T>
auto ValueCheck<T>::gen_size_check() const -> Tree {
  if (job.record.is_scalar()) return kit.make_stmts(gen_size_test(job.in()), pass_on());
  return gen_if_matching_size(size_errors.gen_scalar_expansion_try(job.in()));
}

// An open size also takes []: if <_in is []> <give it the size> else <expand> end
template <class T>
auto ValueCheck<T>::gen_open_size_check() const -> Tree {
  return gen_if_matching_size(kit.make_if_else(gen_is_empty_size(job.in()), gen_from_empty_value(),
                                               size_errors.gen_scalar_expansion_try(job.in())));
}

// if <_in has the size> _out = _in; else <otherwise> end
template <class T>
auto ValueCheck<T>::gen_if_matching_size(const Tree& otherwise) const -> Tree {
  return kit.make_if_else(dimensions.gen_is_matching_size(job.in()), pass_on(), otherwise);
}

template <class T>
auto ValueCheck<T>::gen_size_test(const Tree& value) const -> Tree {
  return is_init ? gen_size_test_explicit(job, value) : gen_size_test_set(job, value);
}

// isequal(size(value), [0 0])
template <class T>
auto ValueCheck<T>::gen_is_empty_size(const Tree& value) const -> Tree {
  const Tree zero = kit.make_number_leaf("0");
  return kit.make_call_by_name("isequal", kit.make_call_by_name("size", value),
                               kit.make_matrix(std::array{zero, zero}));
}

// A class can have its own `reshape`, so the result is tested.
template <class T>
auto ValueCheck<T>::gen_from_empty_value() const -> Tree {
  if (job.is_function_handle()) {
    return size_errors.gen_reshape_try(dimensions.gen_empty_of_class(function_handle_class));
  }
  const Tree reshaped =
      kit.make_stmts(size_errors.gen_reshape_try(dimensions.gen_reshape(job.in())), gen_size_test(job.out()));
  if (!job.record.has_class()) return reshaped;
  if (!is_init) return kit.make_stmts(reshaped, gen_class_test_set(job.out()));
  const error_context<T> errors(job, ids.outer_id);
  return kit.make_stmts(reshaped,
                        errors.gen_class_test(job.out(), error_id::invalid_input_class, error_id::no_default_object));
}

// if ~isa(value, 'Class') <raise> end, for a value that is assigned
template <class T>
auto ValueCheck<T>::gen_class_test_set(const Tree& value) const -> Tree {
  const error_context<T> errors(job, error_id::setting_property);
  return errors.gen_class_test(value, error_id::invalid_input_class, error_id::set_class_mismatch);
}

template class ValueCheck<char>;
template class ValueCheck<char16_t>;

}  // namespace q_parser_ns
