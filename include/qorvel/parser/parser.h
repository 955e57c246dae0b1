// The parser.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>

#include "qorvel/host/options.h"
#include "qorvel/host/printing.h"
#include "qorvel/parser/export.h"
#include "qorvel/parser/lexer.h"
#include "qorvel/parser/tree.h"

namespace qcos {
class ParserInterface;
}

/// The size of a buffer that receives a message identifier.
inline constexpr std::size_t qps_message_id_size = 2048;

/// Parses one text after another: `set_buffer`, then `parse`. `T` is `char` or `char16_t`.
///
/// Any input gives a tree or one diagnostic. Most diagnostics are left pending, for `raise_pending_error` or
/// `report_error`; those of the limits on names, of declarations and of classes are raised at once, as a
/// `foundation::core::except::IUserException`. Either way the parser then serves the next text as a new one would.
///
/// Use a parser on one thread at a time. Its trees hold names that die with the VM scope in which they were parsed.
template <class T>
class QORVEL_PARSER_API PARSER_T : public LEXER_T<T> {
 public:
  using Tree = _Q_parse_tree_T<T>;
  /// Where the text of a message goes: as UTF-8 into a buffer, or into a string.
  using MessageSink = std::conditional_t<std::is_same_v<T, char>, bputs_sink, std::u16string>;

  /// What `is_block_complete` returns when the text has no tree.
  static constexpr int block_has_error = 0x10005;

  /// A new parser, to be destroyed with `delete`. The contexts must outlive it. Raises "QORVEL:nomem", or throws what
  /// the memory context throws.
  static PARSER_T* create(_memory_context* memory, _warning_context* warning,
                          const jn::util::LanguageOptions& language);
  /// The same, with the host's current options.
  static PARSER_T* create(_memory_context* memory, _warning_context* warning);

  virtual ~PARSER_T();

  /// Parses the current buffer, and lowers a class file unless `LoweringInNewFE` is on. Returns null if an error is
  /// left pending. The tree belongs to the parser and lasts until the next `set_buffer`, `parse` or `free_nodes`.
  virtual Tree* parse(ParserGoal goal) = 0;
  /// As `parse`, but raises the error instead of returning null.
  virtual Tree* parse_or_raise(ParserGoal goal) = 0;
  /// A copy of a tree in one block, root first, that outlasts later parses; null for null. The texts are not copied:
  /// the input must outlive the copy, and texts read from P-code last only until the next buffer.
  virtual Tree* copy_tree_out(const Tree* tree) = 0;
  /// Gives back a copy made by a parser with the same memory context.
  virtual void free_tree_copy(Tree* copy) = 0;
  /// Turns an error that lies at the end of the input into "QORVEL:q_incomplete_statement".
  virtual void set_incomplete_at_end() = 0;
  /// Drops the last tree and starts on a text, as `LEXER_T::reset_buffer` describes. A class file needs its full path.
  virtual void set_buffer(const T* text, std::size_t length, const std::u16string& file, ParserGoal goal) = 0;
  /// Parses a text as statements, and sets `incomplete` if more lines could complete it. Returns 0 if it parses.
  /// Otherwise it returns `block_has_error` and writes the error as `report_error` does, with its position.
  /// `error_offset` may be null. The comment callback is not called.
  virtual int is_block_complete(bool* incomplete, std::size_t* error_offset, MessageSink* sink, char* message_id,
                                const T* text, std::size_t length) = 0;
  /// The position of the last error.
  virtual std::size_t error_position() const = 0;
  /// Raises the pending error, which stays pending; "QORVEL:lang:InternalError" if there is none.
  [[noreturn]] virtual void raise_pending_error() = 0;
  /// Writes the text of the pending error to `sink` and its identifier to `message_id`, a buffer of
  /// `qps_message_id_size` bytes. Both end in a NUL even when cut, and either may be null. With no error pending it
  /// writes nothing. The input must still exist.
  virtual void report_error(MessageSink* sink, char* message_id) = 0;
  /// Drops the last tree and gives back its memory.
  virtual void free_nodes() = 0;
  /// Replaces the class system that is told of classes. The parser does not own it.
  virtual void set_parser_interface(qcos::ParserInterface* class_system) = 0;

  /// Replaces the options, for the parses to come.
  void set_options(const jn::util::LanguageOptions& language);
  /// A copy of the options.
  jn::util::LanguageOptions get_options() const;
  /// Whether the last tree was anything but a function file or a class file.
  bool is_a_script() const;

  /// The least position and the greatest position plus length of all leaves, including those that have no place and so
  /// stand at 0. Both are all ones if there is no leaf.
  static void tree_span(std::size_t* start, std::size_t* end, const Tree* tree);

 protected:
  QORVEL_PARSER_INTERNAL PARSER_T(_memory_context* memory, _warning_context* warning,
                                  const jn::util::LanguageOptions& language);

  bool in_class = false;
  bool script_flag = true;
  std::unique_ptr<jn::util::LanguageOptions> options;
};

extern template class PARSER_T<char>;
extern template class PARSER_T<char16_t>;
