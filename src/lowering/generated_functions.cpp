#include "lowering/generated_functions.h"

#include <algorithm>
#include <array>
#include <vector>

#include "lowering/signature.h"

namespace q_parser_ns {
namespace {

constexpr std::string_view object_name = "obj";
constexpr std::string_view dummy_name = "dummy____";

}  // namespace

template <class T>
auto GeneratedFunctions<T>::make_default_constructor(const Text<T>& name) const -> std::pair<Tree, bool> {
  parser.constructor_output_name = kit.intern(object_name);
  if (!construction.takes_object_as_input()) return {make_constructor(name, {}, default_body_with_instance()), false};

  // The flags run from the last superclass of the head to the first.
  const auto& accepted = parser.superclass_flags;
  const auto last = static_cast<std::size_t>(std::ranges::find(accepted, 1) - accepted.begin());
  const bool has_varargin = inherits_superclass_constructor();
  std::vector<Tree> inputs{kit.make_name_leaf(last < accepted.size() ? object_placeholder : object_name)};
  if (has_varargin) inputs.push_back(kit.make_name_leaf(all_inputs_name));
  return {make_constructor(name, inputs, default_body_with_input_object(last, has_varargin)), has_varargin};
}

// Whether the inputs are passed on to the superclass that is listed first.
template <class T>
bool GeneratedFunctions<T>::inherits_superclass_constructor() const {
  return parser.is_on(Option::QcosInheritedConstructors) && parser.superclass_count() > 0 &&
         parser.superclass_flags.back();
}

// This scheme constructs every superclass, accepted or not.
template <class T>
auto GeneratedFunctions<T>::default_body_with_instance() const -> Tree {
  const std::size_t position = parser.class_name_position;
  std::vector<Tree> body{construction.make_instance_assign(position, object_name)};
  for (std::size_t i = parser.superclass_count(); i-- > 0;) {
    body.push_back(
        construction.make_implicit_superclass_construct(object_name, false, position, parser.superclass_tokens[i]));
  }
  return kit.make_stmts(kit.make_node(Stmts, body), Q_EOL, construction.make_constructor_done_stmt());
}

// `last` is the entry of the accepted superclass that is listed last, or `superclass_count` if none is accepted.
template <class T>
auto GeneratedFunctions<T>::default_body_with_input_object(std::size_t last, bool has_varargin) const -> Tree {
  const std::size_t count = parser.superclass_count();
  const std::size_t position = parser.class_name_position;
  if (last == count) return kit.make_stmts(Q_EOL, construction.make_constructor_done_call(object_name, position));

  const auto construct = [&](std::size_t i) {
    return construction.make_implicit_superclass_construct(object_placeholder, has_varargin && i == count - 1, position,
                                                           parser.superclass_tokens[i]);
  };
  std::vector<Tree> earlier;
  for (std::size_t i = count - 1; i > last; --i) {
    if (parser.superclass_flags[i]) earlier.push_back(construct(i));
  }
  const Tree final_call = construct(last);
  construction.assign_to_output_object(final_call);
  return kit.make_stmts(kit.make_node(Stmts, earlier), Q_EOL, final_call);
}

template <class T>
auto GeneratedFunctions<T>::make_generated_constructor(const Text<T>& name, bool with_varargin) const -> Tree {
  std::vector<Tree> inputs;
  if (with_varargin) inputs.push_back(kit.make_name_leaf(all_inputs_name));
  return make_constructor(name, inputs, kit.make_node(Stmts));
}

template <class T>
auto GeneratedFunctions<T>::make_from_top_level_constructor(const Text<T>& name, const Tree& constructor) const
    -> Tree {
  return make_constructor(name, input_names(constructor[function_child::inputs]), kit.make_node(Stmts));
}

template <class T>
auto GeneratedFunctions<T>::make_constructor(const Text<T>& name, std::span<const Tree> inputs, const Tree& body) const
    -> Tree {
  return kit.make_fcn_def(kit.make_fcn_output(object_name), name, kit.make_fcn_inputs(inputs), body);
}

template <class T>
auto GeneratedFunctions<T>::make_forwarding_function() const -> Tree {
  const Tree outputs =
      kit.make_node(FcnManyOutputs, Q_LSB, kit.make_node(IdList, kit.make_name_leaf("varargout")), Q_RSB, Q_EQ);
  const Tree inputs = kit.make_fcn_inputs(std::array{kit.make_name_leaf(all_inputs_name)});
  return kit.make_node(NonExprStmt, kit.make_closed_fcn_def(outputs, dummy_name, inputs, kit.make_node(Stmts)));
}

template <class T>
auto GeneratedFunctions<T>::prepend_dummy_function(const Tree& functions) const -> Tree {
  return parser.lowers() ? kit.make_stmts(make_dummy_function(), functions) : functions;
}

template <class T>
auto GeneratedFunctions<T>::make_dummy_function() const -> Tree {
  const Tree definition =
      kit.make_closed_fcn_def(kit.make_node(FcnNoOutputs), dummy_name, kit.make_fcn_inputs({}), kit.make_node(Stmts));
  return kit.make_node(NonExprStmt, definition);
}

template class GeneratedFunctions<char>;
template class GeneratedFunctions<char16_t>;

}  // namespace q_parser_ns
