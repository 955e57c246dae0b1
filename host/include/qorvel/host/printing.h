// Text output: to the user, and into a caller's buffer.
#pragma once

#include <cstddef>
#include <iosfwd>

#include "qorvel/host/export.h"

/// Prints on standard output, as `printf` does.
QORVEL_HOST_API __attribute__((format(printf, 1, 2))) void hxPrintf(const char* format, ...);
/// Whether the output shows hot links. The stand-in's never does.
QORVEL_HOST_API bool hxPrintfIsHot();

/// The unwritten rest of a buffer.
struct bputs_sink {
  char* cursor;
  std::size_t room;
};

/// Appends as many whole UTF-8 characters of `text` as leave one byte of room. Writes no NUL.
QORVEL_HOST_API void hx_bputs(bputs_sink* sink, const char* text);

namespace services::io {

/// The host's streams.
struct QORVEL_HOST_API QLStream {
  /// The stream for messages to the user: standard output.
  static std::ostream& QLOut();
};

}  // namespace services::io
