// Looking ahead in a text. Nothing here depends on what came before, and nothing reads past the end.
#pragma once

#include <unicode/uchar.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <cstdint>
#include <string_view>
#include <type_traits>

#include "qorvel/host/literals.h"
#include "qorvel/host/piece.h"

namespace qtok {

using Offset = std::uint32_t;

// A piece that starts at a known place.
struct Match {
  Kind kind;
  Offset end;
};

// What is read beyond the last unit.
inline constexpr int end_of_text = -1;
inline constexpr int last_ascii = 0x7F;

constexpr bool is_blank(int c) { return c == ' ' || c == '\t' || c == '\f' || c == '\v'; }
constexpr bool is_line_end(int c) { return c == '\n' || c == '\r'; }
constexpr bool ends_line(int c) { return is_line_end(c) || c == end_of_text; }
constexpr bool is_digit(int c) { return c >= '0' && c <= '9'; }
constexpr bool is_ascii_letter(int c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
constexpr bool is_quote(int c) { return c == '\'' || c == '"'; }

template <auto... wanted>
constexpr bool is_one_of(auto value) {
  return ((value == wanted) || ...);
}

template <class T>
class SourceText {
 public:
  SourceText(const T* text, Offset end) : units(text), last(end) {}

  int operator[](Offset at) const { return at < last ? static_cast<std::make_unsigned_t<T>>(units[at]) : end_of_text; }
  std::basic_string_view<T> slice(Offset from, Offset to) const { return {units + from, to - from}; }

  // Blanks and lines

  Offset skip_blanks(Offset at) const { return skip_while(at, is_blank); }
  Offset skip_to_line_end(Offset at) const {
    return skip_while(at, [](int c) { return !ends_line(c); });
  }
  Offset skip_line_end(Offset at) const {
    if (unit(at) == '\r') ++at;
    return unit(at) == '\n' ? at + 1 : at;
  }
  Offset skip_line(Offset at) const { return skip_line_end(skip_to_line_end(at)); }

  bool is_ellipsis(Offset at) const { return unit(at) == '.' && unit(at + 1) == '.' && unit(at + 2) == '.'; }
  bool is_gap_or_line_end(Offset at) const { return is_blank(unit(at)) || ends_line(unit(at)) || is_ellipsis(at); }

  Offset skip_gap(Offset at) const {
    at = skip_blanks(at);
    while (is_ellipsis(at)) at = skip_blanks(skip_line(at));
    return at;
  }

  // Whether the rest of the line is `%` and `brace`, perhaps between blanks.
  bool is_block_comment_mark(Offset at, char brace) const {
    at = skip_blanks(at);
    return unit(at) == '%' && unit(at + 1) == brace && ends_line(unit(skip_blanks(at + 2)));
  }

  // Names

  // `at` itself if no letter stands there.
  Offset skip_letter(Offset at) const {
    if (is_ascii_letter(unit(at))) return at + 1;
    if constexpr (std::is_same_v<T, char16_t>) {
      if (unit(at) > last_ascii) {
        Offset next = at;
        UChar32 character = 0;
        U16_NEXT(units, next, last, character);
        if (u_isalpha(character)) return next;
      }
    }
    return at;
  }

  Offset skip_name_characters(Offset at) const {
    for (;;) {
      at = skip_while(at, [](int c) { return is_ascii_letter(c) || is_digit(c) || c == '_'; });
      const Offset next = skip_letter(at);
      if (next == at) return at;
      at = next;
    }
  }

  // One whole character, or as much of it as is well-formed.
  Offset skip_character(Offset at) const {
    if constexpr (std::is_same_v<T, char16_t>) {
      U16_FWD_1(units, at, last);
    } else {
      U8_FWD_1(units, at, last);
    }
    return at;
  }

  // Numbers and strings

  bool starts_number(Offset at) const { return is_digit(unit(at)) || (unit(at) == '.' && is_digit(unit(at + 1))); }

  Match number(Offset start) const {
    if (unit(start) == '0' && is_one_of<'x', 'X', 'b', 'B'>(unit(start + 1))) return hex_or_binary(start);
    const Offset digits_end = skip_while(start, is_digit);
    Offset at = digits_end;
    if (unit(at) == '.' && !is_one_of<'*', '/', '\\', '^', '\''>(unit(at + 1)) && !is_ellipsis(at)) {
      at = skip_while(at + 1, is_digit);
    }
    if (is_one_of<'e', 'E', 'd', 'D'>(unit(at))) {
      at += is_one_of<'+', '-'>(unit(at + 1)) ? 2 : 1;
      if (!is_digit(unit(at))) return {Kind::BadExponent, at};
      at = skip_while(at, is_digit);
    }
    if (is_one_of<'i', 'j', 'I', 'J'>(unit(at)) && skip_name_characters(at) == at + 1) ++at;
    return {at == digits_end ? Kind::Integer : Kind::Float, at};
  }

  // From an opening quote to the closing one, or else to the end of the line. A doubled quote closes nothing.
  Match quoted(Offset start) const {
    const int quote = unit(start);
    Offset at = start + 1;
    for (; !ends_line(unit(at)); ++at) {
      if (unit(at) == quote && unit(++at) != quote) return {quote == '"' ? Kind::DoubleQuoted : Kind::SingleQuoted, at};
    }
    return {quote == '"' ? Kind::UnclosedDoubleQuoted : Kind::UnclosedSingleQuoted, at};
  }

  // Operators

  // The longest operator that fits; StrayCharacter if there is none.
  Match operator_at(Offset at) const {
    using enum Kind;
    const auto single = [&](Kind kind) { return Match{kind, at + 1}; };
    const auto either = [&](char second, Kind pair, Kind alone) {
      return unit(at + 1) == second ? Match{pair, at + 2} : single(alone);
    };
    switch (unit(at)) {
      case '+': return single(Plus);
      case '-': return single(Minus);
      case '*': return single(Star);
      case '/': return single(Slash);
      case '\\': return single(Backslash);
      case '^': return single(Caret);
      case ':': return single(Colon);
      case '@': return single(At);
      case '?': return single(Question);
      case '$': return single(Dollar);
      case '`': return single(Backquote);
      case '#': return single(Hash);
      case '&': return either('&', AndAnd, And);
      case '|': return either('|', OrOr, Or);
      case '<': return either('=', LessEqual, Less);
      case '>': return either('=', GreaterEqual, Greater);
      case '=': return either('=', EqualEqual, Equal);
      case '~': return either('=', TildeEqual, Tilde);
      case '!': return either('=', BangEqual, StrayCharacter);
      case '.': return dot_operator(at);
      default: return {StrayCharacter, skip_character(at)};
    }
  }

  // What calls for a comma, and what makes a command

  // In a list, after an operand and a gap: whether a new element starts here.
  bool starts_element(Offset at) const {
    const int c = unit(at);
    if (is_one_of<'+', '-'>(c)) return !is_gap_or_line_end(at + 1);
    if (c == '~') return unit(at + 1) != '=';
    return is_one_of<'\'', '"', '(', '[', '{', '@', '?'>(c) || starts_number(at) || skip_letter(at) != at;
  }

  // After a name that starts a statement: whether the words of a command follow.
  bool starts_command_words(Offset name_end) const {
    using enum Kind;
    const Offset at = skip_gap(name_end);
    if (at == name_end || ends_line(unit(at)) || is_one_of<'(', ',', ';', '%'>(unit(at))) return false;
    const Match first = operator_at(at);
    if (first.kind == Equal) return false;
    const bool may_continue_expression =
        !is_one_of<At, Question, Tilde, Dollar, Backquote, Hash, TwoDots, StrayCharacter>(first.kind);
    return !(may_continue_expression && is_gap_or_line_end(first.end));
  }

  Match command_word(Offset at) const {
    for (Offset depth = 0;;) {
      const int c = unit(at);
      if (ends_line(c) || c == '%' || is_ellipsis(at)) break;
      if (depth == 0 && (is_blank(c) || c == ',' || c == ';')) break;
      if (is_quote(c)) {
        const Match stretch = quoted(at);
        if (is_one_of<Kind::UnclosedSingleQuoted, Kind::UnclosedDoubleQuoted>(stretch.kind)) return stretch;
        at = stretch.end;
        continue;
      }
      if (is_one_of<'(', '[', '{'>(c)) ++depth;
      if (is_one_of<')', ']', '}'>(c) && depth > 0) --depth;
      ++at;
    }
    return {Kind::CommandWord, at};
  }

  // After the word `arguments`: whether the statement ends here, or after a plain `( ... )`.
  bool ends_arguments_head(Offset at) const {
    at = skip_blanks(at);
    if (unit(at) == '(') {
      at = skip_while(at + 1, [](int c) { return !ends_line(c) && c != '(' && c != ')'; });
      if (unit(at) != ')') return false;
      at = skip_blanks(at + 1);
    }
    return ends_line(unit(at)) || is_one_of<',', ';', '%'>(unit(at));
  }

 private:
  int unit(Offset at) const { return (*this)[at]; }

  Offset skip_while(Offset at, auto matches) const {
    while (matches(unit(at))) ++at;
    return at;
  }

  Match hex_or_binary(Offset start) const {
    const Offset end = skip_name_characters(start);
    const bool hex = is_one_of<'x', 'X'>(unit(start + 1));
    const auto literal = slice(start, end);
    switch (hex ? jn::util::validateHexLiteral(literal) : jn::util::validateBinaryLiteral(literal)) {
      case jn::util::LiteralValid: return {hex ? Kind::Hex : Kind::Binary, end};
      case jn::util::LiteralTooLarge: return {hex ? Kind::HexTooLarge : Kind::BinaryTooLarge, end};
      default: return {Kind::BadHexOrBinary, end};
    }
  }

  Match dot_operator(Offset at) const {
    switch (unit(at + 1)) {
      case '*': return {Kind::DotStar, at + 2};
      case '/': return {Kind::DotSlash, at + 2};
      case '\\': return {Kind::DotBackslash, at + 2};
      case '^': return {Kind::DotCaret, at + 2};
      case '\'': return {Kind::DotTranspose, at + 2};
      case '.': return {Kind::TwoDots, at + 2};
      default: return {Kind::Dot, at + 1};
    }
  }

  const T* units;
  Offset last;
};

}  // namespace qtok
