// What lies around the body of a P-code file: the header, the compression and the scrambling.
#pragma once

#include <cstdint>
#include <string_view>

#include "text/pcode/host_bytes.h"

namespace q_parser_ns {

inline constexpr std::size_t pfile_header_size = 32;

// A body in the clear: the seven counts, the strings, and `token_count` codes.
struct pfile_body {
  HostBytes bytes;
  std::uint32_t token_count = 0;
};

// The image of the file that holds `body`.
HostBytes seal_pfile(const pfile_body& body, std::uint8_t scramble_start);

// The body of an image. Raises `badPfileVersion`, `corruptPfile_0` (the header) or `corruptPfile_3` (the body).
pfile_body unseal_pfile(std::string_view image);

// Whether the second version of a whole header is one that this library knows. Raises `badPfileVersion`.
bool has_known_new_version(std::string_view header);

}  // namespace q_parser_ns
