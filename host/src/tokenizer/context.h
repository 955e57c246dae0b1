// What the tokens so far mean for the next one: open brackets and blocks, and the place within a statement.
#pragma once

#include "keywords.h"
#include "qorvel/host/tokenizer.h"
#include "source_text.h"

namespace qtok {

class Context {
 public:
  explicit Context(LexState& lex_state) : state(lex_state) {}

  bool in_brackets() const { return state.innermost_bracket != Bracket::None; }
  bool in_list() const { return state.innermost_bracket >= Bracket::SquareList; }
  bool in_group() const { return in_brackets() && !in_list(); }

  bool command_may_start() const {
    return state.at_statement_start && !is_one_of<Block::Class, Block::Section, Block::Arguments>(innermost_block());
  }
  bool section_may_start() const { return state.at_statement_start && innermost_block() == Block::Class; }
  bool arguments_may_start() const {
    return state.at_statement_start && state.arguments_may_come &&
           is_one_of<Block::Function, Block::ClassFunction>(innermost_block());
  }

  // Whether a head or a statement ends before this word though no separator was written.
  bool wants_comma_before(Kind word) const {
    if (in_brackets() || !state.has_statements) return false;
    if (state.head == Head::Open && state.after_operand) return true;
    return is_closing_word(word) && state.head != Head::SwitchSubject &&
           (state.after_operand || is_one_of<Kind::End, Kind::Break, Kind::Continue, Kind::Return>(state.previous));
  }

  // Each of the following takes note of one token. Those that return a kind return a fault's if a limit is passed.

  void token(Kind kind, bool ends_operand) {
    if (state.at_statement_start && kind != Kind::Arguments && innermost_block() != Block::Arguments) {
      state.arguments_may_come = false;
    }
    state.at_statement_start = false;
    follow(kind, ends_operand);
  }

  void separator(Kind kind) {
    if (kind == Kind::Semicolon && in_group()) state.unbalanced = true;
    if (kind == Kind::LineEndInGroup) close_all_brackets();
    if (!in_brackets()) start_statement();
    follow(kind, false);
  }

  Kind keyword(Kind kind) {
    using enum Kind;
    token(kind, false);
    if (in_brackets()) return kind;
    state.head = kind == Switch ? Head::SwitchSubject : Head::None;
    if (is_one_of<If, Elseif, While, For, Parfor, Case, Catch, Function>(kind)) state.head = Head::Open;
    if (is_one_of<Else, Try, Otherwise, Spmd>(kind)) start_statement();

    if (is_one_of<If, For, Parfor, While, Switch, Try, Spmd>(kind)) {
      if (state.control_blocks == max_control_blocks) return BlockTooDeep;
      open_block(Block::Control);
    } else if (kind == Function) {
      if (state.class_functions == max_class_functions) return FunctionTooDeep;
      open_block(state.class_blocks > 0 ? Block::ClassFunction : Block::Function);
      state.arguments_may_come = true;
    } else if (kind == Classdef) {
      open_block(Block::Class);
    } else if (is_context_keyword(kind)) {
      open_block(kind == Arguments ? Block::Arguments : Block::Section);
    } else if (kind == End) {
      close_block();
    }
    return kind;
  }

  Kind opening_bracket(Kind kind) {
    Bracket bracket = Bracket::SquareList;
    if (kind == Kind::OpenParen) bracket = state.previous == Kind::At ? Bracket::FunctionInputs : Bracket::Paren;
    if (kind == Kind::OpenCurly) bracket = state.after_operand ? Bracket::CurlyIndex : Bracket::CurlyList;
    token(kind, false);
    if (state.outer_brackets.size() == max_brackets) return Kind::BracketTooDeep;
    open_bracket(bracket);
    return kind;
  }

  Kind closing_bracket(Kind kind) {
    const Bracket open = state.innermost_bracket;
    token(kind, open != Bracket::FunctionInputs);
    if (!can_close_bracket()) return Kind::UnopenedBracket;
    close_bracket();
    return kind == closer_of(open) ? kind : Kind::MismatchedBracket;
  }

  void start_expression() { state.has_statements = state.at_statement_start = false; }

  void start_array() {
    start_expression();
    if (!in_brackets()) open_bracket(Bracket::Unclosable);
  }

 private:
  static constexpr std::size_t max_brackets = 256;
  static constexpr int max_control_blocks = 256;
  static constexpr int max_class_functions = 16;

  void follow(Kind kind, bool ends_operand) {
    state.previous = kind;
    state.after_operand = ends_operand;
    state.after_gap = false;
    state.continued = false;
  }

  void start_statement() {
    state.at_statement_start = state.has_statements;
    state.in_command = false;
    state.head = Head::None;
  }

  static Kind closer_of(Bracket bracket) {
    if (bracket == Bracket::SquareList) return Kind::CloseSquare;
    return is_one_of<Bracket::Paren, Bracket::FunctionInputs>(bracket) ? Kind::CloseParen : Kind::CloseCurly;
  }

  bool can_close_bracket() const { return !is_one_of<Bracket::None, Bracket::Unclosable>(state.innermost_bracket); }

  void open_bracket(Bracket bracket) {
    state.outer_brackets.push_back(state.innermost_bracket);
    state.innermost_bracket = bracket;
  }

  void close_bracket() {
    state.innermost_bracket = state.outer_brackets.back();
    state.outer_brackets.pop_back();
  }

  void close_all_brackets() {
    while (can_close_bracket()) close_bracket();
  }

  Block innermost_block() const { return state.blocks.empty() ? Block::None : state.blocks.back(); }

  void open_block(Block block) {
    state.blocks.push_back(block);
    count_block(block, +1);
  }

  void close_block() {
    if (state.blocks.empty()) return;
    count_block(state.blocks.back(), -1);
    state.blocks.pop_back();
  }

  void count_block(Block block, int change) {
    if (block == Block::Control) state.control_blocks += change;
    if (block == Block::Class) state.class_blocks += change;
    if (block == Block::ClassFunction) state.class_functions += change;
  }

  LexState& state;
};

}  // namespace qtok
