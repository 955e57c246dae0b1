#include "qorvel/host/literals.h"

#include <algorithm>
#include <array>
#include <bit>

inline namespace qorvel_host {
namespace jn::util {
namespace {

constexpr std::size_t prefix_length = 2;  // 0x, 0b
constexpr unsigned hex_digit_bits = 4;
constexpr unsigned binary_digit_bits = 1;

struct Suffix {
  std::string_view text;
  unsigned bits;
};

constexpr auto suffixes = std::to_array<Suffix>(
    {{"", 64}, {"u8", 8}, {"u16", 16}, {"u32", 32}, {"u64", 64}, {"s8", 8}, {"s16", 16}, {"s32", 32}, {"s64", 64}});

// Too large for any base if `unit` is no digit.
unsigned digit_value(char32_t unit) {
  constexpr unsigned ten = 10;
  if (unit >= '0' && unit <= '9') return unit - '0';
  if (unit >= 'a' && unit <= 'f') return unit - 'a' + ten;
  if (unit >= 'A' && unit <= 'F') return unit - 'A' + ten;
  return ~0U;
}

template <class T>
LiteralValidity validate(std::basic_string_view<T> literal, unsigned digit_bits) {
  std::size_t end = prefix_length;
  std::size_t value_bits = 0;
  for (; end < literal.size(); ++end) {
    const unsigned digit = digit_value(static_cast<char32_t>(literal[end]));
    if (digit >> digit_bits != 0) break;
    value_bits += value_bits == 0 ? static_cast<unsigned>(std::bit_width(digit)) : digit_bits;
  }
  if (end == prefix_length) return LiteralMalformed;

  for (const Suffix& suffix : suffixes) {
    if (std::ranges::equal(literal.substr(end), suffix.text)) {
      return value_bits <= suffix.bits ? LiteralValid : LiteralTooLarge;
    }
  }
  return LiteralMalformed;
}

}  // namespace

LiteralValidity validateHexLiteral(std::string_view literal) { return validate(literal, hex_digit_bits); }
LiteralValidity validateHexLiteral(std::u16string_view literal) { return validate(literal, hex_digit_bits); }
LiteralValidity validateBinaryLiteral(std::string_view literal) { return validate(literal, binary_digit_bits); }
LiteralValidity validateBinaryLiteral(std::u16string_view literal) { return validate(literal, binary_digit_bits); }

}  // namespace jn::util
}  // namespace qorvel_host
