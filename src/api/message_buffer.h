// A caller's buffer for the text of a message.
#pragma once

#include "qorvel/host/printing.h"

namespace q_parser_ns {

// Without a buffer, or without room in it, a sink that takes nothing.
inline bputs_sink sink_over(char* buffer, int size) {
  if (!buffer || size <= 0) return {nullptr, 0};
  return {buffer, static_cast<std::size_t>(size)};
}

}  // namespace q_parser_ns
