// The lists of arguments that messages have.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "qorvel/host/message_id.h"

namespace q_parser_ns::message_shape {

template <class... Arguments>
struct with : resource_core::BaseMsgID {
  with(const char* component_name, const char* key_name, Arguments... arguments)
      : BaseMsgID(component_name, key_name, sizeof...(Arguments)) {
    [[maybe_unused]] auto entry = args.begin();
    ((*entry++ = std::move(arguments)), ...);
  }
};

using Location = std::u16string;

using bare = with<>;
using located = with<Location>;
using detailed = with<Location, std::string>;
using one_text = with<std::string>;
using file_and_text = with<std::u16string, std::string>;
using cut_name = with<Location, std::string, std::int64_t, std::string>;  // full name, limit, cut name

}  // namespace q_parser_ns::message_shape
