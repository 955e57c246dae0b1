// The functions that are generated for the typed properties of a class. For the property x of pkg.Cls:
//
//   %pkg.Cls.init.x              makes its first value, from the default that was written or else from its type
//   %pkg.Cls.type.x              describes its declaration
//   %pkg.Cls.validate.x          converts and checks a value that is assigned
//   %pkg.Cls.datatypeDefault.x   makes a value from its type although a default was written
#pragma once

#include "lowering/code_kit.h"
#include "lowering/properties/job.h"

namespace q_parser_ns {

template <class T>
class PropertyFunctions {
 public:
  using Tree = TreeOf<T>;

  PropertyFunctions(const codegen_context<T>& context, FunctionList<T>& functions)
      : ctx(context), kit(context.parser->trees), out(functions) {}

  // Appends the class-link function, and then each of the four kinds in the order of the properties' names.
  void gen_all_functions() const;

 private:
  using Job = property_codegen_job<T>;

  void gen_class_link_function() const;
  void gen_all_init_functions() const { for_each_property(&PropertyFunctions::gen_init_function); }
  void gen_all_type_functions() const { for_each_property(&PropertyFunctions::gen_type_function); }
  void gen_all_validate_functions() const { for_each_property(&PropertyFunctions::gen_validate_function); }
  void gen_all_datatype_default_functions() const {
    for_each_property(&PropertyFunctions::gen_datatype_default_function);
  }
  void for_each_property(void (PropertyFunctions::*generate)(const Job&) const) const;

  void gen_init_function(const Job& job) const;
  void gen_type_function(const Job& job) const;
  void gen_validate_function(const Job& job) const;
  void gen_datatype_default_function(const Job& job) const;

  Tree gen_init_nargin(const Job& job) const;
  Tree from_explicit_default(const Job& job) const;
  Tree from_implicit_default(const Job& job) const;
  Tree gen_type_struct(const Job& job) const;

  Text<T> generated_function_name(const Job& job, std::string_view prefix) const;
  void append(std::string_view output, const Text<T>& name, const Tree& body) const;

  const codegen_context<T>& ctx;
  CodeKit<T> kit;
  FunctionList<T>& out;
};

}  // namespace q_parser_ns
