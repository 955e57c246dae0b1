// Making a P-code file from a source file.
#pragma once

#include <string>

namespace q_parser_ns {

// Raises on every failure. The P-code file is opened last, and removed again if it cannot be written whole.
void write_pfile(const std::u16string& source_path, const std::u16string& pcode_path);

}  // namespace q_parser_ns
