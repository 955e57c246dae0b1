// The LALR(1) parse loop.
#pragma once

#include "parser/qparser.h"

namespace q_parser_ns {

// Parses the parser's current buffer. Returns its root, or null with an error pending.
template <class T>
TreeOf<T>* lalr_parse(QPARSER_T<T>& parser, ParserGoal goal);

}  // namespace q_parser_ns
