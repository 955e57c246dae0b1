#include "diagnostics/messages.h"

namespace q_parser_ns {

std::string message_identifier(const resource_core::BaseMsgID& message) {
  const std::string prefix = message.component == "QORVEL:legacy_two_part" ? "QORVEL" : message.component;
  return prefix + ':' + message.key;
}

}  // namespace q_parser_ns
