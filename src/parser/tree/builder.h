// Building trees in an arena.
#pragma once

#include <concepts>
#include <span>

#include "parser/tree/arena.h"
#include "parser/tree/values.h"
#include "text/text.h"

struct _namehash_context;

namespace q_parser_ns {

// A child is given as a tree, or as a token to be made up: `make_node(Assign, target, Q_EQ, value)`.
template <class Child, class T>
concept child_of = std::same_as<Child, TreeOf<T>> || std::convertible_to<Child, token_spec>;

// Cheap to copy. Children are copied by value and go on sharing their own children.
template <class T>
class TreeBuilder {
 public:
  using Tree = TreeOf<T>;

  TreeBuilder(NodeArena<T>& arena, _namehash_context* names) : nodes(&arena), namehash(names) {}

  // Nodes

  Tree make_node(NonTerminal kind, std::span<const Tree> items) const;

  template <child_of<T>... Children>
  Tree make_node(NonTerminal kind, const Children&... children) const {
    Tree* array = nullptr;
    if constexpr (sizeof...(children) > 0) {
      Tree* next = array = nodes->alloc_nodes(sizeof...(children));
      ((*next++ = as_tree(children)), ...);
    }
    return node_over<T>(kind, array, sizeof...(children));
  }

  Tree copy_subtree(Tree value) const;

  // name(arguments), where `arguments` is one value or an ExprList.
  Tree make_call(const Text<T>& name, std::size_t position, const Tree& arguments) const;

  // Lists. They are grown by nesting nodes of one kind, and flattened once at the end.

  Tree tree_cat(const Tree& first, const Tree& second) const;
  // [[a, b], c] becomes [a, b, c]. The nested nodes are left without children.
  Tree flatten_list(const Tree& list) const;

  // A flat Stmts of statements and statement lists.
  template <child_of<T>... Statements>
  Tree make_stmts(const Statements&... statements) const {
    return flatten_list(make_node(Stmts, statements...));
  }
  Tree wrap_as_stmts(const Tree& value) const { return make_stmts(value); }
  Tree make_stmts_list(std::span<const Tree> items) const { return flatten_list(make_node(Stmts, items)); }

  // Leaves, whose texts are interned

  const T* intern(const Text<T>& text) const;
  Tree make_name_leaf(const Text<T>& name, std::size_t position = 0) const { return make_leaf(Q_ID, name, position); }
  Tree make_number_leaf(const Text<T>& text, std::size_t position = 0) const {
    return make_leaf(Q_NUMBER, text, position);
  }
  // `text` is the content without quotes, unless it begins with one.
  Tree make_string_leaf(const Text<T>& text) const { return make_leaf(Q_STRING, text, 0); }
  // The same leaf with another text.
  Tree with_text(const Tree& leaf, const Text<T>& text) const {
    return make_leaf(leaf.token.id, text, leaf.token.position);
  }

 private:
  static const Tree& as_tree(const Tree& tree) { return tree; }
  static Tree as_tree(token_spec token) { return leaf_of<T>(token); }

  Tree make_leaf(Q_token_kind id, const Text<T>& text, std::size_t position) const;

  NodeArena<T>* nodes;
  _namehash_context* namehash;
};

}  // namespace q_parser_ns
