// The declared size of a property, in the forms in which generated code uses it. The comments show (3, :).
#pragma once

#include <vector>

#include "lowering/properties/job.h"

namespace q_parser_ns {

template <class T>
class Dimensions {
 public:
  using Tree = TreeOf<T>;

  explicit Dimensions(const property_codegen_job<T>& job) : kit(job.kit), dims(job.record.dims) {}

  // 3, 0
  std::vector<Tree> make_dims_args() const;
  // [3 -1]
  Tree make_dims_matrix() const;
  // {uint64(3), ':'}
  Tree make_dims_cell() const;
  // ['3' 215 'N'], which reads as 3, a multiplication sign, N.
  Tree gen_size_text() const;

  // qorvel.lang.internal.isMatchingSize(size(value), [3 -1])
  Tree gen_is_matching_size(const Tree& value) const;
  // reshape(value, 3, 0)
  Tree gen_reshape(const Tree& value) const;
  // Class.empty(3, 0)
  Tree gen_empty_of_class(const Text<T>& class_name) const;
  // target(1:3, :) = value;
  Tree gen_scalar_expansion(const Tree& target, const Tree& value) const;

 private:
  std::vector<Tree> for_each_dimension(const Tree& any_length, auto from_number) const;

  CodeKit<T> kit;
  const std::vector<std::basic_string<T>>& dims;
};

}  // namespace q_parser_ns
