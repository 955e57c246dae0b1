#include "qorvel/host/name_hash.h"

#include <algorithm>
#include <cstdint>
#include <memory_resource>
#include <utility>
#include <vector>

#include "qorvel/host/vm_scope.h"

// An open-addressed table, at most half full. The lexer comes here for every name, so a text is measured and hashed
// in one pass.
struct _namehash_context {
  const char* add(const char* name) {
    const Entry wanted = describe(name);
    Entry& entry = slot_for(wanted);
    return entry.text ? entry.text : insert(wanted);
  }

 private:
  struct Entry {
    const char* text = nullptr;
    std::uint32_t length = 0;
    std::uint32_t hash = 0;
  };

  static Entry describe(const char* name) {
    constexpr std::uint64_t golden_ratio = 0x9E3779B97F4A7C15;
    std::uint64_t hash = 0;
    std::uint32_t length = 0;
    for (; name[length] != '\0'; ++length) hash = (hash + static_cast<unsigned char>(name[length])) * golden_ratio;
    return {name, length, static_cast<std::uint32_t>(hash >> 32)};
  }

  static bool same(const Entry& a, const Entry& b) {
    // Names are too short for a call of memcmp to pay.
    return a.hash == b.hash && a.length == b.length &&
           std::mismatch(a.text, a.text + a.length, b.text).first == a.text + a.length;
  }

  // The entry of that name, or the empty one where it belongs.
  Entry& slot_for(const Entry& wanted) {
    const std::size_t mask = entries.size() - 1;
    std::size_t slot = wanted.hash & mask;
    while (entries[slot].text && !same(entries[slot], wanted)) slot = (slot + 1) & mask;
    return entries[slot];
  }

  [[gnu::noinline]] const char* insert(Entry entry) {
    if (2 * (count + 1) > entries.size()) grow();
    const std::size_t bytes = std::size_t{entry.length} + 1;
    auto* copy = static_cast<char*>(texts.allocate(bytes, alignof(char)));
    std::copy_n(entry.text, bytes, copy);
    entry.text = copy;
    slot_for(entry) = entry;
    ++count;
    return copy;
  }

  void grow() {
    for (const Entry& entry : std::exchange(entries, std::vector<Entry>(2 * entries.size()))) {
      if (entry.text) slot_for(entry) = entry;
    }
  }

  static constexpr std::size_t first_size = 1024;  // a power of two

  std::vector<Entry> entries = std::vector<Entry>(first_size);
  std::size_t count = 0;
  std::pmr::monotonic_buffer_resource texts;
};

const char* hx_namehash_add(_namehash_context* context, const char* name) {
  if (!context) context = foundation::vqm::thisthread::findOrInsert<_namehash_context>();
  return context->add(name);
}
