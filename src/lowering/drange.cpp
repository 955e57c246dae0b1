#include "lowering/drange.h"

namespace q_parser_ns {

template <class T>
auto DrangeLoops<T>::lower_parfor_range(const Tree& arguments) const -> Tree {
  if (arguments.size() == 1) return kit.make_call("parforvec", 0, arguments);
  const Tree first = kit.make_call("parforfirst", 0, kit.copy_subtree(arguments));
  const Tree last = kit.make_call("parforfinal", 0, arguments);
  if (arguments.size() == 2) return kit.make_node(Colon, first, Q_COLON, last);
  return kit.make_node(Colon3, first, Q_COLON, kit.copy_subtree(arguments[1]), Q_COLON, last);
}

template <class T>
auto DrangeLoops<T>::lower_parfor_body(const Tree& loop) const -> Tree {
  const auto call = [&](const char* function) { return kit.make_expr_stmt(kit.make_name_leaf(function)); };
  const Tree rethrow = kit.make_expr_stmt(kit.make_call_by_name("rethrow", kit.make_name_leaf("lasterror")));
  const Tree handler = kit.make_node(Catch, keyword(Q_CATCH), kit.make_node(Stmts, call("parforend"), Q_EOL, rethrow));
  const Tree body = kit.make_node(Stmts, kit.make_node(NonExprStmt, loop));
  const Tree guarded = kit.make_node(TryStmt, keyword(Q_TRY), body, handler, keyword(Q_END));
  return kit.make_node(Stmts, call("parforstart"), guarded, call("parforend"));
}

template class DrangeLoops<char>;
template class DrangeLoops<char16_t>;

}  // namespace q_parser_ns
