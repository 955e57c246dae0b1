/*
 * Builds nodes, calls, lists and leaves whose child arrays lie in the arena. Lists grow by nesting
 * through `tree_cat`, and `flatten_list` later walks the nest twice, once to count the items and
 * once to copy them into a single array. Leaves take their text from the name table through
 * `intern`.
 */
#include "parser/tree/builder.h"

#include <algorithm>
#include <vector>

#include "parser/tree/walk.h"
#include "qorvel/host/printing.h"
#include "text/names.h"

namespace q_parser_ns {
namespace {

// Goes through a nested list from its last item to its first. Lists mostly grow at the front child, and those need no
// stack in this direction. `on_nested` sees each nested node after its children have been noted.
template <class T>
void for_each_item_backwards(const TreeOf<T>& list, auto on_item, auto on_nested) {
  std::vector<std::span<TreeOf<T>>> earlier;
  for (std::span<TreeOf<T>> items = list.items();;) {
    while (!items.empty()) {
      TreeOf<T>& item = items.back();
      items = items.first(items.size() - 1);
      if (!item.is(list.nonterminal)) {
        on_item(item);
        continue;
      }
      // For [[a, b], c] nothing is left in front of the nested node, so nothing is pushed. Only a
      // nested node with items before it costs an entry.
      if (!items.empty()) earlier.push_back(items);
      items = item.items();
      // `items` already holds the children's span, so the callback may clear the node.
      on_nested(item);
    }
    if (earlier.empty()) return;
    items = earlier.back();
    earlier.pop_back();
  }
}

NonTerminal kind_of_concatenation(NonTerminal kind) {
  switch (kind) {
    case Stmts:
    case Functions:
    case IdList:
    case ExprList: return kind;
    // A single statement has a kind of its own, but joined to something else it becomes part of a
    // statement list.
    case NonExprStmt: return Stmts;
    default: hxPrintf("tree_cat sees bad code\n"); return NonTerminal{};
  }
}

}  // namespace

template <class T>
auto TreeBuilder<T>::make_node(NonTerminal kind, std::span<const Tree> items) const -> Tree {
  Tree* array = items.empty() ? nullptr : nodes->alloc_nodes(items.size());
  std::copy(items.begin(), items.end(), array);
  return node_over<T>(kind, array, items.size());
}

template <class T>
auto TreeBuilder<T>::copy_subtree(Tree value) const -> Tree {
  relocate_children(value, [this](std::size_t count) { return nodes->alloc_nodes(count); });
  return value;
}

template <class T>
auto TreeBuilder<T>::make_call(const Text<T>& name, std::size_t position, const Tree& arguments) const -> Tree {
  // Wrapping and then flattening gives one flat ExprList, whether `arguments` is a single value or
  // already a list.
  return make_node(Subsref, make_name_leaf(name, position), Q_LRB, flatten_list(make_node(ExprList, arguments)), Q_RRB);
}

template <class T>
auto TreeBuilder<T>::tree_cat(const Tree& first, const Tree& second) const -> Tree {
  // An empty node vanishes, and the other side is returned as it is, without a list around it. So
  // the result may be a leaf.
  if (first.is_node() && first.size() == 0) return second;
  if (second.is_node() && second.size() == 0) return first;
  if (!first.is_node() && !second.is_node()) return make_node(ExprList, first, second);
  // The first side decides the kind if it is a node; a leaf takes the kind of the other side.
  return make_node(kind_of_concatenation(first.is_node() ? first.nonterminal : second.nonterminal), first, second);
}

template <class T>
auto TreeBuilder<T>::flatten_list(const Tree& list) const -> Tree {
  std::size_t count = 0;
  bool is_nested = false;
  for_each_item_backwards(
      list, [&](const Tree&) { ++count; }, [&](const Tree&) { is_nested = true; });
  // A list that is already flat is returned with its old array, and no records are used.
  if (!is_nested) return list;
  if (count == 0) return make_node(list.nonterminal);

  Tree* const array = nodes->alloc_nodes(count);
  // Items arrive last first, so the array is filled from its end and keeps their order.
  Tree* next = array + count;
  for_each_item_backwards(
      list, [&](const Tree& item) { *--next = item; },
      [](Tree& nested) {
        // The old list still holds these emptied nodes, so callers must go on with the returned
        // list: flattening [[a, b], c] again would give only c.
        nested.nchildren = 0;
        nested.children = nullptr;
      });
  return node_over<T>(list.nonterminal, array, count);
}

template <class T>
const T* TreeBuilder<T>::intern(const Text<T>& text) const {
  return intern_name(namehash, text.str());
}

template <class T>
auto TreeBuilder<T>::make_leaf(Q_token_kind id, const Text<T>& text, std::size_t position) const -> Tree {
  return leaf_of<T>({intern(text), position, text.str().size(), id});
}

template class TreeBuilder<char>;
template class TreeBuilder<char16_t>;

}  // namespace q_parser_ns
