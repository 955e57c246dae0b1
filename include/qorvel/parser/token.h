// Tokens, and what a text can be parsed as.
#pragma once

#include <cstddef>
#include <cstdint>

/// The id of a token. `LEXER_T::tokname` gives its name.
enum Q_token_kind : std::uint16_t {
#define QORVEL_TOKEN(number, name, spelling, handling) name = (number),
#include "qorvel/parser/tokens.def"
};

/// One token of 8-bit (`char`) or UTF-16 (`char16_t`) text. It owns nothing.
template <class T>
struct Q_token_T {
  /// For a name or keyword, its interned copy, which ends in a NUL. For any other token, its first unit in the input:
  /// read that by `length`. Null in the punctuation that the parser makes up.
  const T* text;
  /// The offset of the token in code units; its source line if the input is P-code; 0 if it has no place.
  std::size_t position;
  /// In code units; 63 for a name that was cut.
  std::size_t length;
  Q_token_kind id;
};

static_assert(sizeof(Q_token_T<char>) == 32 && sizeof(Q_token_T<char16_t>) == 32);

/// What a text is expected to be.
enum ParserGoal : int {
  GOAL_FILE = 0,   ///< A script, a function file or a class file.
  GOAL_STMT = 1,   ///< A list of statements.
  GOAL_EXPR = 2,   ///< One expression.
  GOAL_ARRAY = 3,  ///< Rows of values, as between `[` and `]`.
};
