#include "lowering/construction.h"

#include "parser/tree/walk.h"

namespace q_parser_ns {
namespace {

constexpr std::string_view done_function = "_qcos_constructor_done";

}  // namespace

template <class T>
auto Construction<T>::make_instance_assign(std::size_t position, const Text<T>& object) const -> Tree {
  Tree statement = kit.make_assign_stmt(kit.make_name_leaf(object), kit.make_name_leaf("_qcos_instance"));
  stamp_positions(statement, position);
  return statement;
}

template <class T>
auto Construction<T>::make_implicit_superclass_construct(const Text<T>& object, bool with_varargin,
                                                         std::size_t position, const Tree& superclass) const -> Tree {
  const Tree placed_object = kit.make_name_leaf(object, position);
  if (!takes_object_as_input()) {
    const Tree call = kit.make_call_by_name(implicit_construct_function, placed_object, with_id(superclass, Q_STRING));
    return kit.on_own_line(kit.make_assign_stmt(placed_object, call));
  }
  Tree arguments = placed_object;
  if (with_varargin) {
    const Tree all =
        kit.make_node(CellIndex, kit.make_name_leaf(all_inputs_name), Q_LCB, kit.make_node(ExprList, Q_COLON), Q_RCB);
    arguments = kit.make_node(ExprList, placed_object, all);
  }
  const Tree call = kit.make_call(Text<T>(constructor_call_prefix) + text_of(superclass), 0, arguments);
  return kit.on_own_line(kit.make_assign_stmt(kit.make_name_leaf(object), call));
}

template <class T>
void Construction<T>::assign_to_output_object(const Tree& statement) const {
  const Tree& assignment = statement.is(Stmts) ? statement[0][0] : statement[0];
  assignment[0] = kit.with_text(assignment[0], parser.constructor_output_name);
}

template <class T>
auto Construction<T>::make_constructor_done_stmt() const -> Tree {
  return kit.on_own_line(kit.make_expr_stmt(kit.make_name_leaf(done_function)));
}

template <class T>
auto Construction<T>::make_constructor_done_call(const Text<T>& object, std::size_t position) const -> Tree {
  return kit.on_own_line(
      kit.make_expr_stmt(kit.make_call(done_function, position, kit.make_name_leaf(object, position))));
}

template class Construction<char>;
template class Construction<char16_t>;

}  // namespace q_parser_ns
