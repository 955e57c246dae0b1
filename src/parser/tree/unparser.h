// Turning a tree back into source text, for the host's class system.
#pragma once

#include <string>

#include "parser/tree/text_buffer.h"
#include "parser/tree/values.h"

namespace q_parser_ns {

// Appends text that means what `value` means. The layout of the source is not kept: `a + 1` gives "a+ 1".
template <class T>
void unparse(TextBuffer<T>& out, const TreeOf<T>& value);

// The same as a string.
template <class T>
std::basic_string<T> source_text(const TreeOf<T>& value) {
  TextBuffer<T> buffer;
  unparse(buffer, value);
  return std::basic_string<T>(buffer.view());
}

}  // namespace q_parser_ns
