// Finding a superclass of the current class by its name.
#pragma once

#include <string_view>
#include <unordered_map>

#include "parser/qparser.h"

namespace q_parser_ns {

template <class T>
class SuperclassIndex {
 public:
  explicit SuperclassIndex(const QPARSER_T<T>& parser) : count(parser.superclass_count()) {
    for (std::size_t i = 0; i < count; ++i) indexes.emplace(text_of(parser.superclass_tokens[i]), i);
  }

  // The first entry of `superclass_tokens` with that name; `superclass_count` if there is none.
  std::size_t find(std::basic_string_view<T> name) const {
    const auto found = indexes.find(name);
    return found == indexes.end() ? count : found->second;
  }

 private:
  std::size_t count;
  std::unordered_map<std::basic_string_view<T>, std::size_t> indexes;
};

}  // namespace q_parser_ns
