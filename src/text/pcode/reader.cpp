#include "text/pcode/reader.h"

#include <algorithm>
#include <boost/numeric/conversion/cast.hpp>
#include <numeric>

#include "diagnostics/messages.h"
#include "qorvel/host/printing.h"
#include "text/pcode/converter_cache.h"
#include "text/pcode/envelope.h"
#include "text/pcode/format.h"

namespace q_parser_ns {
namespace {

using qtok::Kind;

constexpr std::uint32_t code_of(Kind kind) { return static_cast<std::uint32_t>(kind); }

constexpr bool is_line_code(std::uint32_t code) {
  return code >= code_of(Kind::LineEnd) && code <= code_of(pfile_line_marker);
}

// Two tables hold several kinds, which their texts tell apart.
Kind kind_of_string(Storage table, std::string_view text) {
  switch (table) {
    case Storage::Integers: return Kind::Integer;
    case Storage::Floats: return Kind::Float;
    case Storage::Strings:
      return text.starts_with('"') && text.ends_with('"') ? Kind::DoubleQuoted : Kind::SingleQuoted;
    case Storage::ShellEscapes: return Kind::ShellEscape;
    case Storage::CommandWords: return Kind::CommandWord;
    case Storage::Pragmas: return Kind::Pragma;
    default: break;
  }
  if (text.size() > 2 && text[0] == '0') {
    if (text[1] == 'x' || text[1] == 'X') return Kind::Hex;
    if (text[1] == 'b' || text[1] == 'B') return Kind::Binary;
  }
  return Kind::Name;
}

// A table holds no byte-order mark, but a word of a command may begin with the same bytes. Behind a space, no
// detection can take them for one.
std::string charset_of(std::string_view table) {
  const std::string text = ' ' + std::string(table);
  return kv::i18n::detect_charset(text.data(), text.size(), services::io::QLStream::QLOut(), u"<unknown>");
}

// The writer keeps the bytes of a source that is not in a Unicode encoding. Such a source may mix encodings, as
// when a Latin-1 word of a command follows UTF-8 strings, so each table is named by its own bytes.
HostBytes in_utf8(std::string_view bytes) {
  if (std::ranges::none_of(bytes, [](char byte) { return static_cast<unsigned char>(byte) >= 0x80; })) {
    return HostBytes(bytes);
  }
  const std::string charset = charset_of(bytes);
  if (charset == "UTF-8") return HostBytes(bytes);
  const std::string text =
      kv::i18n::ustring_to_utf8(thread_string_to_ustring_converter(charset)->do_convert(bytes.data(), bytes.size()));
  return {text.data(), static_cast<std::size_t>(boost::numeric_cast<std::int32_t>(text.size()))};
}

}  // namespace

void pfile_reader::load_pfile(std::string_view image) {
  codes.clear();
  cursor = 0;
  line = 1;
  decode_pfile_body(unseal_pfile(image));
  skip_line_markers();
}

void pfile_reader::decode_pfile_body(const pfile_body& body) {
  ByteReader in(body.bytes);
  read_string_tables(in);
  codes = read_codes(in, body.token_count);
}

void pfile_reader::read_string_tables(ByteReader& in) {
  std::array<std::uint32_t, pfile_table_count> counts{};
  for (std::uint32_t& count : counts) count = in.word();

  for (std::size_t table = 0; table < counts.size(); ++table) {
    const std::string_view from_first_string = in.rest();
    for (std::uint32_t i = 0; i < counts[table]; ++i) in.string();
    table_texts[table] = in_utf8(from_first_string.substr(0, from_first_string.size() - in.rest().size()));
  }

  strings.clear();
  strings.reserve(std::accumulate(counts.begin(), counts.end(), std::size_t{0}));
  for (std::size_t table = 0; table < counts.size(); ++table) {
    ByteReader converted(table_texts[table]);
    for (std::uint32_t i = 0; i < counts[table]; ++i) {
      const std::string_view text = converted.string();
      strings.push_back({text, kind_of_string(static_cast<Storage>(table), text)});
    }
    if (!converted.rest().empty()) qxErrMsgId(legacy::corruptPfile_3());
  }
}

std::vector<std::uint32_t> pfile_reader::read_codes(ByteReader& in, std::uint32_t count) const {
  if (count > in.rest().size()) qxErrMsgId(legacy::corruptPfile_3());
  std::vector<std::uint32_t> result(count);
  std::uint32_t previous = code_of(Kind::EndOfText);
  for (std::uint32_t& code : result) {
    code = in.code();
    const bool known = code < pfile_first_string_code
                           ? storage_of(static_cast<Kind>(code)) == Storage::Plain || is_line_code(code)
                           : code - pfile_first_string_code < strings.size();
    if (!known) qxErrMsgId(legacy::corruptPfile_3());
    if (code == code_of(Kind::End) && previous == code_of(Kind::Equal)) code = code_of(Kind::EndOperand);
    previous = code;
  }
  return result;
}

void pfile_reader::next_pfile_token(Q_token_T<char>* token) {
  const auto [text, kind] = pfile_current_text();
  *token = {text.data(), pfile_current_line(), text.size(), token_id_of(kind)};
  pfile_advance();
}

void pfile_reader::pfile_advance() {
  if (cursor == codes.size()) return;
  if (is_line_code(codes[cursor++])) ++line;  // a line end stands on the line that it ends
  skip_line_markers();
}

void pfile_reader::skip_line_markers() {
  for (; cursor < codes.size() && codes[cursor] == code_of(pfile_line_marker); ++cursor) ++line;
}

std::uint32_t pfile_reader::current_code() const {
  return cursor < codes.size() ? codes[cursor] : code_of(Kind::EndOfText);
}

pfile_reader::PooledString pfile_reader::pfile_token_text(std::uint32_t code) const {
  if (code >= pfile_first_string_code) return strings[code - pfile_first_string_code];
  return {qtok_kind_names[code], static_cast<Kind>(code)};
}

}  // namespace q_parser_ns
