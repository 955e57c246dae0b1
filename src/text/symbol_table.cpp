#include <algorithm>
#include <boost/container_hash/hash.hpp>
#include <boost/multi_index/hashed_index.hpp>
#include <boost/multi_index_container.hpp>
#include <boost/pool/object_pool.hpp>
#include <new>
#include <type_traits>

#include "qorvel/host/encodings.h"
#include "qorvel/host/vm_scope.h"
#include "qorvel/parser/unicode_tables.h"
#include "text/on_exit.h"

namespace q_parser_ns {
namespace detail {

// Points to a stored string, and is hashed and compared as that string.
template <class S>
class pointer_with_value_semantics {
 public:
  explicit pointer_with_value_semantics(const S* stored) : payload(stored) {}
  const S* get_payload() const { return payload; }
  std::basic_string_view<typename S::value_type> value() const { return *payload; }

 private:
  const S* payload;
};

}  // namespace detail

namespace {

struct Symbol {
  detail::pointer_with_value_semantics<std::u16string> name;
  detail::pointer_with_value_semantics<std::string> spelling;

  std::pair<const char16_t*, const char*> pointers() const {
    return {name.get_payload()->c_str(), spelling.get_payload()->c_str()};
  }
};

template <auto side>
struct ValueOf {
  using result_type = decltype((std::declval<Symbol>().*side).value());
  result_type operator()(const Symbol& symbol) const { return (symbol.*side).value(); }
};

struct RangeHash {
  std::size_t operator()(auto text) const { return boost::hash_range(text.begin(), text.end()); }
};

template <auto side>
using SymbolsBy = boost::multi_index_container<
    Symbol, boost::multi_index::indexed_by<boost::multi_index::hashed_unique<ValueOf<side>, RangeHash>>>;

// A string in a pool, which goes back there unless it is released.
template <class S>
auto store_in(boost::object_pool<S>& pool, S text) {
  void* place = pool.malloc();
  if (!place) throw std::bad_alloc();
  const auto give_back = [&pool](S* stored) { pool.destroy(stored); };
  return std::unique_ptr<S, decltype(give_back)>(new (place) S(std::move(text)), give_back);
}

}  // namespace

// Several names can have one spelling, so the two sides are indexed apart: every name is in `value_map`, but only the
// first of each spelling is in `spelling_map`.
struct uchar_symbol_table::Texts {
  // All or nothing: if an index cannot take the new pair, those that took it let it go again, and then the texts go
  // back to their pools. The bidirectional map comes last, since it cannot let go of one pair.
  [[gnu::noinline]] Symbol add(std::u16string_view name, uchar_bidi_map& pointers) {
    auto wide = store_in(ustring_pool, std::u16string(name));
    auto ascii = store_in(string_pool, kv::i18n::codecvt_ustring_to_ascii().do_convert(name.data(), name.size()));
    const Symbol symbol{decltype(Symbol::name)(wide.get()), decltype(Symbol::spelling)(ascii.get())};
    bool added = false;
    const auto named = value_map.insert(symbol).first;
    const OnExit unname([&] {
      if (!added) value_map.erase(named);
    });
    const auto spelled = spelling_map.insert(symbol);
    const OnExit unspell([&] {
      if (!added && spelled.second) spelling_map.erase(spelled.first);
    });
    pointers.insert(wide->c_str(), ascii->c_str());
    added = true;
    static_cast<void>(wide.release());
    static_cast<void>(ascii.release());
    return symbol;
  }

  // Two nulls if there is none.
  static std::pair<const char16_t*, const char*> find(const auto& symbols, auto text) {
    const auto found = symbols.find(text);
    if (found == symbols.end()) return {};
    return found->pointers();
  }

  boost::object_pool<std::u16string> ustring_pool;
  boost::object_pool<std::string> string_pool;
  SymbolsBy<&Symbol::name> value_map;
  SymbolsBy<&Symbol::spelling> spelling_map;
};

uchar_symbol_table::uchar_symbol_table() : texts(std::make_unique<Texts>()) {}

uchar_symbol_table::~uchar_symbol_table() = default;

uchar_symbol_table* uchar_symbol_table::get_instance() {
  return foundation::vqm::thisthread::findOrInsert<uchar_symbol_table>();
}

std::pair<const char16_t*, const char*> uchar_symbol_table::insert_symbol(std::u16string_view name) {
  const auto stored = Texts::find(texts->value_map, name);
  return stored.first ? stored : texts->add(name, pointer_map).pointers();
}

const char* uchar_symbol_table::lookup_symbol_from_uchar_to_char(const char16_t* name) const {
  if (const char* paired = pointer_map.lookup_symbol_from_uchar_to_char(name)) return paired;
  return Texts::find(texts->value_map, std::u16string_view(name)).second;
}

const char16_t* uchar_symbol_table::lookup_symbol_from_char_to_uchar(const char* spelling) const {
  if (const char16_t* paired = pointer_map.lookup_symbol_from_char_to_uchar(spelling)) return paired;
  return Texts::find(texts->spelling_map, std::string_view(spelling)).first;
}

const char16_t* uchar_symbol_table::lookup_symbol_as_uchar(const char16_t* name) const {
  if (pointer_map.lookup_symbol_as_uchar(name)) return name;
  return Texts::find(texts->value_map, std::u16string_view(name)).first;
}

std::ostream& operator<<(std::ostream& out, const uchar_symbol_table& table) { return out << table.pointer_map; }

uchar_symbol_table* get_uchar_global_symbol_table() { return uchar_symbol_table::get_instance(); }

template <class T>
bool is_ascii(const std::basic_string<T>& text) {
  constexpr unsigned ascii_characters = 128;
  return std::ranges::all_of(text,
                             [](T unit) { return static_cast<std::make_unsigned_t<T>>(unit) < ascii_characters; });
}

template bool is_ascii(const std::string&);
template bool is_ascii(const std::u16string&);

}  // namespace q_parser_ns
