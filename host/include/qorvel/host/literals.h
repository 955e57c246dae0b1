// Judging hexadecimal and binary literals, such as 0xFFu8 and 0b101.
#pragma once

#include <string_view>

#include "qorvel/host/export.h"

inline namespace qorvel_host {  // keeps `jn` apart from the function of that name in <cmath>
namespace jn::util {

/// A verdict on a literal.
enum LiteralValidity : int { LiteralValid = 0, LiteralMalformed = 1, LiteralTooLarge = 2 };

/// Judges a whole literal that begins with "0x" or "0X".
QORVEL_HOST_API LiteralValidity validateHexLiteral(std::string_view literal);
QORVEL_HOST_API LiteralValidity validateHexLiteral(std::u16string_view literal);

/// Judges a whole literal that begins with "0b" or "0B".
QORVEL_HOST_API LiteralValidity validateBinaryLiteral(std::string_view literal);
QORVEL_HOST_API LiteralValidity validateBinaryLiteral(std::u16string_view literal);

}  // namespace jn::util
}  // namespace qorvel_host
