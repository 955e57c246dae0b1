#include "text/pcode/format.h"

#include <boost/numeric/conversion/cast.hpp>
#include <climits>

#include "diagnostics/messages.h"

namespace q_parser_ns {
namespace {

constexpr std::size_t word_size = sizeof(std::uint32_t);

// The top bits of a code's first byte tell its length.
constexpr std::uint32_t two_byte_mark = 0x80;
constexpr std::uint32_t three_byte_mark = 0xC0;
constexpr std::uint32_t max_two_byte_code = 0x3FFF;
constexpr std::uint32_t max_code = 0x3FFFFF;

// Stored files depend on these values: the first 256 of a 32-bit xorshift sequence.
constexpr auto scramble_table = [] {
  std::array<std::uint32_t, 256> table{};
  std::uint32_t value = 0x514F5256;
  for (std::uint32_t& entry : table) {
    value ^= value << 13;
    value ^= value >> 17;
    value ^= value << 5;
    entry = value;
  }
  return table;
}();

void put_big_endian(HostBytes& out, std::size_t value, std::size_t bytes) {
  while (bytes-- > 0) out.push_back(static_cast<char>(value >> (bytes * CHAR_BIT)));
}

// Appends `bytes` more bytes to `value`.
std::uint32_t take_big_endian(ByteReader& in, std::uint32_t value, std::size_t bytes) {
  while (bytes-- > 0) value = value << CHAR_BIT | in.byte();
  return value;
}

}  // namespace

std::string_view ByteReader::bytes(std::size_t count) {
  if (count > unread.size()) qxErrMsgId(legacy::corruptPfile_3());
  const std::string_view taken = unread.substr(0, count);
  unread.remove_prefix(count);
  return taken;
}

std::uint32_t ByteReader::word() { return take_big_endian(*this, 0, word_size); }

std::uint32_t ByteReader::code() {
  const std::uint32_t first = byte();
  if (first < two_byte_mark) return first;
  return take_big_endian(*this, first & ~three_byte_mark, first < three_byte_mark ? 1 : 2);
}

std::string_view ByteReader::string() {
  const std::string_view text = bytes(unread.find('\0'));
  byte();
  return text;
}

void put_pfile_word(HostBytes& out, std::uint32_t word) { put_big_endian(out, word, word_size); }

void put_pfile_code(HostBytes& out, std::size_t code) {
  if (code < two_byte_mark) return put_big_endian(out, code, 1);
  if (code <= max_two_byte_code) return put_big_endian(out, two_byte_mark << CHAR_BIT | code, 2);
  if (code > max_code) throw_message(legacy::p64bitsize());
  put_big_endian(out, three_byte_mark << (2 * CHAR_BIT) | code, 3);
}

std::uint32_t checked_uint32_size(std::uint64_t size) {
  try {
    return boost::numeric_cast<std::uint32_t>(size);
  } catch (const boost::numeric::bad_numeric_cast&) {
    throw_message(legacy::p64bitsize());
  }
}

void pfile_scramble(std::span<char> data, std::uint32_t start) {
  const std::size_t whole_words = data.size() - data.size() % word_size;
  for (std::size_t i = 0; i < whole_words; ++i) {
    const std::uint32_t mask = scramble_table[(start + i / word_size) % scramble_table.size()];
    data[i] = static_cast<char>(data[i] ^ static_cast<char>(mask >> (i % word_size * CHAR_BIT)));
  }
}

}  // namespace q_parser_ns
