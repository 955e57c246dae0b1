/*
 * Writes texts as JSON strings and received calls as JSON arrays. For a call, a visitor picks the
 * form of each argument by the type that its variant holds, and texts within it go back through
 * the string writer, so escaping is done in one place.
 */
#include "qparse/json.h"

#include <boost/variant/apply_visitor.hpp>
#include <boost/variant/static_visitor.hpp>

namespace qparse {
namespace {

struct ArgumentAsJson : boost::static_visitor<std::string> {
  std::string operator()(std::nullptr_t) const { return "null"; }
  std::string operator()(bool value) const { return value ? "true" : "false"; }
  std::string operator()(int value) const { return std::to_string(value); }
  std::string operator()(const std::string& text) const { return to_json(text); }
  std::string operator()(const std::vector<std::string>& texts) const {
    std::string items;
    for (const std::string& text : texts) items += (items.empty() ? "" : ", ") + to_json(text);
    return '[' + items + ']';
  }
};

}  // namespace

std::string to_json(std::string_view text) {
  constexpr std::string_view hex_digits = "0123456789abcdef";
  std::string json = "\"";
  for (const char unit : text) {
    // Where char is signed, a byte above 127 would be negative and would pass for a control
    // character below.
    const auto byte = static_cast<unsigned char>(unit);
    if (byte == '"' || byte == '\\') {
      json += {'\\', unit};
    } else if (byte == '\t') {
      json += "\\t";
    } else if (byte < ' ') {
      json += {'\\', 'u', '0', '0', hex_digits[byte / hex_digits.size()], hex_digits[byte % hex_digits.size()]};
    } else {
      json += unit;
    }
  }
  return json + '"';
}

std::string to_json(const qcos::ReceivedCall& call) {
  std::string json = '[' + to_json(call.operation);
  for (const auto& argument : call.arguments) json += ", " + boost::apply_visitor(ArgumentAsJson(), argument);
  return json + ']';
}

}  // namespace qparse
