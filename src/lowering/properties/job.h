// What a generator is given: one typed property of the class being lowered.
#pragma once

#include <string_view>

#include "lowering/code_kit.h"
#include "parser/qparser.h"

namespace q_parser_ns {

// Every generated function is `function _out = name(_in)`.
inline constexpr std::string_view input_variable = "_in";
inline constexpr std::string_view output_variable = "_out";

inline constexpr std::string_view class_link_function = "%generateClassLink";

// A value of this class cannot be reshaped, expanded or made from nothing.
inline constexpr std::string_view function_handle_class = "function_handle";

// Cheap to copy.
template <class T>
struct property_codegen_job {
  using Tree = TreeOf<T>;

  property_codegen_job(const codegen_context<T>& context, const property_type_record<T>& property)
      : ctx(context), record(property), kit(context.parser->trees) {}

  Tree in() const { return kit.make_name_leaf(input_variable); }
  Tree out() const { return kit.make_name_leaf(output_variable); }
  // 'Class', the declared one.
  Tree class_string() const { return kit.make_string_literal(record.class_name); }
  // message('identifier', 'Class').getString
  Tree about_class(const char* identifier) const { return kit.make_message_string(identifier, class_string()); }
  bool is_function_handle() const { return spells(record.class_name, function_handle_class); }

  const codegen_context<T>& ctx;
  const property_type_record<T>& record;
  CodeKit<T> kit;
};

}  // namespace q_parser_ns
