// A diagnostic that waits in a parser until it is raised or described. The wrapper holds nothing but the class of its
// message; the parser keeps the position and the detail text.
#pragma once

#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "diagnostics/messages.h"
#include "qorvel/host/message_catalog.h"

namespace q_parser_ns {

class deferred_parse_error {
 public:
  [[noreturn]] virtual void raise(const std::u16string& location, const std::string& detail) const = 0;
  virtual const std::type_info& message_type() const = 0;
  // The text and the identifier.
  virtual std::pair<std::u16string, std::string> describe(const std::u16string& location,
                                                          const std::string& detail) const = 0;
  virtual ~deferred_parse_error() = default;
};

template <class Msg, class = void>
class parse_error final : public deferred_parse_error {
 public:
  [[noreturn]] void raise(const std::u16string& location, const std::string& detail) const override {
    qxErrMsgId<Msg>(build(location, detail));
  }

  const std::type_info& message_type() const override { return typeid(Msg); }

  std::pair<std::u16string, std::string> describe(const std::u16string& location,
                                                  const std::string& detail) const override {
    const Msg message = build(location, detail);
    return {kv::i18n::MessageCatalog::get_message(message, kv::i18n::TkLocale::global()), message_identifier(message)};
  }

 private:
  static Msg build(const std::u16string& location, [[maybe_unused]] const std::string& detail) {
    if constexpr (std::is_base_of_v<message_shape::detailed, Msg>) {
      return Msg(location, detail);
    } else {
      return Msg(location);
    }
  }
};

}  // namespace q_parser_ns
