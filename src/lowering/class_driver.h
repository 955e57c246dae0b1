// Lowering a class from start to end: the class system is told of it, and it becomes a list of functions.
#pragma once

#include "lowering/class_system.h"
#include "lowering/code_kit.h"
#include "parser/qparser.h"

namespace q_parser_ns {

template <class T>
class ClassDriver {
 public:
  using Tree = TreeOf<T>;

  explicit ClassDriver(QPARSER_T<T>& owner) : parser(owner), host(owner) {}

  void record_superclass_list(const Tree& superclasses) const;
  // A class in the wrong place is opened and closed, but leaves an error pending and has no functions. When an error
  // is raised, the class is not closed.
  Tree make_class(const Tree& head, const Tree& sections) const;

 private:
  bool check_class_file_location() const;
  void open_class() const;
  void register_superclasses() const;
  void generate_class_functions(FunctionList<T>& out) const;
  void generate_constructors(FunctionList<T>& out) const;

  QPARSER_T<T>& parser;
  ClassSystem<T> host;
};

}  // namespace q_parser_ns
