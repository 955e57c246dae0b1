// The constructs whose trees differ from the shape in which the grammar reads them.
#pragma once

#include "parser/qparser.h"

namespace q_parser_ns {

// The most code units that a name made of several names may have.
inline constexpr std::size_t max_joined_name_length = 1026;

template <class T>
class RuleRewrites {
 public:
  using Tree = TreeOf<T>;

  explicit RuleRewrites(QPARSER_T<T>& owner) : parser(owner), trees(owner.trees) {}

  // a:b, or a:b:c when the left side is already a range.
  Tree make_range(const Tree& left, const Tree& colon, const Tree& right) const;
  // a^-b^c is read as a^(-(b^c)) and means (a^(-b))^c.
  Tree reassociate_unary_power(Tree power) const;

  // a.b.c as one leaf. Raises if it is too long.
  Tree join_dotted_name(const Tree& name) const;

  // `word arguments`: a CommandDual, or in mask-display mode perhaps the call `word('arguments')`.
  Tree make_command(const Tree& word, const Tree& arguments, const Tree& separator) const;

  // Moves the name of a function out of the node of its outputs, where the grammar reads it.
  static Tree take_function_name(Tree& outputs);
  // `nests`, if not null, holds the nested functions and the statements between them.
  Tree make_closed_function(const Tree* nests, const Tree& function, const Tree& end) const;

  // Makes a leaf a string. For a node, says whether it is an array of some kind.
  static bool string_leaf_or_array(Tree& value);

 private:
  static std::basic_string<T> dotted_name_text(const Tree& name);
  static bool is_mask_display_command(const Tree& word);
  static Tree make_command_args(const Tree& arguments);
  static bool is_array_body_node(const Tree& value);

  QPARSER_T<T>& parser;
  const TreeBuilder<T>& trees;
};

}  // namespace q_parser_ns
