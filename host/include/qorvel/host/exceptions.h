// The host's exception family, and raising a message through it.
#pragma once

#include <exception>
#include <string>
#include <utility>

#include "qorvel/host/export.h"
#include "qorvel/host/message_id.h"

namespace foundation::core::except {

/// An error meant for the user. Catch this to catch any diagnostic.
class QORVEL_HOST_API IUserException {
 public:
  virtual ~IUserException();
  /// The identifier, such as "QORVEL:q_missing_end".
  virtual std::string GetID() const = 0;
  /// The text to show.
  virtual std::u16string GetUnicodeMessageTxt() const = 0;
};

/// An error whose text comes from the message catalogue.
class QORVEL_HOST_API IMsgIDException : public IUserException {
 public:
  /// The identifier under which `message` is raised.
  static std::string get_error_id(const resource_core::BaseMsgID& message);
  /// The identifier that a text stands for: that text.
  static std::string get_error_id(const std::string& identifier);

  std::string GetID() const override;
  std::u16string GetUnicodeMessageTxt() const override;

 protected:
  IMsgIDException(const resource_core::BaseMsgID& message, std::string identifier);
  const char* narrow_text() const noexcept { return text.c_str(); }

 private:
  std::string id;
  std::string text;
};

/// The exception of one message class. `what()` gives its text in UTF-8.
template <class Msg, class Base = std::exception, class = void>
class Exception : public Base, public IMsgIDException {
 public:
  Exception(const Msg& raised, std::string identifier)
      : IMsgIDException(raised, std::move(identifier)), message(raised) {}
  const char* what() const noexcept override { return narrow_text(); }

  Msg message;
};

}  // namespace foundation::core::except

namespace matrix::detail {

/// Shows an error to the host's error machinery before it is thrown. The stand-in has none, and returns.
QORVEL_HOST_API void do_legacy_qx_error(const foundation::core::except::IUserException& error);

}  // namespace matrix::detail

/// Raises `message` under an identifier of the caller's choice.
template <class Msg>
[[noreturn]] void qxErrMsgId(const std::string& identifier, const Msg& message) {
  namespace except = foundation::core::except;
  except::Exception<Msg, std::exception, void> error(message, except::IMsgIDException::get_error_id(identifier));
  matrix::detail::do_legacy_qx_error(error);
  throw std::move(error);
}

/// Raises `message` under its own identifier.
template <class Msg>
[[noreturn]] void qxErrMsgId(const Msg& message) {
  qxErrMsgId<Msg>(foundation::core::except::IMsgIDException::get_error_id(message), message);
}

namespace QORVEL::legacy_two_part {
struct nomem;
}

/// Raises "QORVEL:nomem".
[[noreturn]] QORVEL_HOST_API void qxErrMsgId(const QORVEL::legacy_two_part::nomem& message);
