// The statements that raise when a value does not have, or cannot be given, the declared size.
#pragma once

#include "lowering/properties/dimensions.h"
#include "lowering/properties/error_handling.h"
#include "lowering/properties/error_ids.h"

namespace q_parser_ns {

struct dim_mismatch_ids {
  const char* thrown_id;
  const char* outer_id;
  error_id::SizeMessages messages;
};

inline constexpr dim_mismatch_ids dim_mismatch_ids_init{
    error_id::invalid_input_size, error_id::illegal_explicit_default, error_id::initial_size_mismatch};
inline constexpr dim_mismatch_ids dim_mismatch_ids_set{error_id::invalid_input_size, error_id::setting_property,
                                                       error_id::set_size_mismatch};
inline constexpr dim_mismatch_ids dim_mismatch_ids_implicit_default{
    error_id::default_value_required, error_id::coercing_implicit_default, error_id::initial_size_mismatch};

template <class T>
class SizeErrors {
 public:
  using Tree = TreeOf<T>;

  SizeErrors(const property_codegen_job<T>& property, const dim_mismatch_ids& identifiers)
      : job(property), dimensions(property), errors(property, identifiers.outer_id), ids(identifiers) {}

  // if ~<value has the size> <raise> end
  Tree gen_size_test(const Tree& value) const;
  // try _out(1:d1, ...) = value; catch _e <raise> end
  Tree gen_scalar_expansion_try(const Tree& value) const;
  // try _out = value; catch _e <raise> end
  Tree gen_reshape_try(const Tree& value) const;

 private:
  Tree raise() const { return errors.make_message_throw(ids.thrown_id, choose_dim_mismatch_message()); }
  Tree choose_dim_mismatch_message() const;
  // isscalar(value)
  Tree gen_isscalar(const Tree& value) const { return job.kit.make_call_by_name("isscalar", value); }

  property_codegen_job<T> job;
  Dimensions<T> dimensions;
  error_context<T> errors;
  const dim_mismatch_ids& ids;
};

// The size test of an explicit default, of a value that is assigned, and of an implicit default.
template <class T>
TreeOf<T> gen_size_test_explicit(const property_codegen_job<T>& job, const TreeOf<T>& value) {
  return SizeErrors<T>(job, dim_mismatch_ids_init).gen_size_test(value);
}
template <class T>
TreeOf<T> gen_size_test_set(const property_codegen_job<T>& job, const TreeOf<T>& value) {
  return SizeErrors<T>(job, dim_mismatch_ids_set).gen_size_test(value);
}
template <class T>
TreeOf<T> gen_size_test_implicit_default(const property_codegen_job<T>& job, const TreeOf<T>& value) {
  return SizeErrors<T>(job, dim_mismatch_ids_implicit_default).gen_size_test(value);
}

}  // namespace q_parser_ns
