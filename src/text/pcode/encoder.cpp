#include "text/pcode/encoder.h"

#include <boost/crc.hpp>
#include <climits>
#include <memory_resource>
#include <unordered_map>
#include <utility>
#include <vector>

#include "diagnostics/messages.h"
#include "qorvel/host/printing.h"
#include "qorvel/host/tokenizer.h"
#include "text/pcode/envelope.h"
#include "text/pcode/format.h"

namespace q_parser_ns {
namespace {

using qtok::Kind;

// Distinct texts, numbered in the order of their first appearance. The source must outlive the table.
class pfile_string_table {
 public:
  std::uint32_t intern_pfile_string(std::string_view text) {
    const auto [entry, is_new] = indexes.try_emplace(text, count());
    if (is_new) {
      // It would end the string early, and so shift every later one.
      if (text.find('\0') != std::string_view::npos) qxErrMsgId(legacy::NullChar());
      stored.append(text).push_back('\0');
    }
    return entry->second;
  }

  std::uint32_t count() const { return static_cast<std::uint32_t>(indexes.size()); }
  const HostBytes& bytes() const { return stored; }

 private:
  std::pmr::monotonic_buffer_resource pool;
  std::pmr::unordered_map<std::string_view, std::uint32_t> indexes{&pool};
  HostBytes stored;
};

[[noreturn]] void refuse(Kind kind) {
  const int number = static_cast<int>(kind);
  if (kind > Kind::TooLong) hxPrintf("kd = %d\n", number);
  qxErrMsgId(legacy::screen(std::to_string(number)));
}

// The code of a string is known only once all tables are complete, so tokens are collected first and encoded after.
class BodyBuilder {
 public:
  void add(Kind kind, std::string_view text) {
    switch (const Storage storage = storage_of(kind)) {
      case Storage::Refused: refuse(kind);
      case Storage::Dropped: break;
      case Storage::LineMarker: add_plain(pfile_line_marker); break;
      case Storage::Plain: add_plain(kind); break;
      default: tokens.push_back({storage, tables[static_cast<std::size_t>(storage)].intern_pfile_string(text)});
    }
  }

  pfile_body finish() const {
    pfile_body body{{}, checked_uint32_size(tokens.size())};
    std::array<std::size_t, pfile_table_count + 1> bases{};  // the last, for plain codes, stays 0
    std::size_t next_base = pfile_first_string_code;
    for (std::size_t i = 0; i < tables.size(); ++i) {
      put_pfile_word(body.bytes, tables[i].count());
      bases[i] = std::exchange(next_base, next_base + tables[i].count());
    }
    for (const pfile_string_table& table : tables) body.bytes += table.bytes();
    for (const auto [storage, index] : tokens) {
      put_pfile_code(body.bytes, bases[static_cast<std::size_t>(storage)] + index);
    }
    return body;
  }

 private:
  struct Token {
    Storage storage;  // a table, or Plain
    std::uint32_t index;
  };

  void add_plain(Kind kind) { tokens.push_back({Storage::Plain, static_cast<std::uint32_t>(kind)}); }

  std::array<pfile_string_table, pfile_table_count> tables;
  std::vector<Token> tokens;
};

pfile_body body_of(std::string_view source) {
  QTOK_T<char> tokenizer;
  tokenizer.initialize_state(&tokenizer.lex_state);
  tokenizer.initialize(source.data(), source.size(), false);
  BodyBuilder builder;
  while (const qtok::Piece piece = tokenizer.next_token()) {
    builder.add(qtok::kind_of(piece), source.substr(0, qtok::length_of(piece)));
    source.remove_prefix(qtok::length_of(piece));
  }
  // The source would not parse, while its P-code would, with the rest of the program gone.
  if (tokenizer.in_block_comment(nullptr)) refuse(Kind::BlockCommentOpen);
  return builder.finish();
}

// The checksum of POSIX.
std::uint32_t cksum(std::string_view bytes) {
  boost::crc_optimal<32, 0x04C11DB7, 0, 0xFFFFFFFF, false, false> crc;
  crc.process_bytes(bytes.data(), bytes.size());
  for (std::size_t length = bytes.size(); length > 0; length >>= CHAR_BIT) {
    crc.process_byte(static_cast<unsigned char>(length));
  }
  return crc.checksum();
}

// V??QCC
bool is_compiled_for_runtime(std::string_view source) {
  return source.size() >= 3 && source.starts_with('V') && source.substr(3).starts_with("QCC");
}

}  // namespace

HostBytes encode_pfile(std::string_view source) {
  if (is_compiled_for_runtime(source)) qxErrMsgId(legacy::qcrFile());
  return seal_pfile(body_of(source), static_cast<std::uint8_t>(cksum(source)));
}

}  // namespace q_parser_ns
