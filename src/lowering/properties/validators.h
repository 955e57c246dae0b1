// The validators of a property, as calls and as values.
#pragma once

#include "lowering/properties/job.h"

namespace q_parser_ns {

template <class T>
class Validators {
 public:
  using Tree = TreeOf<T>;

  explicit Validators(const property_codegen_job<T>& property) : job(property), kit(property.kit) {}

  // try first(_out); second(_out, 10); catch _e <raise> end; an empty list if there are none.
  Tree gen_validator_block(const char* outer_id) const;
  // {@first, @(property) second(property, 10)}
  Tree gen_validator_cell() const;

 private:
  Tree gen_validator_call(const validator_spec<T>& validator) const;
  Tree gen_validator_handle(const validator_spec<T>& validator) const;

  property_codegen_job<T> job;
  CodeKit<T> kit;
};

}  // namespace q_parser_ns
