// Interning of UTF-16 names, and their ASCII spellings for code that works on 8-bit names.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "qorvel/parser/export.h"

namespace q_parser_ns {

/// Pairs of a UTF-16 and an 8-bit pointer, found by either pointer and never by text. It owns no text.
class QORVEL_PARSER_API uchar_bidi_map {
 public:
  uchar_bidi_map();
  ~uchar_bidi_map();

  /// Adds the pair unless one of its pointers is in a pair already. Returns false only if `wide` is.
  bool insert(const char16_t* wide, const char* narrow);
  /// Removes every pair.
  void reset();
  /// Makes room for that many pairs.
  void reserve(std::size_t count);

  /// The partner of `wide`, or null.
  const char* lookup_symbol_from_uchar_to_char(const char16_t* wide) const;
  /// The partner of `narrow`, or null.
  const char16_t* lookup_symbol_from_char_to_uchar(const char* narrow) const;
  /// `wide` if it is in a pair, else null.
  const char16_t* lookup_symbol_as_uchar(const char16_t* wide) const;

  friend std::ostream& operator<<(std::ostream& out, const uchar_bidi_map& map);

 private:
  struct QORVEL_PARSER_INTERNAL Pairs;
  std::unique_ptr<Pairs> pairs;
};

/// Stores each UTF-16 name once, with its ASCII spelling. Stored texts end in a NUL, never move, and live as long as
/// the table. The lookups take a stored pointer or any equal text, which must not be null.
class QORVEL_PARSER_API uchar_symbol_table {
 public:
  uchar_symbol_table();
  ~uchar_symbol_table();

  /// The table of the current VM scope.
  static uchar_symbol_table* get_instance();

  /// The stored copy of `name` and its spelling; the same two pointers for equal names.
  std::pair<const char16_t*, const char*> insert_symbol(std::u16string_view name);

  /// The spelling of a name, or null.
  const char* lookup_symbol_from_uchar_to_char(const char16_t* name) const;
  /// The name of a spelling, or null. For a text that spells several names, the one stored first.
  const char16_t* lookup_symbol_from_char_to_uchar(const char* spelling) const;
  /// The stored copy of a name, or null.
  const char16_t* lookup_symbol_as_uchar(const char16_t* name) const;

  friend std::ostream& operator<<(std::ostream& out, const uchar_symbol_table& table);

 private:
  struct QORVEL_PARSER_INTERNAL Texts;
  std::unique_ptr<Texts> texts;
  uchar_bidi_map pointer_map;
};

/// Writes a line for each pair, whose pointers must lead to NUL-terminated texts, and then a rule.
QORVEL_PARSER_API std::ostream& operator<<(std::ostream& out, const uchar_bidi_map& map);
/// Writes the names and their spellings in the same form.
QORVEL_PARSER_API std::ostream& operator<<(std::ostream& out, const uchar_symbol_table& table);

/// The table of the current VM scope, in which the UTF-16 lexer and parser intern their names.
QORVEL_PARSER_API uchar_symbol_table* get_uchar_global_symbol_table();

/// Whether every unit is below 128. For `char` and `char16_t`.
template <class T>
QORVEL_PARSER_API bool is_ascii(const std::basic_string<T>& text);

}  // namespace q_parser_ns
