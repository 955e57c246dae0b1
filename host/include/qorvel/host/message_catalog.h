// The texts of messages.
#pragma once

#include <string>

#include "qorvel/host/export.h"
#include "qorvel/host/message_id.h"

namespace kv::i18n {

/// The language of messages. The stand-in speaks English only.
struct TkLocale {
  /// The locale of the process.
  static TkLocale global() { return {}; }
};

/// Holds a text for every message.
struct QORVEL_HOST_API MessageCatalog {
  /// The text of `message` with its arguments filled in; its identifier if the catalogue has no such entry.
  static std::u16string get_message(const resource_core::BaseMsgID& message, const TkLocale& locale);
};

}  // namespace kv::i18n
