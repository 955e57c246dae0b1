// The attributes of a class or of one of its blocks: (Name, ~Name, Name = value).
#pragma once

#include <string>
#include <vector>

#include "parser/tree/unparser.h"
#include "parser/tree/values.h"

namespace q_parser_ns {

template <class T>
struct Attribute {
  const T* name;
  std::basic_string<T> value;  // source text
  std::size_t position;
};

template <class T>
using Attributes = std::vector<Attribute<T>>;

// From the last to the first, which is the order in which they are applied: the first one written has the last word.
template <class T>
Attributes<T> read_attributes(const TreeOf<T>& pairs) {
  Attributes<T> attributes;
  for (std::size_t i = pairs.size(); i-- > 0;) {
    const TreeOf<T>& pair = pairs[i];
    const bool is_negated = pair[0].is(Q_NOT);
    const TreeOf<T>* value = optional_child(pair, 2);
    attributes.push_back({pair[is_negated ? 1 : 0].token.text,
                          value ? source_text(*value) : Text<T>(is_negated ? "false" : "true").str(),
                          last_token_position(pair)});
  }
  return attributes;
}

}  // namespace q_parser_ns
