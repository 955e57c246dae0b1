// Questions that an editor or a command window asks about a text.
#pragma once

#include <string>

#include "qorvel/parser/export.h"

/// Nonzero if `word` is reserved.
QORVEL_PARSER_API int inIsKeyword(const char* word);
/// Nonzero if `word` is reserved. Never throws.
QORVEL_PARSER_API int inIsKeyword(const std::u16string& word);

/// Whether a NUL-terminated text parses as one expression. Errors that a parser raises at once pass on.
extern "C" QORVEL_PARSER_API bool qps_is_syntactically_legal_Q(const char* text);
/// The same for UTF-16 text.
QORVEL_PARSER_API bool qps_is_syntactically_legal_Q(const char16_t* text);

/// The answers of `inIsCodeBlockComplete`.
enum CodeBlockState : int {
  CODE_BLOCK_COMPLETE = 0,    ///< The statements can be run, or there are none.
  CODE_BLOCK_INCOMPLETE = 1,  ///< More lines are needed.
  CODE_BLOCK_ERROR = 2,       ///< More lines will not help.
};

/// Tests whether some lines are complete statements, and returns a `CodeBlockState`. If they do not parse, it writes
/// the identifier to `message_id` (2048 bytes), the UTF-8 text to `error_buffer` and the offset to `error_pos`. Each
/// may be null, and what is cut still ends in a NUL. Errors that a parser raises at once pass on.
///
/// Parsers are kept per VM scope and used again, with the language options under which they were made. Calls may nest.
QORVEL_PARSER_API int inIsCodeBlockComplete(const char* text, char* message_id, char* error_buffer,
                                            int error_buffer_size, unsigned long* error_pos);
/// The same for UTF-16 text, with a new parser for each call.
QORVEL_PARSER_API int inIsCodeBlockComplete(const std::u16string& text, char* message_id, std::u16string& error_text,
                                            unsigned long* error_pos);
