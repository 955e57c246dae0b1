// The statements that turn `_in` into `_out`, a value of the declared class and size, or raise.
#pragma once

#include "lowering/properties/error_handling.h"
#include "lowering/properties/size_errors.h"

namespace q_parser_ns {

// Whether the value is the one written in the declaration, or one that is assigned later.
enum class codegen_job_mode { init, set };

template <class T>
class ValueCheck {
 public:
  using Tree = TreeOf<T>;

  static Tree gen_init_check(const property_codegen_job<T>& job) {
    return ValueCheck(job, codegen_job_mode::init).gen_check();
  }
  static Tree gen_set_check(const property_codegen_job<T>& job) {
    return ValueCheck(job, codegen_job_mode::set).gen_check();
  }

 private:
  using Check = Tree (*)(const property_codegen_job<T>&);

  ValueCheck(const property_codegen_job<T>& property, codegen_job_mode mode)
      : job(property),
        kit(property.kit),
        is_init(mode == codegen_job_mode::init),
        ids(is_init ? dim_mismatch_ids_init : dim_mismatch_ids_set),
        dimensions(property),
        size_errors(property, ids) {}

  // Each check has a twin for either mode, which differ only in the identifiers that they raise.
  static Tree gen_class_check_init(const property_codegen_job<T>& job) {
    return ValueCheck(job, codegen_job_mode::init).gen_class_check();
  }
  static Tree gen_class_check_set(const property_codegen_job<T>& job) {
    return ValueCheck(job, codegen_job_mode::set).gen_class_check();
  }
  static Tree gen_class_size_check_init(const property_codegen_job<T>& job) {
    return ValueCheck(job, codegen_job_mode::init).gen_class_size_check();
  }
  static Tree gen_class_size_check_set(const property_codegen_job<T>& job) {
    return ValueCheck(job, codegen_job_mode::set).gen_class_size_check();
  }
  static Tree gen_size_check_init(const property_codegen_job<T>& job) {
    return ValueCheck(job, codegen_job_mode::init).gen_size_check();
  }
  static Tree gen_size_check_set(const property_codegen_job<T>& job) {
    return ValueCheck(job, codegen_job_mode::set).gen_size_check();
  }
  static Tree gen_open_size_check_init(const property_codegen_job<T>& job) {
    return ValueCheck(job, codegen_job_mode::init).gen_open_size_check();
  }
  static Tree gen_open_size_check_set(const property_codegen_job<T>& job) {
    return ValueCheck(job, codegen_job_mode::set).gen_open_size_check();
  }
  // The twin of this mode.
  Tree twin(Check init, Check set) const { return (is_init ? init : set)(job); }

  Tree gen_check() const;
  Tree gen_class_check() const;
  Tree gen_class_size_check() const;
  Tree with_unsupported_class_check(const Tree& check) const;
  Tree gen_conversion(const Tree& target) const;
  Tree gen_convert_to_class(const Tree& value) const;
  Tree gen_any_size_check() const;
  Tree gen_size_check() const;
  Tree gen_open_size_check() const;
  Tree gen_if_matching_size(const Tree& otherwise) const;
  Tree gen_size_test(const Tree& value) const;
  Tree gen_is_empty_size(const Tree& value) const;
  Tree gen_from_empty_value() const;
  Tree gen_class_test_set(const Tree& value) const;
  Tree pass_on() const { return kit.make_assign_stmt(job.out(), job.in()); }

  property_codegen_job<T> job;
  CodeKit<T> kit;
  bool is_init;
  const dim_mismatch_ids& ids;
  Dimensions<T> dimensions;
  SizeErrors<T> size_errors;
};

}  // namespace q_parser_ns
