// Reading a checked declaration into the record that the generators work from.
#pragma once

#include <algorithm>

#include "lowering/attributes.h"
#include "parser/property_records.h"

namespace q_parser_ns {

// ":" stands for any length.
constexpr bool is_any_length(const auto& dimension) { return spells(dimension, ":"); }

template <class T>
void parse_size_spec(property_type_record<T>& record, const TreeOf<T>& dimensions) {
  for (const TreeOf<T>& dimension : dimensions.items()) {
    std::basic_string_view<T> text = text_of(dimension);
    while (text.size() > 1 && text.front() == '0') text.remove_prefix(1);
    record.dims.emplace_back(text);
  }
  const auto is_open = [](const auto& dimension) { return is_any_length(dimension) || spells(dimension, "0"); };
  const auto is_one = [](const auto& dimension) { return spells(dimension, "1"); };
  if (!record.has_size() || std::ranges::any_of(record.dims, is_open)) {
    record.size_flags = record.open_size;
  } else if (std::ranges::all_of(record.dims, is_one)) {
    record.size_flags = record.scalar_size;
  }
}

template <class T>
void collect_validators(property_type_record<T>& record, const TreeOf<T>& validators) {
  for (const TreeOf<T>& validator : validators.items()) {
    if (validator.is(Subsref)) {
      const auto arguments = validator[2].items();
      record.validators.push_back({validator[0], {arguments.begin(), arguments.end()}});
    } else {
      record.validators.push_back({validator, {}});
    }
  }
}

// `declaration` is [name, dimensions, class, validators].
template <class T>
property_type_record<T> collect_property_type(const TreeOf<T>& declaration, bool has_default) {
  property_type_record<T> record;
  record.name_node = &declaration[0];
  record.name = text_of(declaration[0]);
  record.class_name = text_of(declaration[2]);
  record.has_default = has_default;
  parse_size_spec(record, declaration[1]);
  collect_validators(record, declaration[3]);
  return record;
}

// The parser keeps a copy of each record, for the generators that run once the class has been read.
template <class T>
property_type_record<T> copy_property_type_record(const property_type_record<T>& record) {
  return record;
}

template <class T>
void apply_property_attributes(const Attributes<T>& attributes, property_type_record<T>& record) {
  for (const Attribute<T>& attribute : attributes) {
    if (!spells(std::basic_string_view<T>(attribute.name), "Abstract")) continue;
    record.attributes = spells(attribute.value, "true") ? std::uint32_t{record.abstract} : 0;
  }
}

}  // namespace q_parser_ns
