// The names of a function's inputs and outputs.
#pragma once

#include <span>

#include "parser/tree/values.h"

namespace q_parser_ns {

template <class T>
std::span<TreeOf<T>> input_names(const TreeOf<T>& inputs) {
  return inputs.is(FcnInputs) ? inputs[1].items() : std::span<TreeOf<T>>();
}

template <class T>
std::span<TreeOf<T>> output_names(const TreeOf<T>& outputs) {
  if (outputs.is(FcnOneOutput)) return outputs.items().first(1);
  return outputs.is(FcnManyOutputs) ? outputs[1].items() : std::span<TreeOf<T>>();
}

}  // namespace q_parser_ns
