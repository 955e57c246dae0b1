/*
 * Prints a tree back as source text into a TextBuffer. An explicit stack of lists takes the place
 * of recursion, so deep trees do not use up the call stack. The main loop takes the next item of
 * the top list, then prints it as a token or opens its children as a new list; an empty list
 * prints its closing text and is popped. All output passes through `append_units`, which doubles
 * quotes while `in_quotes` is set.
 */
#include "parser/tree/unparser.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>
#include <vector>

namespace q_parser_ns {
namespace {

bool is_operator(NonTerminal kind) {
  static constexpr std::array operators{
      OrOr,        AndAnd,    Or,          And,      Lt,        Le,         Gt,     Ge,           Eq,
      Ne,          Colon,     Colon3,      Add,      Sub,       Mul,        DotMul, Div,          DotDiv,
      RDiv,        DotRDiv,   Power,       DotPower, UnaryPlus, UnaryMinus, Not,    PlusExponent, MinusExponent,
      NotExponent, Transpose, DotTranspose};
  return std::ranges::find(operators, kind) != operators.end();
}

// The sum, or negated sum, that stands for one 64-bit literal. Its operator is made up, and so has no text.
template <class T>
bool is_split_literal(const TreeOf<T>& value) {
  if (value.is(Add)) return !value[1].token.text;
  return value.is(UnaryMinus) && !value[0].token.text && value[1].is(ParenExpr);
}

template <class T>
class Unparser {
  using Tree = TreeOf<T>;

 public:
  explicit Unparser(TextBuffer<T>& buffer) : out(buffer) {}

  void unparse(const Tree& value) {
    open({.items = {&value, 1}});
    while (!lists.empty()) {
      List& list = lists.back();
      if (list.items.empty()) {
        close();
        continue;
      }
      // `item` refers to the tree and not to the stack, so it outlives the pushes below. `list`
      // does not: `open` may move the stack, so it must not be used after that.
      const Tree& item = list.items.front();
      list.items = list.items.subspan(1);
      // The separator goes before each item but the first.
      if (std::exchange(list.has_begun, true)) append(list.separator);
      if (list.of_operands && is_split_literal(item)) {
        // The new list does not have `of_operands` set, so when the same item comes up again it is
        // printed as a plain node and not wrapped once more.
        open({.opening = "(", .items = {&item, 1}, .closing = ")"});
      } else if (item.is_node()) {
        unparse_tree(item);
      } else {
        unparse_token(item);
      }
    }
  }

 private:
  // What is still to be printed of one node.
  struct List {
    std::string_view opening{};
    std::span<const Tree> items{};
    std::string_view separator{};
    std::string_view closing{};
    bool quotes_items = false;
    bool of_operands = false;
    bool has_begun = false;
  };

  void unparse_tree(const Tree& node) {
    switch (node.nonterminal) {
      // Rows join their items with commas, so a body of two rows prints as " 1, 2; 3, 4", the
      // blanks coming from the numbers.
      case ArrayBody: return open({.items = node.items(), .separator = ";"});
      case Row:
      case ExprList: return open({.items = node.items(), .separator = ","});
      case NoFcnInputs: return append("()");
      case FcnInputs: return open({.opening = "(", .items = node[1].items(), .separator = ",", .closing = ")"});
      case IdList:
      case IdSeq: return open({.opening = node.size() > 0 ? " " : "", .items = node.items(), .separator = " "});
      case DualParameters: return;
      case AnonymousFunction:
        // Only the outermost anonymous function becomes a quoted string. One inside it is printed
        // plainly, which lets a single flag track the quoting.
        if (in_quotes) break;
        return open({.opening = "anonymousFunction( '", .items = node.items(), .closing = "' )", .quotes_items = true});
      case Subsref:
        // Turns the call back into the short form, a question mark and the name. The arguments are
        // the third child of the call, where `make_call` puts them.
        if (!is_meta_class_query(node)) break;
        append("?");
        return append_units(text_of(node[2][0]));
      default: break;
    }
    open({.items = node.items(), .of_operands = is_operator(node.nonterminal)});
  }

  static bool is_meta_class_query(const Tree& call) {
    return is_call_of(call, meta_class_function) && call[2].size() > 0 && !call[2][0].is_node();
  }

  void unparse_token(const Tree& leaf) {
    const auto text = text_of(leaf);
    switch (leaf.token.id) {
      case Q_NUMBER:
      case Q_HEX_NUMBER:
      case Q_BIN_NUMBER:
        // The blank keeps the number apart from a name or keyword before it. A number "3." comes
        // out as " 3.0".
        append(" ");
        append_units(text);
        // A final dot would join the operator after it.
        return append(text.ends_with('.') ? "0" : "");
      case Q_ID: return is_temp_name(leaf) ? append("~") : append_units(text);
      case Q_STRING_LITERAL: return append_units(text);
      case Q_STRING:
        // A text that begins with a quote already has its quotes; any other is bare content and
        // gets them here.
        if (text.starts_with('\'')) return append_units(text);
        append(" '");
        append_units(text);
        return append("'");
      default: return append(token_spellings[leaf.token.id]);
    }
  }

  void open(const List& list) {
    // The opening text goes out before the flag is set, and `close` clears the flag before the
    // closing text, so the quotes that delimit the string are not doubled themselves.
    append(list.opening);
    in_quotes |= list.quotes_items;
    lists.push_back(list);
  }

  void close() {
    // Only the list that began the quoting ends it; the lists inside it leave the flag alone.
    in_quotes &= !lists.back().quotes_items;
    append(lists.back().closing);
    lists.pop_back();
  }

  void append(std::string_view ascii) { append_units(ascii); }

  void append_units(auto text) {
    // Goes unit by unit so that ASCII spellings widen to T and each quote can be doubled: 'a'
    // inside an anonymous function becomes ''a''.
    for (const auto each : text) {
      const T unit = static_cast<T>(each);
      out.text_append(&unit, 1);
      if (in_quotes && unit == '\'') out.text_append(&unit, 1);
    }
  }

  TextBuffer<T>& out;
  std::vector<List> lists;
  bool in_quotes = false;  // an anonymous function is printed as a string
};

}  // namespace

template <class T>
void unparse(TextBuffer<T>& out, const TreeOf<T>& value) {
  Unparser<T>(out).unparse(value);
}

template void unparse(TextBuffer<char>&, const TreeOf<char>&);
template void unparse(TextBuffer<char16_t>&, const TreeOf<char16_t>&);

}  // namespace q_parser_ns
