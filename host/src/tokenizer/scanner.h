// Finding the next piece, from the text ahead and the context behind.
#pragma once

#include <utility>

#include "context.h"
#include "keywords.h"
#include "qorvel/host/tokenizer.h"
#include "source_text.h"

namespace qtok {

// Lives for one piece. It updates all of the state but the position.
template <class T>
class Scanner {
  using enum Kind;

 public:
  Scanner(const T* buffer, LexState& lex_state)
      : text(buffer, lex_state.last), state(lex_state), context(lex_state), start(lex_state.position) {}

  // The text proper must not have ended.
  Match scan() {
    if (state.mode != Mode::Code) [[unlikely]] {
      if (state.mode == Mode::BlockComment) return block_comment_line();
      const Mode mode = std::exchange(state.mode, Mode::Code);
      if (mode == Mode::ByteOrderMark) return {Blanks, state.first};
      if (!is_line_end(text[start])) return {Comment, text.skip_to_line_end(start)};
    }
    const int c = text[start];
    if (is_blank(c)) return blanks();
    if (is_line_end(c)) return line_end();
    if (c == '%') return comment();
    if (text.is_ellipsis(start)) return ellipsis();
    if (c == ',' || c == ';') return separator({c == ',' ? Comma : Semicolon, start + 1});
    if (state.in_command) return token(text.command_word(start));
    if (context.in_list() && state.after_operand && state.after_gap && text.starts_element(start)) {
      return supply_comma();
    }
    if (text.skip_letter(start) != start) return word();
    if (text.starts_number(start)) return operand(text.number(start));
    return punctuation(c);
  }

 private:
  static constexpr int max_comment_depth = 256;

  Match blanks() {
    state.after_gap = true;
    return {Blanks, text.skip_blanks(start + 1)};
  }

  Match line_end() {
    const Offset end = text.skip_line_end(start);
    if (std::exchange(state.joins_next_line, false)) return {JoinedLineEnd, end};
    if (!context.in_brackets()) return separator({LineEnd, end});
    return separator({context.in_list() ? RowEnd : LineEndInGroup, end});
  }

  Match ellipsis() {
    state.mode = Mode::AfterEllipsis;
    state.after_gap = state.continued = state.joins_next_line = true;
    return {Ellipsis, start + 3};
  }

  Match comment() {
    if (text.is_block_comment_mark(start, '{') && is_first_on_line()) return block_comment_line();
    state.joins_next_line = state.continued && context.in_list();
    const Offset end = text.skip_to_line_end(start);
    if (text[start + 1] == '#') return {Pragma, end};
    const bool heading = text[start + 1] == '%' && (start + 2 == end || is_blank(text[start + 2]));
    return {heading && is_first_on_line() ? SectionComment : Comment, end};
  }

  bool is_first_on_line() const {
    Offset at = start;
    while (at > state.first && is_blank(text[at - 1])) --at;
    return at == state.first || is_line_end(text[at - 1]);
  }

  Match block_comment_line() {
    Kind kind = BlockCommentLine;
    if (text.is_block_comment_mark(start, '{')) {
      kind = ++state.comment_depth > max_comment_depth ? CommentTooDeep : BlockCommentOpen;
    } else if (text.is_block_comment_mark(start, '}')) {
      kind = BlockCommentClose;
      --state.comment_depth;
    }
    state.mode = state.comment_depth > 0 ? Mode::BlockComment : Mode::Code;
    return {kind, text.skip_line(start)};
  }

  Match word() {
    const Offset end = text.skip_name_characters(start);
    const Kind kind = kind_of_word(end);
    if (context.wants_comma_before(kind)) return supply_comma();
    if (kind == Name) state.in_command = context.command_may_start() && text.starts_command_words(end);
    return kind == Name || kind == EndOperand ? operand({kind, end}) : Match{context.keyword(kind), end};
  }

  Kind kind_of_word(Offset end) const {
    const Kind kind = find_keyword(text.slice(start, end));
    if (kind == Name || state.previous == Dot) return Name;
    if (kind == End && (context.in_brackets() || is_one_of<Equal, Function>(state.previous))) return EndOperand;
    if (is_section_word(kind) && !context.section_may_start()) return Name;
    if (kind == Arguments && !(context.arguments_may_start() && text.ends_arguments_head(end))) return Name;
    return kind;
  }

  Match punctuation(int c) {
    const Offset next = start + 1;
    switch (c) {
      case '(': return {context.opening_bracket(OpenParen), next};
      case '[': return {context.opening_bracket(OpenSquare), next};
      case '{': return {context.opening_bracket(OpenCurly), next};
      case ')': return {context.closing_bracket(CloseParen), next};
      case ']': return {context.closing_bracket(CloseSquare), next};
      case '}': return {context.closing_bracket(CloseCurly), next};
      case '"': return operand(text.quoted(start));
      case '\'': return operand(state.after_operand ? Match{Transpose, next} : text.quoted(start));
      default: break;
    }
    if (c == '!' && context.command_may_start()) return token({ShellEscape, text.skip_to_line_end(start)});
    const Match match = text.operator_at(start);
    return match.kind == DotTranspose ? operand(match) : token(match);
  }

  Match supply_comma() { return separator({Comma, start}); }

  Match separator(Match match) {
    context.separator(match.kind);
    return match;
  }

  Match operand(Match match) {
    context.token(match.kind, true);
    return match;
  }

  Match token(Match match) {
    context.token(match.kind, false);
    return match;
  }

  SourceText<T> text;
  LexState& state;
  Context context;
  Offset start;
};

}  // namespace qtok
