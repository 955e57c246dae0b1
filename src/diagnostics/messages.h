// One class for each message, except two keys of the class catalogue, which are plain messages; and the ways in which
// a message leaves the library: `qxErrMsgId`, with or without an identifier of its own, `qxWarningMsgId`, and
// `throw_message`.
#pragma once

#include <concepts>
#include <string>

#include "diagnostics/message_shapes.h"
#include "qorvel/host/exceptions.h"
#include "qorvel/host/warnings.h"

// NOLINTBEGIN(bugprone-macro-parentheses): the arguments are names
#define QORVEL_MESSAGE_CLASS(name, component_text, key_text, shape)                                 \
  struct name : q_parser_ns::message_shape::shape {                                                 \
    using Shape = q_parser_ns::message_shape::shape;                                                \
    template <class... Arguments>                                                                   \
    requires std::constructible_from<Shape, const char*, const char*, const Arguments&...>          \
    explicit name(const Arguments&... arguments) : Shape(component_text, key_text, arguments...) {} \
  };
#define QORVEL_MESSAGE(catalogue, key, shape)                  \
  namespace QORVEL::catalogue {                                \
  QORVEL_MESSAGE_CLASS(key, "QORVEL:" #catalogue, #key, shape) \
  }
#define QORVEL_CLASS_MESSAGE(key)                             \
  namespace component_QORVEL::catalog_class {                 \
  QORVEL_MESSAGE_CLASS(key_##key, "QORVEL:class", #key, bare) \
  }
#define QORVEL_CLASS_KEY(key)                                                                               \
  namespace component_QORVEL::catalog_class {                                                               \
  inline resource_core::BaseMsgID key_##key() { return resource_core::BaseMsgID("QORVEL:class", #key, 0); } \
  }
// NOLINTEND(bugprone-macro-parentheses)
#include "diagnostics/messages.def"
#undef QORVEL_MESSAGE_CLASS

namespace q_parser_ns {

namespace legacy = QORVEL::legacy_two_part;

// "component:key", except that the component "QORVEL:legacy_two_part" shows as "QORVEL".
std::string message_identifier(const resource_core::BaseMsgID& message);

// Throws a message without showing it to the host's error machinery first.
template <class Msg>
[[noreturn]] void throw_message(const Msg& message) {
  namespace except = foundation::core::except;
  throw except::Exception<Msg, std::exception, void>(message, except::IMsgIDException::get_error_id(message));
}

}  // namespace q_parser_ns
