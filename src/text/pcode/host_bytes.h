// Buffers from the host allocator.
#pragma once

#include <new>
#include <string>

#include "qorvel/host/memory.h"

namespace q_parser_ns {

template <class Item>
struct HostAllocator {
  using value_type = Item;

  Item* allocate(std::size_t count) {
    void* block = hxMalloc(count * sizeof(Item));
    if (!block) throw std::bad_alloc();
    return static_cast<Item*>(block);
  }
  void deallocate(Item* block, std::size_t) { hxFree(block); }

  bool operator==(const HostAllocator&) const = default;
};

using HostBytes = std::basic_string<char, std::char_traits<char>, HostAllocator<char>>;

}  // namespace q_parser_ns
