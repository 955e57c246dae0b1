// The host allocator and memory contexts.
#pragma once

#include <array>
#include <cstddef>
#include <cstdlib>

#include "qorvel/host/export.h"

/// The host's own bookkeeping behind a memory context. Others only pass its words on.
struct _context_record {
  std::array<void*, 4> words{};
};

/// The record of a context that needs no bookkeeping.
inline constexpr _context_record hx_blank_context_record;

/// A source of memory; over `malloc` unless its functions are replaced. The first two fail by returning null.
struct _memory_context {
  const _context_record* record = &hx_blank_context_record;
  void* (*allocate)(std::size_t bytes) = std::malloc;
  void* (*reallocate)(void* block, std::size_t bytes) = std::realloc;
  void (*free)(void* block) = std::free;
};

/// Memory from the host allocator, or null. Give it back with `hxFree`.
QORVEL_HOST_API void* hxMalloc(std::size_t bytes);
/// As `hxMalloc`, for `count` zeroed items.
QORVEL_HOST_API void* hxCalloc(std::size_t count, std::size_t item_bytes);
/// Gives back a block of `hxMalloc` or `hxCalloc`; null is ignored.
QORVEL_HOST_API void hxFree(void* block);

/// The memory context of the current VM scope.
QORVEL_HOST_API _memory_context* hxGetMemoryContext();
/// A block from `context`, to be given back with its `free`. Throws `std::bad_alloc`.
QORVEL_HOST_API void* hx_mem_alloc(_memory_context* context, std::size_t bytes);
/// Resizes a block of `context`, or makes one if `block` is null. Throws `std::bad_alloc` and then leaves it valid.
QORVEL_HOST_API void* hx_mem_realloc(_memory_context* context, void* block, std::size_t bytes);

namespace matrix {

/// Opens an allocation-list context and returns the number of those that were open before.
QORVEL_HOST_API int qxEnterNewAllocListContext();
/// Goes back to the state before the `qxEnterNewAllocListContext` call that returned `previous`.
QORVEL_HOST_API void qxRestorePreviousAllocListContext(int previous);

}  // namespace matrix
