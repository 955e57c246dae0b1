#include "qorvel/host/exceptions.h"

#include "host_error.h"
#include "qorvel/host/encodings.h"
#include "qorvel/host/message_catalog.h"

namespace foundation::core::except {

IUserException::~IUserException() = default;

IMsgIDException::IMsgIDException(const resource_core::BaseMsgID& message, std::string identifier)
    : id(std::move(identifier)),
      text(kv::i18n::ustring_to_utf8(kv::i18n::MessageCatalog::get_message(message, kv::i18n::TkLocale::global()))) {}

std::string IMsgIDException::get_error_id(const resource_core::BaseMsgID& message) {
  if (message.component == "QORVEL:legacy_two_part") return "QORVEL:" + message.key;
  return message.component + ':' + message.key;
}

std::string IMsgIDException::get_error_id(const std::string& identifier) { return identifier; }

std::string IMsgIDException::GetID() const { return id; }

std::u16string IMsgIDException::GetUnicodeMessageTxt() const { return kv::i18n::to_ustring(text); }

}  // namespace foundation::core::except

void matrix::detail::do_legacy_qx_error(const foundation::core::except::IUserException&) {}

void qxErrMsgId(const QORVEL::legacy_two_part::nomem&) { raise_host_error("nomem"); }
