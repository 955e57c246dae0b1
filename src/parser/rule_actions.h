// What happens when a rule is reduced: the actions of grammar.y, and the words in which they are written.
#pragma once

#include <utility>

#include "parser/checks.h"
#include "parser/int64_literal.h"
#include "parser/lowering.h"
#include "parser/qparser.h"
#include "parser/rewrites.h"
#include "parser/syntax_errors.h"

namespace q_parser_ns {

// Whether the parse goes on after an action. When it stops, either the root is set or an error is pending.
enum class Next { Continue, Stop };

template <class T>
class RuleActions {
 public:
  using Tree = TreeOf<T>;

  explicit RuleActions(QPARSER_T<T>& owner)
      : parser(owner), trees(owner.trees), checks(owner), rewrites(owner), lowering(owner) {}

  // `rhs` points to $1 on the value stack. $$ is that same place, so a rule without an action passes $1 on.
  [[gnu::always_inline]] Next run(unsigned rule, Tree* rhs) {
    using namespace legacy;
    switch (rule + 1) {  // as Bison numbers its cases
#include "generated/rule_actions.inc"
      default: break;
    }
    return Next::Continue;
  }

 private:
  static constexpr Next stop = Next::Stop;

  template <class... Children>
  Tree node(NonTerminal kind, const Children&... children) const {
    return trees.make_node(kind, children...);
  }
  Tree flat(const Tree& list) const { return trees.flatten_list(list); }
  Tree join(const Tree& name) const { return rewrites.join_dotted_name(name); }
  Tree temp_name(const Tree& tilde) const { return parser.make_temp_name(tilde); }
  static Tree empty() { return leaf_of<T>(Q_EMPTYTOKEN); }

  // The ends of a parse

  Next script(const Tree& root) const { return finish(root, true); }
  Next definitions(const Tree& root) const { return finish(root, false); }

  Next finish(const Tree& root, bool is_script) const {
    parser.script_flag = is_script;
    parser.wrap(root);
    return stop;
  }

  // The error lies at the lookahead.
  template <class Msg>
  Next fail(std::basic_string_view<T> detail = {}) const {
    parser.template set_pending_error<Msg>(detail);
    parser.error_pos = syntax_error_position(parser);
    return stop;
  }

  // Files and functions

  Tree with_local_functions(const Tree& statements, const Tree& functions) const {
    return node(FileGoal, node(FileGoal, statements), node(FileGoal, lowering.prepend_dummy_function(functions)));
  }

  Tree open_function(const Tree& keyword, Tree outputs, const Tree& inputs, const Tree& separator,
                     const Tree& body) const {
    parser.in_class = false;
    const Tree name = rewrites.take_function_name(outputs);
    return node(OpenFcnDef, keyword, outputs, name, inputs, separator, body);
  }

  // get.Size, placed at its first component.
  Tree dotted_function_name(const Tree& first, const Tree& dot, const Tree& rest) const {
    Tree name = join(node(Dot, first, dot, rest));
    name.token.position = first.token.position;
    return name;
  }

  // Classes

  void begin_class(const Tree& name, const Tree* superclasses) const {
    parser.class_name_text = name.token.text;
    parser.superclass_tokens.clear();
    parser.superclass_flags.clear();
    if (superclasses) lowering.record_superclass_list(*superclasses);
  }

  void end_class() const {
    parser.script_flag = parser.in_class = false;
    parser.parsed_class_name = std::exchange(parser.class_name_text, nullptr);
  }

  // Each function clears `in_class`, so it is set again wherever another method can follow.
  Tree before_method(const Tree& value) const {
    parser.in_class = true;
    return value;
  }

  Tree method_signature(Tree outputs, const Tree& inputs) const {
    const Tree name = rewrites.take_function_name(outputs);
    return node(ClosedFcnDef, outputs, name, inputs);
  }

  // Statements and expressions

  Next check_targets(Tree& assignment) const {
    return checks.check_multi_assign_lhs(assignment) ? stop : Next::Continue;
  }

  // `loop` is a ForStmt, and is replaced if its range is drange(...).
  Next lower_loop(Tree& loop) const {
    Tree& range = loop[3];
    const Drange drange = checks.check_drange(range);
    if (drange == Drange::Malformed) return fail<legacy::q_drange_args>();
    if (drange == Drange::Present) {
      range = lowering.lower_parfor_range(range[2]);
      loop = lowering.lower_parfor_body(loop);
    }
    return Next::Continue;
  }

  Tree meta_class_query(const Tree& mark, const Tree& name) const {
    if (!parser.lowers()) return node(UnaryQuest, mark, join(name));
    return lowering.lower_meta_class_query(mark.token.position, name);
  }

  QPARSER_T<T>& parser;
  const TreeBuilder<T> trees;
  const RuleChecks<T> checks;
  const RuleRewrites<T> rewrites;
  const Lowering<T> lowering;
};

}  // namespace q_parser_ns
