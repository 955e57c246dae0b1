// Interning: equal names get the same address, which is valid as long as the VM scope.
#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "qorvel/host/name_hash.h"
#include "qorvel/parser/unicode_tables.h"

namespace q_parser_ns {

// In code units. A longer name in source text is cut.
inline constexpr std::size_t max_name_length = 63;

inline const char16_t* intern_uchar_name(std::u16string_view name) {
  return get_uchar_global_symbol_table()->insert_symbol(name).first;
}

inline const char16_t* intern_name(_namehash_context*, std::u16string_view name) { return intern_uchar_name(name); }

inline const char* intern_name(_namehash_context* namehash, std::string_view name) {
  if (name.size() > max_name_length) return hx_namehash_add(namehash, std::string(name).c_str());
  std::array<char, max_name_length + 1> terminated;
  *std::ranges::copy(name, terminated.begin()).out = '\0';
  return hx_namehash_add(namehash, terminated.data());
}

}  // namespace q_parser_ns
