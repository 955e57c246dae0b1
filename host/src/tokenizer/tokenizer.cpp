#include "qorvel/host/tokenizer.h"

#include <algorithm>
#include <limits>
#include <sstream>
#include <string_view>

#include "context.h"
#include "keywords.h"
#include "scanner.h"

using namespace qtok;

namespace {

template <class T>
constexpr std::basic_string_view<T> byte_order_mark = "\xEF\xBB\xBF";
template <>
constexpr std::u16string_view byte_order_mark<char16_t> = u"\uFEFF";

constexpr Piece make_piece(Kind kind, Offset length) { return length << kind_bits | static_cast<Piece>(kind); }

Piece next_stretch_of_long_piece(LexState& state) {
  const Offset length = std::min<Offset>(state.unreported, max_piece_length);
  state.unreported -= length;
  return make_piece(Kind::TooLong, length);
}

// What comes once the text proper is used up.
Piece next_piece_at_end(LexState& state, Offset buffer_length) {
  if (std::exchange(state.mode, Mode::Code) == Mode::TextTooLong) return make_piece(Kind::TooLong, 0);
  if (state.position == buffer_length) return make_piece(Kind::EndOfText, 0);
  ++state.position;
  return make_piece(Kind::Blanks, 1);  // the final NUL
}

}  // namespace

template <class T>
void QTOK_T<T>::initialize_state(LexState* state) {
  *state = LexState();
}

template <class T>
void QTOK_T<T>::initialize(const T* text, unsigned long units, bool) {
  initialize_state(&lex_state);
  if (units > std::numeric_limits<std::int32_t>::max()) {
    lex_state.mode = Mode::TextTooLong;
    units = 0;
  }
  buffer = text;
  length = static_cast<std::int32_t>(units);

  const std::basic_string_view<T> whole(text, units);
  lex_state.last = static_cast<Offset>(whole.ends_with(T{}) ? units - 1 : units);
  if (whole.starts_with(byte_order_mark<T>)) {
    lex_state.first = static_cast<Offset>(byte_order_mark<T>.size());
    lex_state.mode = Mode::ByteOrderMark;
  }
}

template <class T>
void QTOK_T<T>::set_expr_state() {
  Context(lex_state).start_expression();
}

template <class T>
void QTOK_T<T>::set_array_state() {
  Context(lex_state).start_array();
}

template <class T>
Piece QTOK_T<T>::next_token() {
  if (lex_state.unreported > 0) return next_stretch_of_long_piece(lex_state);
  if (lex_state.position >= lex_state.last) return next_piece_at_end(lex_state, static_cast<Offset>(length));

  const Match match = Scanner<T>(buffer, lex_state).scan();
  const Offset units = match.end - std::exchange(lex_state.position, match.end);
  if (units <= max_piece_length) return make_piece(match.kind, units);
  lex_state.unreported = units;
  return next_stretch_of_long_piece(lex_state);
}

template <class T>
bool QTOK_T<T>::in_block_comment(const LexState* state) const {
  return (state ? *state : lex_state).comment_depth > 0;
}

template <class T>
std::string QTOK_T<T>::dumpLastState() const {
  std::ostringstream out;
  out.exceptions(std::ios::badbit);  // a stream keeps a failed allocation to itself unless asked to rethrow it
  out << "at " << lex_state.position << " of " << length << ", after kind " << static_cast<int>(lex_state.previous)
      << "; open: " << lex_state.outer_brackets.size() << " brackets, " << lex_state.blocks.size() << " blocks, "
      << lex_state.comment_depth << " comments";
  return out.str();
}

template <class T>
bool QTOK_T<T>::is_reserved_word(const T* word, unsigned long units, bool) {
  if (units == 0) return false;
  const Kind kind = find_keyword(std::basic_string_view<T>(word, units));
  return kind != Kind::Name && !is_context_keyword(kind);
}

template class QTOK_T<char>;
template class QTOK_T<char16_t>;
