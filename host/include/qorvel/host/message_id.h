// A message of the catalogue, named by component and key.
#pragma once

#include <boost/variant/variant.hpp>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

/// What fills one placeholder of a message: a number, a narrow text or a UTF-16 text. Boost's variant, since messages
/// are copied when they are raised, and it stays whole when a copy of a text runs out of memory.
using message_argument = boost::variant<std::int64_t, std::string, std::u16string>;

namespace resource_core {

/// Names an entry of the catalogue and carries its arguments. A plain value.
struct BaseMsgID {
  /// A message with `count` arguments, each of them the number 0.
  BaseMsgID(std::string component_name, std::string key_name, unsigned count)
      : args(count), component(std::move(component_name)), key(std::move(key_name)) {}

  std::vector<message_argument> args;
  std::string component;
  std::string key;
};

}  // namespace resource_core
