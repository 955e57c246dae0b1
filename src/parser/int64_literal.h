// Keeping the digits of a 64-bit integer. The host reads every number as a double, which holds only 15 of them.
#pragma once

#include "parser/qparser.h"

namespace q_parser_ns {

// Turns int64(12345678901234567) into int64(12300000000000000) + int64(45678901234567), and gives a literal that is
// out of range a value that saturates. Any other call comes back as it is.
template <class T>
TreeOf<T> lower_int64_literal(QPARSER_T<T>& parser, const TreeOf<T>& call);

}  // namespace q_parser_ns
