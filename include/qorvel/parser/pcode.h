// Writing P-code. To read it, give it to an 8-bit lexer or parser under a file name that ends in ".p".
#pragma once

#include "qorvel/parser/export.h"

struct qxArray_tag;

/// The host gateway that writes a source file as P-code. It takes two texts, the paths of the source and of the P-code
/// file, and has no outputs. It raises on every failure and leaves no damaged file. The source is tokenized, not
/// parsed.
QORVEL_PARSER_API void qps_makepfile(int nlhs, qxArray_tag** plhs, int nrhs, qxArray_tag** prhs);

/// Whether the second version in the 32-byte header of a P-code file lies between "v00.00" and "v01.00". Raises
/// "QORVEL:badPfileVersion" if either version is malformed. The header is only read.
QORVEL_PARSER_API bool isValidNewPfileVersion(char* header);
