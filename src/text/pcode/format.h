// What the writer and the reader of P-code agree on. docs/pcode-format.md describes the file.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "qorvel/host/piece.h"
#include "text/pcode/host_bytes.h"
#include "text/token_table.h"

namespace q_parser_ns {

// How the writer stores a piece. The first seven are the string tables, in their order in the file.
enum class Storage : std::uint8_t {
  Names,
  Integers,
  Floats,
  Strings,
  ShellEscapes,
  CommandWords,
  Pragmas,
  Plain,       // its kind is its code
  LineMarker,  // as `pfile_line_marker`
  Dropped,
  Refused,
};

inline constexpr std::size_t pfile_table_count = static_cast<std::size_t>(Storage::Plain);

inline constexpr auto pfile_token_class = [] {
  std::array<Storage, possible_kinds> classes{};
  classes.fill(Storage::Refused);
#define HOST_KIND(kind, id, storage) classes[static_cast<std::size_t>(qtok::Kind::kind)] = Storage::storage;
#include "text/host_kinds.def"
  return classes;
}();

constexpr Storage storage_of(qtok::Kind kind) { return pfile_token_class[static_cast<std::size_t>(kind)]; }

// Stands for a line end that is no token.
inline constexpr qtok::Kind pfile_line_marker = qtok::Kind::SilentLineEnd;
// The codes below are kinds. From here on they number the strings of all tables.
inline constexpr std::uint32_t pfile_first_string_code = 128;

// Reads a buffer from the front. Every read is checked, and raises `corruptPfile_3` rather than pass the end.
class ByteReader {
 public:
  explicit ByteReader(std::string_view buffer) : unread(buffer) {}

  std::string_view rest() const { return unread; }
  std::string_view bytes(std::size_t count);
  std::uint8_t byte() { return static_cast<std::uint8_t>(bytes(1).front()); }
  std::uint32_t word();
  std::uint32_t code();
  // A text up to its NUL, which is passed over.
  std::string_view string();

 private:
  std::string_view unread;
};

void put_pfile_word(HostBytes& out, std::uint32_t word);
// Raises `p64bitsize` for a code that does not fit three bytes.
void put_pfile_code(HostBytes& out, std::size_t code);
// Raises `p64bitsize` for a size that does not fit 32 bits.
std::uint32_t checked_uint32_size(std::uint64_t size);

// Doing it twice with the same start undoes it. It keeps text from a glance and is not encryption.
void pfile_scramble(std::span<char> data, std::uint32_t start);

}  // namespace q_parser_ns
