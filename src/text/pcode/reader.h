// Reading P-code as a stream of tokens.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "qorvel/host/piece.h"
#include "qorvel/parser/token.h"
#include "text/pcode/format.h"
#include "text/pcode/host_bytes.h"

namespace q_parser_ns {

class ByteReader;
struct pfile_body;

// Trusts nothing in an image. The texts of its tokens end in a NUL and last until the next load.
class pfile_reader {
 public:
  // Raises if the image is damaged, and then holds no tokens.
  void load_pfile(std::string_view image);

  // The position of a token is its source line. After the last one comes the end of input, again and again.
  void next_pfile_token(Q_token_T<char>* token);

 private:
  struct PooledString {
    std::string_view text;
    qtok::Kind kind;
  };

  void decode_pfile_body(const pfile_body& body);
  void read_string_tables(ByteReader& in);
  std::vector<std::uint32_t> read_codes(ByteReader& in, std::uint32_t count) const;
  void pfile_advance();
  void skip_line_markers();
  PooledString pfile_token_text(std::uint32_t code) const;
  // The token at the cursor.
  std::uint32_t current_code() const;
  PooledString pfile_current_text() const { return pfile_token_text(current_code()); }
  std::uint32_t pfile_current_line() const { return line; }

  std::array<HostBytes, pfile_table_count> table_texts;  // in UTF-8
  std::vector<PooledString> strings;                     // of all tables, in the order of their codes
  std::vector<std::uint32_t> codes;
  std::size_t cursor = 0;  // on a token, never on a line marker
  std::uint32_t line = 1;
};

}  // namespace q_parser_ns
