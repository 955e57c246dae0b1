/*
 * Prints a tree into one growing string. Each node is first tried on one line; if it gets too
 * long, the string is cut back to where the node began, and the node is written again with its
 * children on lines of their own, each tried in the same way. Leaves are never broken.
 */
#include "qparse/tree_printer.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "qorvel/host/encodings.h"
#include "qorvel/parser/lexer.h"
#include "qparse/json.h"

namespace qparse {
namespace {

constexpr std::size_t line_width = 120;
constexpr std::size_t indent_step = 2;
// Deeper nodes stay on one line. That bounds the recursion, and keeps the output linear in the tree.
constexpr std::size_t max_indent = 64;

constexpr std::array tokens_with_text{Q_ID,         Q_NUMBER,     Q_STRING,         Q_STRING_LITERAL,
                                      Q_HEX_NUMBER, Q_BIN_NUMBER, Q_DUAL_PARAMETER, Q_BANG};

std::string as_json(std::string_view text) { return to_json(text); }
std::string as_json(std::u16string_view text) { return to_json(kv::i18n::ustring_to_utf8(text)); }

template <class T>
class TreePrinter {
  using Tree = _Q_parse_tree_T<T>;

 public:
  explicit TreePrinter(bool with_positions) : positions(with_positions) {}

  void print_indented(const Tree& tree, std::size_t indent) {
    // The indent is already in the text, so the limit subtracts it: at indent 4 a node may take
    // 116 characters and end at column 120. A leaf, or a node at max_indent, gets no real limit,
    // so its attempt cannot fail.
    const std::size_t start = text.size();
    if (print_on_one_line(tree,
                          tree.size() > 0 && indent < max_indent ? start + line_width - indent : text.max_size())) {
      return;
    }
    text.resize(start);
    print_start(tree);
    for (const Tree& child : tree.items()) {
      text.append("\n").append(indent + indent_step, ' ');
      print_indented(child, indent + indent_step);
    }
    text += ')';
  }

  // Gives up, and returns false, once the text is longer than `limit`.
  bool print_on_one_line(const Tree& tree, std::size_t limit) {
    // A stack of its own in place of recursion, so that a deep tree printed on one line does not
    // use up the call stack.
    std::vector<std::span<const Tree>> open;  // the children that are still to come, of each open node
    for (const Tree* next = &tree; text.size() <= limit;) {
      print_start(*next);
      if (next->is_node()) open.push_back(next->items());
      // Closes every node whose children are done. In (A (B x)) both parentheses follow x here; a
      // node without children is closed as soon as it is opened.
      for (; !open.empty() && open.back().empty(); open.pop_back()) text += ')';
      // Checked again because the closing parentheses were added after the loop's own test.
      if (open.empty()) return text.size() <= limit;
      text += ' ';
      next = &open.back().front();
      open.back() = open.back().subspan(1);
    }
    return false;
  }

  std::string text;

 private:
  // A whole leaf, or a node up to its children.
  void print_start(const Tree& tree) {
    if (tree.is_node()) {
      text.append("(").append(qps_Q_non_terminal_name(static_cast<int>(tree.nonterminal)));
      return;
    }
    const Q_token_T<T>& token = tree.token;
    text += std::string_view(LEXER_T<T>::tokname(token.id)).substr(std::string_view("Q_").size());
    if (std::ranges::find(tokens_with_text, token.id) != tokens_with_text.end()) {
      using View = std::basic_string_view<T>;
      // The text of an identifier is read up to its NUL, that of the other tokens by its length.
      text += ':' + as_json(token.id == Q_ID ? View(token.text) : View(token.text, token.length));
    }
    if (positions) text += '@' + std::to_string(token.position);
  }

  bool positions;
};

}  // namespace

template <class T>
std::string print_tree(const _Q_parse_tree_T<T>& tree, TreeStyle style) {
  TreePrinter<T> printer(style.positions);
  // Starting at max_indent turns off the line limit, which puts the whole tree on one line.
  printer.print_indented(tree, style.indented ? 0 : max_indent);
  return std::move(printer.text);
}

// The template is defined in this source and not in the header, so each character type in use must
// be instantiated here.
template std::string print_tree(const _Q_parse_tree_T<char>&, TreeStyle);
template std::string print_tree(const _Q_parse_tree_T<char16_t>&, TreeStyle);

}  // namespace qparse
