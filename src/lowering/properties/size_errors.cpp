#include "lowering/properties/size_errors.h"

#include <algorithm>

#include "lowering/properties/record.h"

namespace q_parser_ns {

template <class T>
auto SizeErrors<T>::gen_size_test(const Tree& value) const -> Tree {
  const Tree fits = job.record.is_scalar() ? gen_isscalar(value) : dimensions.gen_is_matching_size(value);
  return job.kit.make_if(job.kit.negated(fits), raise());
}

template <class T>
auto SizeErrors<T>::gen_scalar_expansion_try(const Tree& value) const -> Tree {
  return errors.gen_try(dimensions.gen_scalar_expansion(job.out(), value), raise());
}

template <class T>
auto SizeErrors<T>::gen_reshape_try(const Tree& value) const -> Tree {
  return errors.gen_try(job.kit.make_assign_stmt(job.out(), value), raise());
}

template <class T>
auto SizeErrors<T>::choose_dim_mismatch_message() const -> Tree {
  if (job.record.is_scalar()) return job.kit.make_message_string(ids.messages.scalar);
  const bool admits_scalar = std::ranges::all_of(
      job.record.dims, [](const auto& dimension) { return is_any_length(dimension) || spells(dimension, "1"); });
  return job.kit.make_message_string(admits_scalar ? ids.messages.scalar_compatible : ids.messages.non_scalar,
                                     dimensions.gen_size_text());
}

template class SizeErrors<char>;
template class SizeErrors<char16_t>;

}  // namespace q_parser_ns
