// The errors that generated code catches, and what it raises in their place.
#pragma once

#include <algorithm>

#include "lowering/properties/error_handling.h"
#include "lowering/properties/error_ids.h"

namespace q_parser_ns {

// Every failed conversion becomes the same error.
template <class T>
error_id_map<T> uniform_id_map(const char* replacement_id, const TreeOf<T>& message) {
  error_id_map<T> map;
  std::ranges::transform(error_id::failed_conversions, map.begin(), [&](const char* caught_id) {
    return error_id_entry<T>{caught_id, replacement_id, message};
  });
  return map;
}

// The default that was written cannot be converted to the class.
template <class T>
error_id_map<T> init_class_id_map(const property_codegen_job<T>& job) {
  return uniform_id_map(error_id::unable_to_convert, job.about_class(error_id::initial_class_mismatch));
}

// A value that is assigned cannot. If that is just what the conversion says, the host words the detail.
template <class T>
error_id_map<T> set_class_id_map(const property_codegen_job<T>& job) {
  error_id_map<T> map = uniform_id_map(error_id::unable_to_convert, job.about_class(error_id::set_class_mismatch));
  map.front().message =
      job.kit.make_call_by_name("qorvel.lang.internal.getErrorMessageForTypedProperty", job.class_string());
  return map;
}

// The class makes no object from nothing.
template <class T>
error_id_map<T> default_object_id_map(const property_codegen_job<T>& job) {
  return uniform_id_map(error_id::default_value_required, job.about_class(error_id::no_default_object));
}

// The class makes no object at all.
template <class T>
error_id_entry<T> abstract_class_id_map(const property_codegen_job<T>& job) {
  return {error_id::abstract_class, error_id::default_value_required,
          job.kit.make_message_string(error_id::abstract_class_needs_default, job.class_string(),
                                      job.kit.make_string_literal(job.record.name))};
}

}  // namespace q_parser_ns
