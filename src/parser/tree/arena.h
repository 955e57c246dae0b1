// The memory of the trees of one parse. It is given back all at once.
#pragma once

#include <array>
#include <bitset>
#include <cstddef>

#include "parser/tree/values.h"
#include "qorvel/host/memory.h"

namespace q_parser_ns {

// Stays usable when the memory context throws.
template <class T>
class NodeArena {
 public:
  static constexpr std::size_t records_per_block = 1000;
  static constexpr std::size_t blocks_per_chunk = 500;

  // Opens a first block.
  explicit NodeArena(_memory_context* context);
  ~NodeArena() { free_arena(); }
  NodeArena(const NodeArena&) = delete;
  NodeArena& operator=(const NodeArena&) = delete;

  // Drops all records, and opens a first block.
  void reset_arena();
  // Drops all records, and gives all memory back.
  void free_arena();

  // Contiguous records that are not initialised.
  TreeOf<T>* alloc_nodes(std::size_t count) {
    if (used + count >= capacity) [[unlikely]] {
      open_block(count);
    }
    used += count;
    return block + (used - count);
  }

 private:
  // Were all blocks freed between two files, the allocator would hand their pages to the system and fault them in
  // again, which can cost more than the parse. So enough blocks for an ordinary file are kept for the next.
  static constexpr std::size_t max_spare_blocks = 64;

  // A directory of blocks.
  struct Chunk {
    Chunk* older;
    std::array<TreeOf<T>*, blocks_per_chunk> blocks;  // null from the first unused one on
    std::bitset<blocks_per_chunk> is_oversized;
  };

  void drop_records();
  void add_arena_chunk();
  void open_block(std::size_t least_records);

  _memory_context* memory;
  TreeOf<T>* block = nullptr;
  std::size_t used = 0;
  std::size_t capacity = 0;
  Chunk* chunks = nullptr;  // the newest
  std::size_t blocks_in_chunk = 0;
  std::array<TreeOf<T>*, max_spare_blocks> spare_blocks{};
  std::size_t spare_count = 0;
};

}  // namespace q_parser_ns
