#include <array>
#include <boost/multi_index/hashed_index.hpp>
#include <boost/multi_index/member.hpp>
#include <boost/multi_index_container.hpp>
#include <cstddef>
#include <cstdint>
#include <memory_resource>
#include <optional>
#include <ostream>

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
    pool.release();
    set.emplace(&pool);
    by_wide().max_load_factor(pairs_per_bucket);
    by_narrow().max_load_factor(pairs_per_bucket);
  }

  PairSet::nth_index<0>::type& by_wide() { return set->get<0>(); }
  PairSet::nth_index<1>::type& by_narrow() { return set->get<1>(); }

  // Enough for an ordinary file. Only the pages that are used cost anything, and they stay from file to file.
  std::array<std::byte, 2UL * 1024 * 1024> first_block;
  std::pmr::monotonic_buffer_resource pool{first_block.data(), first_block.size()};
  std::optional<PairSet> set;
};

uchar_bidi_map::uchar_bidi_map() : pairs(std::make_unique<Pairs>()) {}

uchar_bidi_map::~uchar_bidi_map() = default;

bool uchar_bidi_map::insert(const char16_t* wide, const char* narrow) {
  return pairs->set->insert({wide, narrow}).second || pairs->by_wide().count(wide) == 0;
}

void uchar_bidi_map::reset() { pairs->start_afresh(); }

void uchar_bidi_map::reserve(std::size_t count) {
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
