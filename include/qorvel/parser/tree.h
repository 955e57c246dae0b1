// Parse trees.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <span>

#include "qorvel/parser/export.h"
#include "qorvel/parser/token.h"

/// The kind of an interior node. `qps_Q_non_terminal_name` gives its name.
enum class NonTerminal : std::uint32_t {
#define QORVEL_NODE_KIND(number, name) name = (number),
#include "qorvel/parser/node_kinds.def"
};

/// A leaf that holds a token, or a node with a kind and children in source order. An optional part that is absent is a
/// `Q_EMPTYTOKEN` leaf. The value owns nothing: copies share their children, and `const` does not reach those.
///
/// Chains such as `1+1+...+1` nest as deep as the text is long, so do not walk a tree by recursion.
template <class T>
struct _Q_parse_tree_T {
  static constexpr std::uint32_t leaf_type = 0;
  static constexpr std::uint32_t interior_type = 1;

  std::uint32_t node_type;  ///< `interior_type` for a node; any other value means a leaf.
  __extension__ union {
    Q_token_T<T> token;  ///< Of a leaf.
    struct {
      NonTerminal nonterminal;    ///< Of a node.
      std::int32_t nchildren;     ///< Of a node; may be 0.
      _Q_parse_tree_T* children;  ///< Of a node; null when it has none.
    };
  };

  /// Whether this is a node rather than a leaf.
  bool is_node() const { return node_type == interior_type; }
  /// Whether this is a node of that kind.
  bool is(NonTerminal kind) const { return is_node() && nonterminal == kind; }
  /// Whether this is a leaf with that id.
  bool is(Q_token_kind id) const { return !is_node() && token.id == id; }

  /// The number of children; 0 for a leaf.
  std::size_t size() const { return is_node() ? static_cast<std::size_t>(nchildren) : 0; }
  /// The children; none for a leaf.
  std::span<_Q_parse_tree_T> items() const { return {is_node() ? children : nullptr, size()}; }
  /// A child, which must exist.
  _Q_parse_tree_T& operator[](std::size_t index) const { return children[index]; }
};

static_assert(sizeof(_Q_parse_tree_T<char>) == 40 && sizeof(_Q_parse_tree_T<char16_t>) == 40);
static_assert(offsetof(_Q_parse_tree_T<char>, token) == 8 && offsetof(_Q_parse_tree_T<char>, nonterminal) == 8 &&
              offsetof(_Q_parse_tree_T<char>, nchildren) == 12 && offsetof(_Q_parse_tree_T<char>, children) == 16);

/// The name of a node kind, which must be a value of `NonTerminal`. The text is constant.
QORVEL_PARSER_API const char* qps_Q_non_terminal_name(int kind);

/// Does nothing; it is there for hosts that call it.
template <class T>
QORVEL_PARSER_API void ptDump(_Q_parse_tree_T<T>* tree, int, int);
/// Does nothing; it is there for hosts that call it.
template <class T>
QORVEL_PARSER_API void ptDump(_Q_parse_tree_T<T>* tree, int, int, std::ostream& out);
