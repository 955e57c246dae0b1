// Turning source text into the image of a P-code file.
#pragma once

#include <string_view>

#include "text/pcode/host_bytes.h"

namespace q_parser_ns {

// Takes linear time. Raises `qcrFile`, `screen`, `NullChar` or `p64bitsize` for a source that P-code cannot hold.
HostBytes encode_pfile(std::string_view source);

}  // namespace q_parser_ns
