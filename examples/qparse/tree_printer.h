// Trees as text: (Kind child ...), with leaves such as SEMI and ID:"x".
#pragma once

#include <string>

#include "qorvel/parser/tree.h"

namespace qparse {

struct TreeStyle {
  bool positions = false;  // adds @position to every leaf
  bool indented = false;   // breaks the nodes that do not fit on a line
};

template <class T>
std::string print_tree(const _Q_parse_tree_T<T>& tree, TreeStyle style);

}  // namespace qparse
