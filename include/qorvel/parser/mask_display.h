// Parsing the mask texts of Kinetrax block diagrams.
#pragma once

#include <cstdint>

#include "qorvel/parser/export.h"
#include "qorvel/parser/handle.h"
#include "qorvel/parser/tree.h"

/// Where the elements of a value list stand in its text. The caller gives both arrays back with the `free` of the
/// handle's memory context. They are null when `count` is 0.
struct qcNonTermStrs {
  std::uint32_t count;
  std::uint32_t* starts;
  std::uint32_t* lengths;
};

/// The tree of one expression as a detached copy, or null if the text does not parse. The text must outlive the tree.
/// `name` is not used. Errors that a parser raises at once pass on.
QORVEL_PARSER_API _Q_parse_tree_T<char>* qpsKinGenerateParseTree(hParser* handle, const char* name, const char* text);
/// Gives back a tree of `qpsKinGenerateParseTree`.
QORVEL_PARSER_API void qpsKinDeleteParseTree(hParser* handle, _Q_parse_tree_T<char>* tree);

/// Finds the elements of a value list such as `a, b+1; c`, row by row, and returns null. If the text does not parse, it
/// returns the handle's error buffer with the message in it, or a constant empty text if the handle has no buffer.
/// `name` is what a diagnostic calls the list. Errors that a parser raises at once pass on.
QORVEL_PARSER_API char* qpsKinFindTopLevelExprInString(hParser* handle, const char* name, const char* text,
                                                       qcNonTermStrs* out);

namespace q_parser_ns {

/// Switches mask-display mode for every parser of the process. In it, the commands `disp`, `image`, `color`, `fprintf`
/// and `block_icon`, and any beginning of those words, are parsed as calls with their words as strings.
QORVEL_PARSER_API void setIsInKinetraxParseMaskDisplay(bool on);
/// Whether mask-display mode is on. It starts off.
QORVEL_PARSER_API bool isInKinetraxParseMaskDisplay();

}  // namespace q_parser_ns
