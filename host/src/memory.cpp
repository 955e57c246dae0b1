#include "qorvel/host/memory.h"

#include <algorithm>
#include <new>

#include "qorvel/host/vm_scope.h"

namespace {

// A request for no bytes may give null, which must not look like a failure.
std::size_t at_least_one(std::size_t bytes) { return std::max<std::size_t>(bytes, 1); }

void* or_bad_alloc(void* block) {
  if (!block) throw std::bad_alloc();
  return block;
}

struct AllocLists {
  int open = 0;
};

int& open_alloc_lists() { return foundation::vqm::thisthread::findOrInsert<AllocLists>()->open; }

}  // namespace

void* hxMalloc(std::size_t bytes) { return std::malloc(at_least_one(bytes)); }

void* hxCalloc(std::size_t count, std::size_t item_bytes) { return std::calloc(count, item_bytes); }

void hxFree(void* block) { std::free(block); }

void* hx_mem_alloc(_memory_context* context, std::size_t bytes) {
  return or_bad_alloc(context->allocate(at_least_one(bytes)));
}

void* hx_mem_realloc(_memory_context* context, void* block, std::size_t bytes) {
  return or_bad_alloc(context->reallocate(block, at_least_one(bytes)));
}

int matrix::qxEnterNewAllocListContext() { return open_alloc_lists()++; }

void matrix::qxRestorePreviousAllocListContext(int previous) { open_alloc_lists() = previous; }
