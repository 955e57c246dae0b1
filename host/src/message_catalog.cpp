#include "qorvel/host/message_catalog.h"

#include <algorithm>
#include <array>
#include <boost/variant/apply_visitor.hpp>
#include <boost/variant/static_visitor.hpp>
#include <string_view>

#include "qorvel/host/encodings.h"
#include "qorvel/host/exceptions.h"

namespace kv::i18n {
namespace {

struct Entry {
  std::string_view identifier;
  std::u16string_view text;
};

constexpr auto entries = std::to_array<Entry>({
#define TEXT(identifier, text) {identifier, u"" text},
#define ERROR_AT(identifier, text) TEXT(identifier, "{0}: error: " text)
#include "message_texts.def"
});

struct AsText : boost::static_visitor<std::u16string> {
  std::u16string operator()(std::int64_t number) const { return to_ustring(std::to_string(number)); }
  std::u16string operator()(const std::string& narrow) const { return to_ustring(narrow); }
  std::u16string operator()(const std::u16string& wide) const { return wide; }
};

std::u16string fill_in(std::u16string_view pattern, const std::vector<message_argument>& arguments) {
  constexpr std::size_t placeholder_length = std::string_view("{0}").size();
  std::u16string text;
  for (std::size_t brace = 0; (brace = pattern.find(u'{')) != std::u16string_view::npos;) {
    text += pattern.substr(0, brace);
    const auto index = static_cast<std::size_t>(pattern[brace + 1] - u'0');
    if (index < arguments.size()) text += boost::apply_visitor(AsText(), arguments[index]);
    pattern.remove_prefix(brace + placeholder_length);
  }
  return text += pattern;
}

}  // namespace

std::u16string MessageCatalog::get_message(const resource_core::BaseMsgID& message, const TkLocale&) {
  const std::string identifier = foundation::core::except::IMsgIDException::get_error_id(message);
  const auto* entry = std::ranges::find(entries, identifier, &Entry::identifier);
  return entry == entries.end() ? to_ustring(identifier) : fill_in(entry->text, message.args);
}

}  // namespace kv::i18n
