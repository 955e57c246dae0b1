// The statements that give `_out` the value that a property has from its class and size alone, or raise.
#pragma once

#include "lowering/properties/dimensions.h"
#include "lowering/properties/error_handling.h"
#include "lowering/properties/error_ids.h"

namespace q_parser_ns {

template <class T>
class ImplicitDefault {
 public:
  using Tree = TreeOf<T>;

  explicit ImplicitDefault(const property_codegen_job<T>& property)
      : job(property), kit(property.kit), dimensions(property), errors(property, error_id::coercing_implicit_default) {}

  Tree gen_implicit_default() const;

 private:
  Tree gen_class_default() const;
  Tree gen_default_object() const;
  Tree gen_zero_default_subclass_test(const Tree& meta_class) const;
  Tree gen_open_class_default() const;
  mapped_catch<T> guard_against_abstract_class() const;
  Tree zero_of_class() const { return kit.make_call_by_name(job.record.class_name, kit.make_number_leaf("0")); }

  property_codegen_job<T> job;
  CodeKit<T> kit;
  Dimensions<T> dimensions;
  error_context<T> errors;
};

}  // namespace q_parser_ns
