#include <algorithm>
#include <boost/multi_index/hashed_index.hpp>
#include <boost/multi_index/member.hpp>
#include <boost/multi_index_container.hpp>
#include <cstddef>
#include <cstdint>
#include <memory_resource>
#include <optional>
#include <ostream>
#include <utility>
#include <vector>

#include "qorvel/host/encodings.h"
#include "qorvel/parser/unicode_tables.h"

namespace q_parser_ns {
namespace {

struct PointerPair {
  const char16_t* wide;
  const char* narrow;
};

// The UTF-16 lexer inserts a pair for every piece, front to back. Neighbouring units share a bucket, so an insertion
// only touches memory that the previous ones did, and few buckets are needed.
constexpr std::size_t units_per_bucket = 4;
constexpr float pairs_per_bucket = 2;

// The pool's first block stays from file to file, as the arena's blocks do, and grows to what an ordinary file needs.
constexpr std::size_t bytes_per_pair = 64;
constexpr std::size_t least_kept_bytes = 2048;  // holds an empty set, so that starting afresh cannot fail half-way
constexpr std::size_t most_kept_bytes = 2UL * 1024 * 1024;

struct NeighbourHash {
  template <class Unit>
  std::size_t operator()(const Unit* pointer) const {
    return reinterpret_cast<std::uintptr_t>(pointer) / (sizeof(Unit) * units_per_bucket);
  }
};

template <class Pointer, Pointer PointerPair::*side>
using IndexOn =
    boost::multi_index::hashed_unique<boost::multi_index::member<PointerPair, Pointer, side>, NeighbourHash>;

using PairSet =
    boost::multi_index_container<PointerPair,
                                 boost::multi_index::indexed_by<IndexOn<const char16_t*, &PointerPair::wide>,
                                                                IndexOn<const char*, &PointerPair::narrow>>,
                                 std::pmr::polymorphic_allocator<PointerPair>>;

}  // namespace

struct uchar_bidi_map::Pairs {
  Pairs() { start_afresh(); }

  void start_afresh() {
    set.reset();
    set.emplace(&pool.emplace(kept_block.data(), kept_block.size()));
    by_wide().max_load_factor(pairs_per_bucket);
    by_narrow().max_load_factor(pairs_per_bucket);
  }

  // Drops the pairs. The old block must outlive the set that lies in it.
  void enlarge_kept_block(std::size_t bytes) {
    const auto old_block = std::exchange(kept_block, std::vector<std::byte>(bytes));
    start_afresh();
  }

  PairSet::nth_index<0>::type& by_wide() { return set->get<0>(); }
  PairSet::nth_index<1>::type& by_narrow() { return set->get<1>(); }

  std::vector<std::byte> kept_block = std::vector<std::byte>(least_kept_bytes);
  std::optional<std::pmr::monotonic_buffer_resource> pool;
  std::optional<PairSet> set;
};

uchar_bidi_map::uchar_bidi_map() : pairs(std::make_unique<Pairs>()) {}

uchar_bidi_map::~uchar_bidi_map() = default;

bool uchar_bidi_map::insert(const char16_t* wide, const char* narrow) {
  return pairs->set->insert({wide, narrow}).second || pairs->by_wide().count(wide) == 0;
}

void uchar_bidi_map::reset() { pairs->start_afresh(); }

void uchar_bidi_map::reserve(std::size_t count) {
  const std::size_t bytes = std::min(count, most_kept_bytes / bytes_per_pair) * bytes_per_pair;
  if (bytes > pairs->kept_block.size() && pairs->set->empty()) pairs->enlarge_kept_block(bytes);
  pairs->by_wide().reserve(count);
  pairs->by_narrow().reserve(count);
}

const char* uchar_bidi_map::lookup_symbol_from_uchar_to_char(const char16_t* wide) const {
  const auto found = pairs->by_wide().find(wide);
  return found == pairs->by_wide().end() ? nullptr : found->narrow;
}

const char16_t* uchar_bidi_map::lookup_symbol_from_char_to_uchar(const char* narrow) const {
  const auto found = pairs->by_narrow().find(narrow);
  return found == pairs->by_narrow().end() ? nullptr : found->wide;
}

const char16_t* uchar_bidi_map::lookup_symbol_as_uchar(const char16_t* wide) const {
  return pairs->by_wide().count(wide) > 0 ? wide : nullptr;
}

std::ostream& operator<<(std::ostream& out, const uchar_bidi_map& map) {
  using kv::i18n::operator<<;
  for (const auto& [wide, narrow] : map.pairs->by_wide()) {
    out << std::u16string(wide ? wide : u"") << " (" << static_cast<const void*>(wide) << ") -->";
    if (narrow) {
      out << narrow;
    } else {
      out.setstate(std::ios::badbit);
    }
    out << " (" << static_cast<const void*>(narrow) << ") " << std::endl;
  }
  return out << "_______________" << std::endl;
}

}  // namespace q_parser_ns
