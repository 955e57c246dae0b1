// The lexer.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "qorvel/parser/export.h"
#include "qorvel/parser/token.h"

struct _memory_context;
struct _namehash_context;
struct _warning_context;
template <class T>
class QTOK_T;

namespace q_parser_ns {
class pfile_reader;
class uchar_bidi_map;
}  // namespace q_parser_ns

/// Turns one buffer after another into tokens. `T` is `char` for 8-bit text and P-code, `char16_t` for UTF-16 text.
/// It skips blanks, comments and continuations, and interns names. A lexical fault is handed out as a token.
/// Use a lexer on one thread at a time, inside the VM scope that is to own its names.
template <class T>
class QORVEL_PARSER_API LEXER_T {
 public:
  /// Receives a comment, or a continuation together with the rest of its line.
  using CommentFunction = void (*)(void* context, const T* text, unsigned long length, unsigned short id,
                                   unsigned long position);
  /// What `tokenize` returns. The array of the 8-bit lexer is given back with its memory context's `free`.
  using Tokens = std::conditional_t<std::is_same_v<T, char>, Q_token_T<T>*, std::vector<Q_token_T<T>>>;

  /// A lexer over the contexts of the current VM scope.
  LEXER_T();
  /// A lexer over the given contexts, which must outlive it. A null name hash means the current VM scope's.
  LEXER_T(_memory_context* memory, _warning_context* warning, _namehash_context* namehash);
  ~LEXER_T();
  LEXER_T(const LEXER_T&) = delete;
  LEXER_T& operator=(const LEXER_T&) = delete;

  /// `reset_buffer`, then `initial_lstate`.
  void set_buffer(const T* buffer, std::size_t length, const std::u16string& file, ParserGoal goal);
  /// Starts on a buffer, which is neither copied nor changed and must outlive its tokens. Under a file name that ends
  /// in ".p" or ".P" it is read as P-code, whose tokens last until the next buffer. Damaged P-code, and any P-code
  /// given to the UTF-16 lexer, raises a diagnostic and leaves the lexer at the end of its input.
  void reset_buffer(const T* buffer, std::size_t length, const std::u16string& file);
  /// Says, before the first token, what the buffer is expected to hold.
  void initial_lstate(ParserGoal goal);

  /// Fills in the next token and returns its position. After the last one it gives `Q_EOI`, again and again.
  /// A name over 63 units is cut, with a warning.
  std::size_t next_token(Q_token_T<T>* token);
  /// All tokens and comments of a buffer, up to and including `Q_EOI`. Leaves the comment callback cleared.
  Tokens tokenize(unsigned* count, const std::u16string& file, const T* buffer, std::size_t length);

  /// Whether the text read so far ends in a `...` continuation.
  bool is_continued() const;
  /// Whether a `;` has been met inside parentheses or an index.
  bool are_parens_unbal() const;
  /// The file, line and column of a token position in the current buffer. Costs a scan of the text.
  std::u16string getFileLineColumnSpecifier(unsigned long token_position) const;
  /// Prints the state of the host's tokenizer.
  void dump_state() const;

  /// Stores and enables the comment callback. It outlasts buffers.
  void set_comment_fcn(CommentFunction function, void* context);
  /// Disables the callback, but keeps it.
  void suspend_comment_fcn();
  /// Enables the stored callback, if there is one.
  void resume_comment_fcn();
  /// Forgets the callback.
  void clear_comment_fcn();

  /// Whether a NUL-terminated word is reserved.
  static bool is_keyword(const T* word);
  /// The name of a `Q_token_kind`, such as "Q_ADD". The text is constant.
  static const char* tokname(int id);
  /// How a `Q_token_kind` is displayed, such as "+" or "#ID". The text is constant.
  static const char* tokenStringLiteral(unsigned short id);
  /// Raises "QORVEL:nomem".
  [[noreturn]] static void out_of_memory_DEPRECATED();

 protected:
  _namehash_context* namehash_ctx;
  _memory_context* memory_ctx;
  _warning_context* warning_ctx;
  bool pcode_line_info = false;
  bool comment_fcn_enabled = false;
  std::u16string filename;
  std::unique_ptr<QTOK_T<T>> tokenizer;
  std::size_t position = 0;  ///< Of the next unread unit.
  bool eoi_reported = false;
  bool pcode_mode = false;
  std::unique_ptr<q_parser_ns::pfile_reader> pfile;  ///< 8-bit only.
  CommentFunction comment_fcn = nullptr;
  void* comment_ctx = nullptr;

  /// UTF-16 only: the buffer up to its first NUL in ASCII, unit for unit, and the start of each piece in both texts.
  std::shared_ptr<const std::string> ascii_shadow;
  const char* ascii_shadow_data = nullptr;
  std::shared_ptr<q_parser_ns::uchar_bidi_map> bidi_map;

 private:
  QORVEL_PARSER_INTERNAL void init_symbol_maps();
  QORVEL_PARSER_INTERNAL void reset_char_buffer();
  QORVEL_PARSER_INTERNAL void insert_tok_id();
  QORVEL_PARSER_INTERNAL void read_piece(Q_token_T<T>* piece);
  QORVEL_PARSER_INTERNAL std::size_t read_rest_of_continuation();
  QORVEL_PARSER_INTERNAL void report_comment(const Q_token_T<T>& piece) const;
  QORVEL_PARSER_INTERNAL void check_end_of_input(Q_token_T<T>* token);
  QORVEL_PARSER_INTERNAL void uniquify(Q_token_T<T>* token);
};

extern template class LEXER_T<char>;
extern template class LEXER_T<char16_t>;
