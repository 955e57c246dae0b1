// Lowering the constructor that a class defines. construction.h shows the result.
#pragma once

#include <vector>

#include "lowering/code_kit.h"
#include "lowering/construction.h"
#include "parser/qparser.h"

namespace q_parser_ns {

// Rewrites `constructor_node` in place. Its calls of superclass constructors must have been lowered to plain calls.
template <class T>
class ConstructorLowering {
 public:
  using Tree = TreeOf<T>;

  explicit ConstructorLowering(QPARSER_T<T>& owner)
      : parser(owner),
        kit(owner.trees),
        construction(owner),
        body((*owner.constructor_node)[function_child::body]),
        called(owner.superclass_count()) {}

  void lower_constructor();

 private:
  void lower_with_instance();
  void lower_with_input_object();

  void insert_constructor_done() const;
  std::size_t split_argument_blocks();
  void thread_explicit_calls(std::size_t first);
  void add_implicit_calls();
  void apply_output_placeholder(const Tree& statement) const;
  void add_first_input(const Text<T>& name) const;

  const Tree* find_superclass_construct_call(const Tree& statement) const;
  const Tree* search_superclass_construct_call(const Tree& tree) const;
  bool is_object(const Tree& value) const;
  bool mentions_object(const Tree& tree, bool also_return) const;
  std::basic_string_view<T> superclass_named_by(const Tree& called_name) const;
  template <class Msg>
  [[noreturn]] void refuse(const Tree& called_name) const;

  QPARSER_T<T>& parser;
  CodeKit<T> kit;
  Construction<T> construction;
  Tree& body;
  std::vector<bool> called;  // for each superclass, whether the body calls its constructor
  Tree* slot = nullptr;      // the implicit constructions go before this statement
  bool constructs_superclass = false;
};

}  // namespace q_parser_ns
