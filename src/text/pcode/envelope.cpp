#include "text/pcode/envelope.h"

#include <zlib.h>

#include <algorithm>
#include <new>

#include "diagnostics/messages.h"
#include "text/pcode/format.h"
#include "text/text.h"

namespace q_parser_ns {
namespace {

constexpr std::string_view oldest_version = "v00.00";
constexpr std::string_view current_version = "v01.00";

// The scramble word is the start above twelve bits that always hold 28.
constexpr unsigned scramble_start_shift = 12;
constexpr std::uint32_t scramble_word_tag = 28;

// No stream that zlib accepts expands by more.
constexpr std::uint64_t max_expansion = 1032;

struct pfile_header {
  std::string_view pfile_version = current_version;
  std::string_view new_pfile_version = oldest_version;
  std::uint32_t scramble_word = 0;
  std::uint32_t header_checksum = 0;
  std::uint32_t token_count = 0;
  std::uint32_t compressed_size = 0;
  std::uint32_t uncompressed_size = 0;
};

constexpr std::array header_words{&pfile_header::scramble_word, &pfile_header::header_checksum,
                                  &pfile_header::token_count, &pfile_header::compressed_size,
                                  &pfile_header::uncompressed_size};

HostBytes bytes_of(const pfile_header& header) {
  HostBytes bytes(header.pfile_version);
  bytes += header.new_pfile_version;
  for (const auto word : header_words) put_pfile_word(bytes, header.*word);
  return bytes;
}

// Every weight is odd, so no two values of a byte give the same product: a change of any one byte is caught.
std::uint32_t checksum_of(pfile_header header) {
  constexpr std::uint32_t seed = 0x50434F44;
  constexpr std::uint32_t weight_ratio = 0x01000193;
  header.header_checksum = 0;
  std::uint32_t checksum = seed;
  std::uint32_t weight = 1;
  for (const char byte : bytes_of(header)) checksum ^= static_cast<std::uint8_t>(byte) * (weight *= weight_ratio);
  return checksum;
}

// v00.00, with any digits.
std::string_view check_pfile_version(std::string_view field) {
  if (field[0] != 'v' || !is_all_digits(field.substr(1, 2)) || field[3] != '.' || !is_all_digits(field.substr(4))) {
    qxErrMsgId(legacy::badPfileVersion());
  }
  return field;
}

pfile_header read_pfile_header(ByteReader& in) {
  if (in.rest().size() < pfile_header_size) qxErrMsgId(legacy::corruptPfile_0());
  pfile_header header;
  header.pfile_version = check_pfile_version(in.bytes(current_version.size()));
  header.new_pfile_version = check_pfile_version(in.bytes(current_version.size()));
  for (const auto word : header_words) header.*word = in.word();
  return header;
}

Bytef* for_zlib(HostBytes& bytes) { return reinterpret_cast<Bytef*>(bytes.data()); }
const Bytef* for_zlib(const HostBytes& bytes) { return reinterpret_cast<const Bytef*>(bytes.data()); }

HostBytes compressed(const HostBytes& body) {
  uLongf size = compressBound(body.size());
  HostBytes packed(size, 0);
  // With that much room, only memory can run out.
  if (compress(for_zlib(packed), &size, for_zlib(body), body.size()) != Z_OK) throw std::bad_alloc();
  packed.resize(size);
  return packed;
}

HostBytes uncompressed(const HostBytes& packed, std::uint32_t expected_size) {
  if (expected_size > packed.size() * max_expansion) qxErrMsgId(legacy::corruptPfile_3());
  HostBytes body(expected_size, 0);
  uLongf size = expected_size;
  if (uncompress(for_zlib(body), &size, for_zlib(packed), packed.size()) != Z_OK || size != expected_size) {
    qxErrMsgId(legacy::corruptPfile_3());
  }
  return body;
}

}  // namespace

HostBytes seal_pfile(const pfile_body& body, std::uint8_t scramble_start) {
  pfile_header header;
  header.uncompressed_size = checked_uint32_size(body.bytes.size());
  HostBytes packed = compressed(body.bytes);
  pfile_scramble(packed, scramble_start);
  header.scramble_word = std::uint32_t{scramble_start} << scramble_start_shift | scramble_word_tag;
  header.token_count = body.token_count;
  header.compressed_size = checked_uint32_size(packed.size());
  header.header_checksum = checksum_of(header);
  return bytes_of(header) + packed;
}

pfile_body unseal_pfile(std::string_view image) {
  ByteReader in(image);
  const pfile_header header = read_pfile_header(in);
  if (header.header_checksum != checksum_of(header)) qxErrMsgId(legacy::corruptPfile_0());
  HostBytes packed(in.bytes(header.compressed_size));
  pfile_scramble(packed, header.scramble_word >> scramble_start_shift);
  return {uncompressed(packed, header.uncompressed_size), header.token_count};
}

bool has_known_new_version(std::string_view header) {
  ByteReader in(header);
  // No well-formed version lies below the oldest.
  return read_pfile_header(in).new_pfile_version <= current_version;
}

}  // namespace q_parser_ns
