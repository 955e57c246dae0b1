// A growing text that needs no allocation while it is short.
#pragma once

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace q_parser_ns {

// Ends in a NUL at every moment.
template <class T>
class TextBuffer {
 public:
  TextBuffer() { *cursor = 0; }
  // The pointers may refer to the inline storage of this very object, so a copied member would
  // point into the wrong buffer.
  TextBuffer(const TextBuffer&) = delete;
  TextBuffer& operator=(const TextBuffer&) = delete;

  // `text` must not point into this buffer, because growing frees the old heap storage before the
  // copy. The extra unit is for the NUL.
  void text_append(const T* text, std::size_t count) {
    if (size() + count + 1 >= capacity()) grow(count);
    cursor = std::copy_n(text, count, cursor);
    *cursor = 0;
  }

  const T* c_str() const { return begin; }
  std::basic_string_view<T> view() const { return {begin, size()}; }
  std::size_t size() const { return static_cast<std::size_t>(cursor - begin); }
  std::size_t capacity() const { return static_cast<std::size_t>(end - begin); }

 private:
  static constexpr std::size_t inline_units = 512;
  static constexpr std::size_t spare_units = 32;

  void grow(std::size_t count) {
    // From 512 units, appending 10 grows to 768, and appending 300 grows to 512 + 332 = 844.
    const std::size_t half = capacity() / 2;
    std::vector<T> larger(capacity() + (count > half ? count + spare_units : half));
    // The old text must be copied before the swap, as `larger` then takes the old heap storage
    // with it when it goes.
    cursor = std::copy(begin, cursor, larger.data());
    heap_storage.swap(larger);
    begin = heap_storage.data();
    end = begin + heap_storage.size();
  }

  std::array<T, inline_units> inline_storage;
  std::vector<T> heap_storage;
  // The order of these members matters: `cursor` and `end` are initialised from `begin`.
  T* begin = inline_storage.data();
  T* cursor = begin;
  T* end = begin + inline_units;
};

}  // namespace q_parser_ns
