// Owning a block of a host memory context.
#pragma once

#include <memory>
#include <type_traits>

#include "qorvel/host/memory.h"

namespace q_parser_ns {

template <class Item>
using ContextArray = std::unique_ptr<Item[], void (*)(void*)>;  // NOLINT(modernize-avoid-c-arrays)

// The items are not initialised.
template <class Item>
ContextArray<Item> allocate_array(_memory_context* memory, std::size_t count) {
  static_assert(std::is_trivial_v<Item>);
  return {static_cast<Item*>(hx_mem_alloc(memory, count * sizeof(Item))), memory->free};
}

// If this throws, `array` is as it was.
template <class Item>
void resize_array(_memory_context* memory, ContextArray<Item>& array, std::size_t count) {
  void* moved = hx_mem_realloc(memory, array.get(), count * sizeof(Item));  // NOLINT(bugprone-sizeof-expression)
  static_cast<void>(array.release());
  array.reset(static_cast<Item*>(moved));
}

}  // namespace q_parser_ns
