// Converters from named encodings, kept per thread because they are dear to open and cannot be shared.
#pragma once

#include <string>

#include "qorvel/host/encodings.h"

namespace q_parser_ns {

// The calling thread's converter for a character set. It lives until the thread ends.
kv::i18n::codecvt_string_to_ustring* thread_string_to_ustring_converter(const std::string& charset);

}  // namespace q_parser_ns
