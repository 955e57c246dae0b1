#include "qorvel/parser/default_values.h"
#include "text/text.h"

template <class S>
const std::set<S>& get_classes_with_default_scalar_value_zero() {
  static const std::set<S> classes = [] {
    std::set<S> names;
    for (const char* name : {"double", "single", "int8", "int16", "int32", "int64", "uint8", "uint16", "uint32",
                             "uint64", "logical", "char"}) {
      names.insert(q_parser_ns::Text<typename S::value_type>(name).str());
    }
    return names;
  }();
  return classes;
}

template const std::set<std::string>& get_classes_with_default_scalar_value_zero();
template const std::set<std::u16string>& get_classes_with_default_scalar_value_zero();
