// Walking trees. They nest as deep as the text is long, so no walk may recurse.
#pragma once

#include <algorithm>
#include <boost/container/small_vector.hpp>
#include <span>

#include "parser/tree/values.h"

namespace q_parser_ns {

enum class Walk { Descend, Skip, Stop };

// Visits a value and then its descendants, in source order. `visit` may change the value that it is given, and says
// what comes next. Returns whether it stopped the walk.
template <class Tree>
bool walk_tree(Tree& root, auto visit) {
  constexpr std::size_t usual_depth = 16;
  boost::container::small_vector<std::span<Tree>, usual_depth> later;
  for (std::span<Tree> siblings(&root, 1);;) {
    while (!siblings.empty()) {
      Tree& value = siblings.front();
      siblings = siblings.subspan(1);
      const Walk next = visit(value);
      if (next == Walk::Stop) return true;
      if (next == Walk::Skip || value.size() == 0) continue;
      if (!siblings.empty()) later.push_back(siblings);
      siblings = value.items();
    }
    if (later.empty()) return false;
    siblings = later.back();
    later.pop_back();
  }
}

template <class Tree>
void for_each_leaf(Tree& root, auto visit) {
  walk_tree(root, [&](Tree& value) {
    if (!value.is_node()) visit(value);
    return Walk::Descend;
  });
}

// Whether `matches` holds for a value or any of its descendants.
template <class Tree>
bool any_in_tree(Tree& root, auto matches) {
  return walk_tree(root, [&](Tree& value) { return matches(value) ? Walk::Stop : Walk::Descend; });
}

// Gives every node a new array of children, from `allocate(count)`. The arrays are asked for in source order.
template <class T>
void relocate_children(TreeOf<T>& root, auto allocate) {
  walk_tree(root, [&](TreeOf<T>& value) {
    if (const auto old = value.items(); !old.empty()) {
      value.children = allocate(old.size());
      std::copy(old.begin(), old.end(), value.children);
    }
    return Walk::Descend;
  });
}

// Gives `position` to the leaves that have none, except below the values for which `is_stamped` holds.
template <class T>
void stamp_positions(TreeOf<T>& root, std::size_t position, auto is_stamped) {
  walk_tree(root, [&](TreeOf<T>& value) {
    if (!value.is_node() && value.token.position == 0) value.token.position = position;
    return is_stamped(value) ? Walk::Skip : Walk::Descend;
  });
}

template <class T>
void stamp_positions(TreeOf<T>& root, std::size_t position) {
  stamp_positions(root, position, [](const TreeOf<T>&) { return false; });
}

// Gives `position` to every leaf.
template <class T>
void set_subtree_position(TreeOf<T>& root, std::size_t position) {
  for_each_leaf(root, [=](TreeOf<T>& leaf) { leaf.token.position = position; });
}

}  // namespace q_parser_ns
