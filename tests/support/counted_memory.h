// A memory context that keeps count, and can be made to fail.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <map>

#include "qorvel/host/memory.h"

namespace test {

// One at a time, since the functions of a context take no argument that leads to it.
class CountedMemory : public _memory_context {
 public:
  CountedMemory() {
    current = this;
    allocate = [](std::size_t bytes) { return current->resize(nullptr, bytes); };
    reallocate = [](void* block, std::size_t bytes) { return current->resize(block, bytes); };
    free = [](void* block) {
      EXPECT_EQ(current->live.erase(block), 1U) << "not a block of this context";
      std::free(block);
    };
  }
  ~CountedMemory() { EXPECT_EQ(live.size(), 0U) << "blocks were not given back"; }
  CountedMemory(const CountedMemory&) = delete;
  CountedMemory& operator=(const CountedMemory&) = delete;

  std::size_t live_bytes() const {
    std::size_t total = 0;
    for (const auto& [block, bytes] : live) total += bytes;
    return total;
  }

  std::map<void*, std::size_t> live;
  std::size_t requests = 0;
  std::size_t failing_request = std::numeric_limits<std::size_t>::max();  // counted from 0

 private:
  void* resize(void* block, std::size_t bytes) {
    if (requests++ == failing_request) return nullptr;
    live.erase(block);
    void* moved = std::realloc(block, bytes);
    live[moved] = bytes;
    return moved;
  }

  static inline CountedMemory* current = nullptr;
};

}  // namespace test
