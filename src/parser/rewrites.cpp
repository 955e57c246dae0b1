/*
 * Reshapes what the grammar has built into the trees that are wanted: ranges, signed exponents,
 * dotted names, commands and function definitions. Several methods write into child arrays that
 * are shared rather than copied, so a tree passed in may change along with the one returned; go on
 * with the result, not the argument. Closing a function also updates the parser's count of open
 * functions and its last closed name.
 */
#include "parser/rewrites.h"

#include <algorithm>
#include <array>

#include "parser/tree/walk.h"
#include "qorvel/parser/mask_display.h"
#include "text/text_traits.h"

namespace q_parser_ns {

template <class T>
auto RuleRewrites<T>::make_range(const Tree& left, const Tree& colon, const Tree& right) const -> Tree {
  // `1:2:10` arrives as `1:2` with `10` to its right and becomes one Colon3. A Colon3 on the left
  // is not taken apart, so a fourth part wraps it in a plain Colon.
  if (!left.is(Colon)) return trees.make_node(Colon, left, colon, right);
  return trees.make_node(Colon3, left[0], left[1], left[2], colon, right);
}

template <class T>
auto RuleRewrites<T>::reassociate_unary_power(Tree power) const -> Tree {
  Tree& exponent = power[2];
  if (!exponent.is_node()) return power;
  switch (exponent.nonterminal) {
    case UnaryPlus: exponent.nonterminal = PlusExponent; break;
    case UnaryMinus: exponent.nonterminal = MinusExponent; break;
    case Not: exponent.nonterminal = NotExponent; break;
    default: return power;
  }
  const Tree inner = exponent[1];
  if (!inner.is(Power) && !inner.is(DotPower)) return power;
  // `2^-3^4` arrives as 2^(-(3^4)) and leaves as (2^-3)^4. The 3 has to move under the sign first,
  // since the next line overwrites its place.
  exponent[1] = inner[0];
  inner[0] = power;
  return inner;
}

template <class T>
std::basic_string<T> RuleRewrites<T>::dotted_name_text(const Tree& name) {
  std::basic_string<T> text;
  for_each_leaf(name, [&](const Tree& leaf) { leaf.is(Q_DOT) ? text += '.' : text += text_of(leaf); });
  return text;
}

template <class T>
auto RuleRewrites<T>::join_dotted_name(const Tree& name) const -> Tree {
  const std::basic_string<T> text = dotted_name_text(name);
  const std::size_t last = last_token_position(name);
  if (text.size() > max_joined_name_length) parser.template raise_error<legacy::q_complicated_parse>(last);
  const Tree* first = &name;
  while (first->is_node()) first = first->children;
  // For `pkg.fn` at 10 the leaf gets position 14 if the parser lowers, and otherwise 10.
  return trees.make_name_leaf(text, parser.lowers() ? last : first->token.position);
}

template <class T>
auto RuleRewrites<T>::make_command(const Tree& word, const Tree& arguments, const Tree& separator) const -> Tree {
  if (!is_mask_display_command(word)) return trees.make_node(CommandDual, word, arguments, separator);
  return trees.make_node(ExprStmt, trees.make_node(Subsref, word, Q_LRB, make_command_args(arguments), Q_RRB),
                         separator);
}

// The beginning of a command's name is enough.
template <class T>
bool RuleRewrites<T>::is_mask_display_command(const Tree& word) {
  static constexpr std::array commands{"disp", "image", "color", "fprintf", "block_icon"};
  // The word's own length bounds the comparison: `im` matches image, but `images` does not.
  return isInKinetraxParseMaskDisplay() && std::ranges::any_of(commands, [&](const Text<T>& command) {
           return text_traits<T>::strncmp(word.token.text, command.str().c_str(), word.token.length) == 0;
         });
}

template <class T>
auto RuleRewrites<T>::make_command_args(const Tree& arguments) -> Tree {
  for (Tree& argument : arguments.items()) argument.token.id = Q_STRING;
  return node_over<T>(ExprList, arguments.children, arguments.size());
}

template <class T>
auto RuleRewrites<T>::take_function_name(Tree& outputs) -> Tree {
  const Tree name = outputs.items().back();
  // The name was the last item of the list. The new node covers the same array with one item
  // fewer, so nothing is moved; the list must not be empty.
  outputs = node_over<T>(outputs.nonterminal, outputs.children, outputs.size() - 1);
  return name;
}

template <class T>
auto RuleRewrites<T>::make_closed_function(const Tree* nests, const Tree& function, const Tree& end) const -> Tree {
  namespace child = function_child;
  // The parse loop reads `function` as OLDFUN while this count is above 16, so each closed
  // function has to be taken off.
  --parser.open_function_count;
  parser.closed_function_name = function[child::name].token.text;
  const Tree body = nests ? trees.make_stmts(function[child::body], *nests) : function[child::body];
  return trees.make_node(NonExprStmt, trees.make_node(ClosedFcnDef, function[child::keyword], function[child::outputs],
                                                      function[child::name], function[child::inputs],
                                                      function[child::separator], body, end));
}

template <class T>
bool RuleRewrites<T>::string_leaf_or_array(Tree& value) {
  // A node keeps its kind and is only tested; a leaf is turned into a string in place and always
  // passes.
  if (value.is_node()) return is_array_body_node(value);
  value.token.id = Q_STRING;
  return true;
}

template <class T>
bool RuleRewrites<T>::is_array_body_node(const Tree& value) {
  return value.is(ArrayBody) || value.is(Row) || value.is(CellArray);
}

template class RuleRewrites<char>;
template class RuleRewrites<char16_t>;

}  // namespace q_parser_ns
