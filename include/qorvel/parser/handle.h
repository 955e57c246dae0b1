// A parser behind an opaque handle, for callers that do not use the classes.
#pragma once

#include <cstddef>

#include "qorvel/parser/export.h"

struct _memory_context;
struct hxWarningManagerContext;

/// What a handle is made from. It must outlive the handle. The reserved words are not read.
struct ParserInfo {
  void* reserved0 = nullptr;
  /// Allocates the handle. It must pair with the `free` of the handle's memory context, which is what
  /// `qpsTermQorvelParser` releases the handle with.
  void* (*allocate)(std::size_t bytes) = nullptr;
  void* reserved2 = nullptr;
  /// Called only when `qpsInitQorvelParser` fails, with what `allocate` returned, be it null.
  void (*free)(void* block) = nullptr;
  void* reserved4 = nullptr;
  /// Receives the messages of `qpsKinFindTopLevelExprInString`; may be null.
  char* error_buffer = nullptr;
  /// Its size in bytes.
  int error_buffer_size = 0;
};

/// An 8-bit parser with a warning context of its own. Use it on one thread at a time.
struct hParser;

/// A new handle with the host's current language options, or null if it cannot be made.
QORVEL_PARSER_API hParser* qpsInitQorvelParser(const ParserInfo* info, _memory_context* memory,
                                               hxWarningManagerContext* manager);
/// Destroys a handle; null is ignored.
QORVEL_PARSER_API void qpsTermQorvelParser(hParser* handle);
