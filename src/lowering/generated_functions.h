// The functions that the lowering adds to a file, other than those of properties.
#pragma once

#include <string_view>
#include <utility>

#include "lowering/code_kit.h"
#include "lowering/construction.h"
#include "parser/qparser.h"

namespace q_parser_ns {

// In the input-object scheme, programs call a constructor through a stub whose name ends in this.
inline constexpr std::string_view from_top_level_suffix = "%fromTopLevel";

template <class T>
class GeneratedFunctions {
 public:
  using Tree = TreeOf<T>;

  explicit GeneratedFunctions(QPARSER_T<T>& owner) : parser(owner), kit(owner.trees), construction(owner) {}

  // For a class that defines no constructor. Also says whether it takes `varargin`. Sets `constructor_output_name`.
  std::pair<Tree, bool> make_default_constructor(const Text<T>& name) const;
  // The stub of the default constructor: function obj = name(varargin) end
  Tree make_generated_constructor(const Text<T>& name, bool with_varargin) const;
  // The stub of a defined constructor, with the same inputs.
  Tree make_from_top_level_constructor(const Text<T>& name, const Tree& constructor) const;

  // function [varargout] = dummy____(varargin) end, the last function of every class.
  Tree make_forwarding_function() const;
  // Puts `function dummy____ end` before the local functions of a script.
  Tree prepend_dummy_function(const Tree& functions) const;

 private:
  bool inherits_superclass_constructor() const;
  Tree default_body_with_instance() const;
  Tree default_body_with_input_object(std::size_t last, bool has_varargin) const;
  Tree make_dummy_function() const;
  Tree make_constructor(const Text<T>& name, std::span<const Tree> inputs, const Tree& body) const;

  QPARSER_T<T>& parser;
  CodeKit<T> kit;
  Construction<T> construction;
};

}  // namespace q_parser_ns
