// What the parser keeps of typed properties while their class is lowered.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "parser/tree/values.h"

namespace q_parser_ns {

template <class T>
class QPARSER_T;

// `name`, or `name(args)`. The trees are shared with the declaration.
template <class T>
struct validator_spec {
  TreeOf<T> name;
  std::vector<TreeOf<T>> args;
};

// name (dims) class_name {validators} = default
template <class T>
struct property_type_record {
  enum SizeFlag : std::uint32_t {
    open_size = 1,    // no size, or one with a ":" or "0"
    scalar_size = 2,  // every dimension is "1"
  };
  enum Attribute : std::uint32_t { abstract = 1 };

  bool has_class() const { return !class_name.empty(); }
  bool has_size() const { return !dims.empty(); }
  bool has_validators() const { return !validators.empty(); }
  bool is_open() const { return (size_flags & open_size) != 0; }
  bool is_scalar() const { return (size_flags & scalar_size) != 0; }
  bool is_abstract() const { return (attributes & abstract) != 0; }

  const TreeOf<T>* name_node = nullptr;  // in the arena
  std::uint32_t size_flags = 0;
  std::uint32_t attributes = 0;
  bool has_default = false;
  std::basic_string<T> name;
  std::basic_string<T> class_name;
  std::vector<std::basic_string<T>> dims;  // ":" or digits without leading zeros
  std::vector<validator_spec<T>> validators;
};

// Through this the code generators reach the arena and the class that is being lowered.
template <class T>
struct codegen_context {
  QPARSER_T<T>* parser;
};

}  // namespace q_parser_ns
