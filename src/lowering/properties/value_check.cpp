#include "lowering/properties/value_check.h"

#include <array>

#include "lowering/properties/id_maps.h"

namespace q_parser_ns {

template <class T>
auto ValueCheck<T>::gen_check() const -> Tree {
  if (!job.record.has_class()) return job.record.has_size() ? gen_size_check() : pass_on();
  const Tree check = job.record.has_size() ? gen_class_size_check() : gen_class_check();
  // Whether the class exists is asked once, when the property is initialised.
  if (!is_init) return check;
  return kit.make_stmts(gen_unsupported_class_check(job, kit.gen_meta_class(job.record.class_name)), check);
}

// if isa(_in, 'Class') _out = _in; else <convert into _out> end
template <class T>
auto ValueCheck<T>::gen_class_check() const -> Tree {
  return kit.make_if_else(kit.gen_isa(job.in(), job.record.class_name), pass_on(), gen_conversion(job.out()));
}

// if ~isa(_in, 'Class') <convert into _in> end; <the size check>
template <class T>
auto ValueCheck<T>::gen_class_size_check() const -> Tree {
  const Tree is_other_class = kit.negated(kit.gen_isa(job.in(), job.record.class_name));
  return kit.make_stmts(kit.make_if(is_other_class, gen_conversion(job.in())), gen_size_check());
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

// A value of the right size passes, and a scalar is expanded to it.
template <class T>
auto ValueCheck<T>::gen_size_check() const -> Tree {
  if (job.record.is_scalar()) return size_errors.gen_scalar_assign(job.in());
  const Tree otherwise = job.record.is_open() ? gen_open_size_check() : size_errors.gen_scalar_expansion_try(job.in());
  return kit.make_if_else(dimensions.gen_is_matching_size(job.in()), pass_on(), otherwise);
}

// An open size also takes []: if <_in is []> <give it the size> else <expand> end
template <class T>
auto ValueCheck<T>::gen_open_size_check() const -> Tree {
  return kit.make_if_else(gen_is_empty_size(job.in()), gen_from_empty_value(),
                          size_errors.gen_scalar_expansion_try(job.in()));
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
  const Tree reshaped = kit.make_stmts(size_errors.gen_reshape_try(dimensions.gen_reshape(job.in())),
                                       size_errors.gen_size_test(job.out()));
  if (!job.record.has_class()) return reshaped;
  const char* detail_id = is_init ? error_id::no_default_object : error_id::set_class_mismatch;
  return kit.make_stmts(
      reshaped,
      error_context<T>(job, ids.outer_id).gen_class_test(job.out(), error_id::invalid_input_class, detail_id));
}

template class ValueCheck<char>;
template class ValueCheck<char16_t>;

}  // namespace q_parser_ns
