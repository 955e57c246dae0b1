#include "qorvel/host/printing.h"

#include <unicode/utf8.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <iostream>

void hxPrintf(const char* format, ...) {
  std::va_list arguments;
  va_start(arguments, format);
  std::vprintf(format, arguments);
  va_end(arguments);
}

bool hxPrintfIsHot() { return false; }

void hx_bputs(bputs_sink* sink, const char* text) {
  if (sink->room == 0) return;
  std::size_t length = std::min(std::strlen(text), sink->room - 1);
  while (length > 0 && U8_IS_TRAIL(text[length])) --length;
  sink->cursor = std::copy_n(text, length, sink->cursor);
  sink->room -= length;
}

std::ostream& services::io::QLStream::QLOut() { return std::cout; }
