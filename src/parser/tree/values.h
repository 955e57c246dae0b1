// Making and reading single tree values. Nothing here allocates.
#pragma once

#include <span>
#include <string_view>

#include "qorvel/parser/tree.h"
#include "text/text.h"
#include "text/token_table.h"

namespace q_parser_ns {

using enum NonTerminal;

template <class T>
using TreeOf = _Q_parse_tree_T<T>;

// A keyword or operator that the parser makes up: it has no text and no position.
struct token_spec {
  // NOLINTNEXTLINE(google-explicit-constructor): an id alone stands for the token
  constexpr token_spec(Q_token_kind token_id, std::size_t token_length = 1) : id(token_id), length(token_length) {}

  Q_token_kind id;
  std::size_t length;
};

// A keyword that is as long as its spelling.
constexpr token_spec keyword(Q_token_kind id) { return {id, std::string_view(token_spellings[id]).size()}; }

template <class T>
TreeOf<T> leaf_of(const Q_token_T<T>& token) {
  return {TreeOf<T>::leaf_type, {token}};
}

template <class T>
TreeOf<T> leaf_of(token_spec token, std::size_t position = 0) {
  return leaf_of<T>({nullptr, position, token.length, token.id});
}

template <class T>
TreeOf<T> node_over(NonTerminal kind, TreeOf<T>* children, std::size_t count) {
  TreeOf<T> node{};
  node.node_type = TreeOf<T>::interior_type;
  node.nonterminal = kind;
  node.nchildren = static_cast<std::int32_t>(count);
  node.children = count == 0 ? nullptr : children;
  return node;
}

// The same leaf as another token: a name as a string, say.
template <class T>
TreeOf<T> with_id(TreeOf<T> leaf, Q_token_kind id) {
  leaf.token.id = id;
  return leaf;
}

// A name runs to its NUL; any other text has none and is read by its length.
template <class T>
std::basic_string_view<T> text_of(const TreeOf<T>& leaf) {
  if (leaf.token.id == Q_ID) return leaf.token.text;
  return {leaf.token.text, leaf.token.text ? leaf.token.length : 0};
}

template <class T>
bool is_name(const TreeOf<T>& value, std::string_view name) {
  return value.is(Q_ID) && spells(text_of(value), name);
}

// `name(...)`
template <class T>
bool is_call_of(const TreeOf<T>& value, std::string_view name) {
  return value.is(Subsref) && is_name(value[0], name);
}

// The names made for `~` begin with this.
inline constexpr std::string_view temp_name_prefix = "%U";

template <class T>
bool is_temp_name(const TreeOf<T>& value) {
  return value.is(Q_ID) && begins_with(text_of(value), temp_name_prefix);
}

// Null if the node has too few children.
template <class T>
const TreeOf<T>* optional_child(const TreeOf<T>& node, std::size_t index) {
  return index < node.size() ? &node[index] : nullptr;
}

// The position of the rightmost leaf; 0 if the way down ends in a node without children.
template <class T>
std::size_t last_token_position(const TreeOf<T>& value) {
  const TreeOf<T>* last = &value;
  while (last->size() > 0) last = &last->items().back();
  return last->is_node() ? 0 : last->token.position;
}

// The children of a function definition. One that is left open has no `end`.
namespace function_child {
enum : std::size_t { keyword, outputs, name, inputs, separator, body, end };
}

// `?Name` becomes a call of this.
inline constexpr std::string_view meta_class_function = "_qcos_meta_class";

}  // namespace q_parser_ns
