/*
 * Hands out blocks of tree records and takes them all back together. When the current block lacks
 * room, `alloc_nodes` calls `open_block`, which enters a block in the newest chunk. `drop_records`
 * walks the chunks and keeps ordinary blocks as spares, which `open_block` uses first. Records are
 * dropped without destructors, so no tree may be used after a reset.
 */
#include "parser/tree/arena.h"

#include <algorithm>
#include <new>
#include <utility>

#include "text/context_array.h"

namespace q_parser_ns {

template <class T>
NodeArena<T>::NodeArena(_memory_context* context) : memory(context) {
  try {
    reset_arena();
  } catch (...) {
    free_arena();  // no destructor runs for an arena that was never made
    throw;
  }
}

template <class T>
void NodeArena<T>::reset_arena() {
  drop_records();
  open_block(records_per_block);
}

template <class T>
void NodeArena<T>::free_arena() {
  // Must come first, since it can add to the spares that the loop then frees.
  drop_records();
  while (spare_count > 0) memory->free(spare_blocks[--spare_count]);
}

template <class T>
void NodeArena<T>::drop_records() {
  while (chunks) {
    for (std::size_t i = 0; i < blocks_per_chunk && chunks->blocks[i]; ++i) {
      if (chunks->is_oversized[i] || spare_count == max_spare_blocks) {
        memory->free(chunks->blocks[i]);
      } else {
        spare_blocks[spare_count++] = chunks->blocks[i];
      }
    }
    memory->free(std::exchange(chunks, chunks->older));
  }
  // At zero capacity the next `alloc_nodes` opens a block, even if `reset_arena` threw before it
  // had one.
  block = nullptr;
  used = capacity = 0;
}

template <class T>
void NodeArena<T>::add_arena_chunk() {
  chunks = new (hx_mem_alloc(memory, sizeof(Chunk))) Chunk{chunks, {}, {}};
  blocks_in_chunk = 0;
}

template <class T>
void NodeArena<T>::open_block(std::size_t least_records) {
  if (!chunks || blocks_in_chunk == blocks_per_chunk) add_arena_chunk();
  // A request for 3 records opens a block of 1000; one for 1500 gets an oversized block of exactly
  // 1500.
  const std::size_t records = std::max(least_records, records_per_block);
  const bool is_oversized = records > records_per_block;
  // If this throws, the slot in the chunk is still null and the old block stays current.
  block = is_oversized || spare_count == 0 ? allocate_array<TreeOf<T>>(memory, records).release()
                                           : spare_blocks[--spare_count];
  chunks->is_oversized[blocks_in_chunk] = is_oversized;
  chunks->blocks[blocks_in_chunk++] = block;
  capacity = records;
  used = 0;
}

template class NodeArena<char>;
template class NodeArena<char16_t>;

}  // namespace q_parser_ns
