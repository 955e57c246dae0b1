#include "lowering/constructor.h"

#include <utility>

#include "lowering/signature.h"
#include "lowering/superclass_index.h"
#include "parser/tree/walk.h"

namespace q_parser_ns {
namespace {

template <class T>
bool is_return(const TreeOf<T>& value) {
  return value.is(NonExprStmt) && value[0].is(Q_RETURN);
}

}  // namespace

template <class T>
void ConstructorLowering<T>::lower_constructor() {
  if (construction.takes_object_as_input()) {
    lower_with_input_object();
  } else {
    lower_with_instance();
  }
  body = kit.flatten_list(body);
}

template <class T>
void ConstructorLowering<T>::lower_with_instance() {
  insert_constructor_done();
  const Tree instance = construction.make_instance_assign(parser.generated_position, object_placeholder);
  body = kit.make_stmts(instance, body, construction.make_constructor_done_stmt());
  if (parser.superclass_count() > 0) {
    slot = &body[1];
    thread_explicit_calls(1);
    add_implicit_calls();
  }
  if (!constructs_superclass) construction.assign_to_output_object(instance);
}

template <class T>
void ConstructorLowering<T>::lower_with_input_object() {
  thread_explicit_calls(split_argument_blocks());
  add_implicit_calls();
  if (constructs_superclass) return add_first_input(object_placeholder);
  *slot = kit.make_node(Stmts, construction.make_constructor_done_call(parser.constructor_output_name, 0), *slot);
  add_first_input(parser.constructor_output_name);
}

// Before every `return`.
template <class T>
void ConstructorLowering<T>::insert_constructor_done() const {
  walk_tree(body, [&](Tree& value) {
    if (!is_return(value)) return Walk::Descend;
    value = kit.make_stmts(construction.make_constructor_done_stmt(), Q_EOL, value);
    return Walk::Skip;
  });
}

// Puts the slot behind the leading arguments blocks, and returns the index of what follows them.
template <class T>
std::size_t ConstructorLowering<T>::split_argument_blocks() {
  std::size_t first = 0;
  for (std::size_t i = 0; i < body.size() && (!body[i].is_node() || body[i].is(ArgBlock)); ++i) {
    if (body[i].is(ArgBlock)) first = i + 1;
  }
  if (body.size() == 0) {
    slot = &body;
  } else if (first < body.size()) {
    slot = &body[first];
  } else {
    Tree& last_block = body.items().back();
    last_block = kit.on_own_line(last_block);
    slot = &last_block[1];
  }
  return first;
}

// The calls must be statements of the body itself, and come before the object is used or the function may return.
template <class T>
void ConstructorLowering<T>::thread_explicit_calls(std::size_t first) {
  const SuperclassIndex<T> superclasses(parser);
  bool is_too_late = false;
  for (Tree& statement : body.items().subspan(first)) {
    if (is_too_late) {
      if (const Tree* late = search_superclass_construct_call(statement)) refuse<legacy::q_super_ctor_late>(*late);
    } else if (const Tree* name = find_superclass_construct_call(statement)) {
      const std::size_t superclass = superclasses.find(superclass_named_by(*name));
      if (superclass == called.size()) refuse<legacy::q_super_ctor_bad>(*name);
      if (called[superclass]) refuse<legacy::q_super_ctor_dup>(*name);
      called[superclass] = constructs_superclass = true;
      apply_output_placeholder(statement);
      slot = &statement;
    } else if (const Tree* nested = search_superclass_construct_call(statement)) {
      refuse<legacy::q_super_ctor_not_top>(*nested);
    } else {
      is_too_late = mentions_object(statement, true);
      if (is_too_late && !constructs_superclass && construction.takes_object_as_input()) slot = &statement;
    }
  }
  if (constructs_superclass) construction.assign_to_output_object(*slot);
}

// Each goes before the previous one, so they end up in the order of the class's head.
template <class T>
void ConstructorLowering<T>::add_implicit_calls() {
  for (std::size_t i = 0; i < called.size(); ++i) {
    if (called[i] || !parser.superclass_flags[i]) continue;
    const Tree call =
        construction.make_implicit_superclass_construct(object_placeholder, false, 0, parser.superclass_tokens[i]);
    if (!std::exchange(constructs_superclass, true)) construction.assign_to_output_object(call);
    *slot = kit.make_node(Stmts, call, *slot);
  }
}

// `call(obj, ...)` and `obj = call(obj, ...)` become `%O = call(%O, ...);`
template <class T>
void ConstructorLowering<T>::apply_output_placeholder(const Tree& statement) const {
  Tree& expression = statement[0];
  if (!expression.is(Assign)) expression = kit.make_node(Assign, expression[2][0], Q_EQ, expression);
  Tree& target = expression[0];
  Tree& first_argument = expression[2][2][0];
  target = kit.with_text(target, object_placeholder);
  first_argument = kit.with_text(first_argument, object_placeholder);
  statement[1].token.id = Q_SEMI;
}

// An input that has that name already gets out of its way.
template <class T>
void ConstructorLowering<T>::add_first_input(const Text<T>& name) const {
  Tree& inputs = (*parser.constructor_node)[function_child::inputs];
  std::vector<Tree> names{kit.make_name_leaf(name)};
  for (const Tree& input : input_names(inputs)) {
    names.push_back(text_of(input) == name.str() ? kit.with_text(input, Text<T>("%in") + name) : input);
  }
  if (inputs.is(FcnInputs)) {
    inputs[1] = kit.make_node(IdList, names);
  } else {
    inputs = kit.make_fcn_inputs(names);
  }
}

// If the statement calls a superclass constructor, the leaf that names the superclass; else null.
template <class T>
auto ConstructorLowering<T>::find_superclass_construct_call(const Tree& statement) const -> const Tree* {
  if (!statement.is(ExprStmt)) return nullptr;
  const Tree& call = statement[0].is(Assign) && is_object(statement[0][0]) ? statement[0][2] : statement[0];
  if (!call.is(Subsref) || !call[0].is(Q_ID) || call[2].size() == 0 || !is_object(call[2][0])) return nullptr;

  std::span<const Tree> arguments = call[2].items().subspan(1);
  const Tree* name = &call[0];
  if (construction.takes_object_as_input()) {
    if (!begins_with(text_of(*name), constructor_call_prefix)) return nullptr;
  } else {
    // Only lowered code calls the implicit one, but P-code can hold either name.
    const bool constructs = is_name(*name, explicit_construct_function) || is_name(*name, implicit_construct_function);
    if (!constructs || arguments.empty() || arguments[0].is_node()) return nullptr;
    name = &arguments[0];
    arguments = arguments.subspan(1);
  }
  for (const Tree& argument : arguments) {
    if (mentions_object(argument, false)) refuse<legacy::q_super_ctor_late>(*name);
  }
  return name;
}

// The same for the first such statement at any depth.
template <class T>
auto ConstructorLowering<T>::search_superclass_construct_call(const Tree& tree) const -> const Tree* {
  const Tree* name = nullptr;
  walk_tree(tree, [&](const Tree& value) {
    name = find_superclass_construct_call(value);
    return name ? Walk::Stop : Walk::Descend;
  });
  return name;
}

template <class T>
bool ConstructorLowering<T>::is_object(const Tree& value) const {
  return value.is(Q_ID) && value.token.text == parser.constructor_output_name;
}

template <class T>
bool ConstructorLowering<T>::mentions_object(const Tree& tree, bool also_return) const {
  return any_in_tree(tree, [&](const Tree& value) { return is_object(value) || (also_return && is_return(value)); });
}

template <class T>
std::basic_string_view<T> ConstructorLowering<T>::superclass_named_by(const Tree& called_name) const {
  return text_of(called_name).substr(construction.takes_object_as_input() ? constructor_call_prefix.size() : 0);
}

// The message names the superclass without the "#" that a called name may begin with, whatever the scheme.
template <class T>
template <class Msg>
void ConstructorLowering<T>::refuse(const Tree& called_name) const {
  std::basic_string_view<T> superclass = text_of(called_name);
  if (begins_with(superclass, constructor_call_prefix)) superclass.remove_prefix(constructor_call_prefix.size());
  parser.template raise_error<Msg>(called_name.token.position, superclass);
}

template class ConstructorLowering<char>;
template class ConstructorLowering<char16_t>;

}  // namespace q_parser_ns
