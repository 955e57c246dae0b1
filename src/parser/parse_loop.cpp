#include "parser/parse_loop.h"

#include "generated/grammar_tables.h"
#include "parser/grammar_symbols.h"
#include "parser/rule_actions.h"
#include "parser/syntax_errors.h"

namespace q_parser_ns {
namespace {

// The greatest index of the two stacks.
constexpr std::size_t max_top = 998;

// Functions that are left open nest on the stacks. Beyond this many, `function` is read as OLDFUN, which does not.
constexpr int max_open_functions = 16;

// The tables hold a row of shifts and gotos for each state, packed into one another.
int table_entry(unsigned state, GrammarSymbol symbol) {
  // A sum below 0 wraps around, and is out of range like one that is too large.
  const std::size_t index = static_cast<std::size_t>(state_base[state]) + static_cast<std::size_t>(symbol);
  return index < action_table.size() ? action_table[index] : 0;
}

// An entry of another state's row leads to a state that is entered by another symbol.
bool is_shift(int entry, GrammarSymbol symbol) {
  return entry > 0 && state_symbol[static_cast<std::size_t>(entry)] == symbol;
}

// 0 if there is none. A negative entry names a pair of a state and the rule that replaces its default.
unsigned rule_to_reduce(unsigned state, int entry) {
  if (entry < 0) [[unlikely]] {
    const auto word = static_cast<std::size_t>(-entry);
    if (exception_pairs[word - 1] == state) return exception_pairs[word];
  }
  return default_reduction[state];
}

// In place, since a temporary value on this path shows in the profile.
template <class T>
void store_leaf(TreeOf<T>& slot, const Q_token_T<T>& token) {
  slot.node_type = TreeOf<T>::leaf_type;
  slot.token = token;
}

template <class T>
GrammarSymbol read_symbol(QPARSER_T<T>& parser) {
  parser.next_token(&parser.token);
  const bool is_old = parser.token.id == Q_FUNCTION_TOKEN && parser.open_function_count > max_open_functions;
  return is_old ? GrammarSymbol::OLDFUN : symbol_of(parser.token.id);
}

template <class T>
GrammarSymbol start(QPARSER_T<T>& parser, ParserGoal goal) {
  parser.initial_lstate(goal);
  parser.function_in_script = false;
  parser.closed_function_name = nullptr;
  parser.open_function_count = 0;
  parser.clear_pending_error();
  parser.state_stack[0] = 0;
  parser.value_stack[0] = leaf_of<T>({Q_EMPTYTOKEN, 0});
  switch (goal) {
    case GOAL_STMT: return GrammarSymbol::STMTDO;
    case GOAL_EXPR: return GrammarSymbol::EXPDO;
    case GOAL_ARRAY: return GrammarSymbol::ARRDO;
    default: return read_symbol(parser);
  }
}

}  // namespace

template <class T>
TreeOf<T>* lalr_parse(QPARSER_T<T>& parser, ParserGoal goal) {
  static_assert(max_top + 1 < QPARSER_T<T>::stack_room, "an action writes its value before the limit is tested");
  RuleActions<T> actions(parser);
  std::uint16_t* const states = parser.state_stack.get();
  TreeOf<T>* const values = parser.value_stack.get();
  std::size_t top = 0;
  unsigned state = 0;

  for (GrammarSymbol lookahead = start(parser, goal);; states[++top] = static_cast<std::uint16_t>(state)) {
    const int entry = table_entry(state, lookahead);
    if (is_shift(entry, lookahead)) {
      if (top >= max_top) break;
      store_leaf(values[top + 1], parser.token);
      state = static_cast<unsigned>(entry);
      lookahead = read_symbol(parser);
    } else if (const unsigned rule = rule_to_reduce(state, entry)) {
      top -= rule_length[rule];
      if (actions.run(rule, values + top + 1) == Next::Stop) return parser.pending_error ? nullptr : &parser.root;
      if (top >= max_top) break;
      state = static_cast<unsigned>(table_entry(states[top], rule_lhs[rule]));
    } else {
      SyntaxErrors<T>(parser).record_syntax_error(token_id_of(lookahead), {values, top + 1});
      return nullptr;
    }
  }
  parser.template record_error<legacy::q_complicated_parse>(parser.token.position);
  return nullptr;
}

template TreeOf<char>* lalr_parse(QPARSER_T<char>&, ParserGoal);
template TreeOf<char16_t>* lalr_parse(QPARSER_T<char16_t>&, ParserGoal);

}  // namespace q_parser_ns
