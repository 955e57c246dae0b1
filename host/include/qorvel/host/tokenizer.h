// The tokenizer. docs/lexical-rules.md gives its rules.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "qorvel/host/export.h"
#include "qorvel/host/piece.h"

namespace qtok {

/// How the next piece is found.
enum class Mode : std::uint8_t { Code, ByteOrderMark, AfterEllipsis, BlockComment, TextTooLong };

/// An open bracket.
enum class Bracket : std::uint8_t { None, Paren, FunctionInputs, CurlyIndex, SquareList, CurlyList, Unclosable };

/// An open block. `ClassFunction` is a function anywhere inside a class block.
enum class Block : std::uint8_t { None, Control, Function, ClassFunction, Class, Section, Arguments };

/// What the rest of a statement is to the keyword that began it.
enum class Head : std::uint8_t { None, Open, SwitchSubject };

/// All that the tokenizer remembers between two pieces. Only the tokenizer looks inside.
struct LexState {
  std::uint32_t first = 0;       // where the text proper begins, after any byte-order mark
  std::uint32_t last = 0;        // where it ends, before any final NUL
  std::uint32_t position = 0;    // the end of what has been scanned
  std::uint32_t unreported = 0;  // units of an over-long piece that are still to be handed out
  Mode mode = Mode::Code;

  Kind previous = Kind::EndOfText;  // blanks, comments and continuations do not count
  bool after_operand = false;
  bool after_gap = false;
  bool has_statements = true;
  bool at_statement_start = true;
  bool in_command = false;
  bool arguments_may_come = false;
  Head head = Head::None;

  bool continued = false;
  bool joins_next_line = false;
  bool unbalanced = false;

  Bracket innermost_bracket = Bracket::None;
  std::vector<Bracket> outer_brackets;
  std::vector<Block> blocks;
  int control_blocks = 0;
  int class_blocks = 0;
  int class_functions = 0;
  int comment_depth = 0;
};

}  // namespace qtok

/// Cuts 8-bit (`char`) or UTF-16 (`char16_t`) text into contiguous pieces, in linear time. It reads nothing outside
/// the buffer, which need not end in a NUL and is not copied.
template <class T>
class QORVEL_HOST_API QTOK_T {
 public:
  /// Makes `state` that of an empty text.
  void initialize_state(qtok::LexState* state);
  /// Starts on a new text. The stand-in has no use for the flag.
  void initialize(const T* text, unsigned long units, bool);
  /// Reads the text as one expression: no statement starts in it. Call it before the first piece.
  void set_expr_state();
  /// Reads the text as the inside of `[ ]`. Call it before the first piece.
  void set_array_state();

  /// The next piece; 0 after the last one, however often it is asked for.
  qtok::Piece next_token();

  /// Whether `state`, or the current state if that is null, lies inside a block comment.
  bool in_block_comment(const qtok::LexState* state) const;
  /// Whether the text so far ends in a `...` continuation.
  bool is_continued() const { return lex_state.continued; }
  /// Whether a `;` has been met inside parentheses or an index.
  bool is_unbalanced() const { return lex_state.unbalanced; }
  /// The current state, for a person to read.
  std::string dumpLastState() const;

  /// Whether a word can never be a name. The stand-in has no use for the flag.
  static bool is_reserved_word(const T* word, unsigned long units, bool);

  const T* buffer = nullptr;  ///< The current text.
  std::int32_t length = 0;    ///< Its length in code units; 0 for a text that is too long.
  qtok::LexState lex_state;   ///< The current state.
};

extern template class QTOK_T<char>;
extern template class QTOK_T<char16_t>;
