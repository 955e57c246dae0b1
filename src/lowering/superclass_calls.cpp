#include "lowering/superclass_calls.h"

#include "lowering/class_system.h"
#include "lowering/construction.h"
#include "parser/rewrites.h"
#include "parser/tree/walk.h"

namespace q_parser_ns {
namespace {

constexpr std::string_view evaluate_function = "_feval";
constexpr std::string_view method_call_prefix = "##";

// In `object.method@Superclass`, the method; else all of the left side.
template <class T>
const TreeOf<T>& method_of(const TreeOf<T>& left) {
  return left.is(Dot) ? left[2] : left;
}

// A lowered call that has a position has given one to all its leaves. Passing over it keeps a@B().c@D()... linear.
template <class T>
bool is_stamped_call(const TreeOf<T>& value) {
  if (!value.is(Subsref) || !value[0].is(Q_ID) || value[1].token.position == 0) return false;
  return is_name(value[0], evaluate_function) || begins_with(text_of(value[0]), method_call_prefix);
}

}  // namespace

template <class T>
auto SuperclassCalls<T>::reduce_at_expression(const Tree& left, const Tree& superclass, const Tree* arguments) const
    -> Tree {
  if (!parser.class_name_text && parser.lowers()) return lower_superclass_call(left, superclass, arguments);
  return arguments ? trees.make_node(At, left, superclass, *arguments) : trees.make_node(At, left, superclass);
}

template <class T>
void SuperclassCalls<T>::lower_superclass_construct_calls(Tree& body) const {
  const bool in_constructor = parser.method_name == parser.class_name_text;
  walk_tree(body, [&](Tree& value) {
    if (!value.is(At)) return Walk::Descend;
    if (value[0].is(Q_AT)) return Walk::Skip;  // the function handle @name
    const Tree* arguments = optional_child(value, 2);
    value = in_constructor ? lower_call_in_constructor(value[0], value[1], arguments)
                           : lower_call_in_method(value[0], value[1], arguments);
    return Walk::Skip;
  });
}

template <class T>
auto SuperclassCalls<T>::lower_call_in_method(const Tree& left, const Tree& superclass, const Tree* arguments) const
    -> Tree {
  const Tree& method = method_of(left);
  if (method.is_node() || method.token.text != parser.method_name) {
    parser.template raise_error<legacy::q_not_current_method>(last_token_position(method));
  }
  return lower_superclass_call(left, superclass, arguments);
}

// #Superclass(obj, arguments), or _qcos_superclass_construct(obj, 'Superclass', arguments)
template <class T>
auto SuperclassCalls<T>::lower_call_in_constructor(const Tree& object, const Tree& superclass,
                                                   const Tree* arguments) const -> Tree {
  if (object.is_node() || object.token.text != parser.constructor_output_name) {
    parser.template raise_error<legacy::q_not_output_name>(last_token_position(object));
  }
  Tree call =
      parser.is_on(Option::QcosConstructorOptimization)
          ? trees.make_call(Text<T>(constructor_call_prefix) + text_of(superclass), superclass.token.position,
                            followed_by(trees.make_node(ExprList, object), arguments))
          : trees.make_call(explicit_construct_function, 0,
                            followed_by(trees.make_node(ExprList, object, with_id(superclass, Q_STRING)), arguments));
  stamp_positions(call, object.token.position);
  return call;
}

template <class T>
auto SuperclassCalls<T>::lower_superclass_call(const Tree& left, const Tree& superclass, const Tree* arguments) const
    -> Tree {
  Tree method = method_of(left);
  if (!RuleRewrites<T>::string_leaf_or_array(method)) {
    ClassSystem<T>(parser).raise_class_error(component_QORVEL::catalog_class::key_InvalidIdBeforeAt(),
                                             last_token_position(method));
  }
  const Tree all_arguments =
      followed_by(left.is(Dot) ? trees.make_node(ExprList, left[0]) : trees.make_node(ExprList), arguments);
  Tree call = parser.is_on(Option::QcosSuperclassMethodCallOptimization)
                  ? make_superclass_method_call(method, superclass, all_arguments)
                  : make_parent_function_call(method, with_id(superclass, Q_STRING), all_arguments);
  stamp_positions(call, method.token.position, is_stamped_call<T>);
  return call;
}

// ##method#Superclass(arguments)
template <class T>
auto SuperclassCalls<T>::make_superclass_method_call(const Tree& method, const Tree& superclass,
                                                     const Tree& arguments) const -> Tree {
  const Text<T> name = Text<T>(method_call_prefix) + text_of(method) + "#" + text_of(superclass);
  if (name.str().size() > max_joined_name_length) {
    parser.template raise_error<legacy::q_complicated_parse>(method.token.position);
  }
  return trees.make_call(name, method.token.position, arguments);
}

// _feval(_qcos_parent_function('method', 'Superclass'), arguments)
template <class T>
auto SuperclassCalls<T>::make_parent_function_call(const Tree& method, const Tree& superclass,
                                                   const Tree& arguments) const -> Tree {
  const Tree function = trees.make_call("_qcos_parent_function", 0, trees.tree_cat(method, superclass));
  return trees.make_call(evaluate_function, 0, trees.make_node(ExprList, function, arguments));
}

template class SuperclassCalls<char>;
template class SuperclassCalls<char16_t>;

}  // namespace q_parser_ns
