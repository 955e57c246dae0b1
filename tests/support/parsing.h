// Parsing a text and looking at what came of it, through the exported interface.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "qorvel/host/encodings.h"
#include "qorvel/host/exceptions.h"
#include "qorvel/host/warnings.h"
#include "qorvel/parser/parser.h"
#include "qparse/tree_printer.h"

namespace test {

using foundation::core::except::IUserException;

template <class T>
std::basic_string<T> from_utf8(std::string_view text) {
  if constexpr (std::is_same_v<T, char>) {
    return std::string(text);
  } else {
    return kv::i18n::to_ustring(text);
  }
}

inline std::string to_utf8(std::string_view text) { return std::string(text); }
inline std::string to_utf8(std::u16string_view text) { return kv::i18n::ustring_to_utf8(text); }

inline std::string repeated(std::string_view piece, std::size_t count) {
  std::string text;
  while (count-- > 0) text += piece;
  return text;
}

// The identifier of what `action` raises; empty if it returns.
std::string raised_by(auto action) {
  try {
    action();
    return "";
  } catch (const IUserException& error) {
    return error.GetID();
  }
}

// A parser together with its current text.
template <class T>
class Parser {
 public:
  explicit Parser(_memory_context* memory = hxGetMemoryContext())
      : parser(PARSER_T<T>::create(memory, hxGetWarningContext())) {}

  PARSER_T<T>* operator->() const { return parser.get(); }

  // Null if an error is left pending.
  _Q_parse_tree_T<T>* parse(std::string_view source, ParserGoal goal = GOAL_FILE, std::string_view file = "/w/C.q") {
    text = from_utf8<T>(source);
    parser->set_buffer(text.data(), text.size(), from_utf8<char16_t>(file), goal);
    return parser->parse(goal);
  }

  // The tree on one line; or "pending ID at PLACE" or "raised ID at PLACE", where the identifier has no "QORVEL:".
  std::string outcome(std::string_view source, ParserGoal goal = GOAL_FILE, std::string_view file = "/w/C.q",
                      qparse::TreeStyle style = {}) {
    const char* how = "raised ";
    tree = nullptr;
    try {
      tree = parse(source, goal, file);
      if (tree) return qparse::print_tree(*tree, style);
      how = "pending ";
      parser->raise_pending_error();
    } catch (const IUserException& error) {
      message = to_utf8(error.GetUnicodeMessageTxt());
      const std::string id = error.GetID();
      return how + id.substr(id.find(':') + 1) + place_in_message(file);
    }
    return "";
  }

  const _Q_parse_tree_T<T>* tree = nullptr;  // of the last outcome
  std::string message;                       // of the last outcome that was an error

 private:
  std::string place_in_message(std::string_view file) const {
    if (!message.starts_with(std::string(file) + ':')) return "";
    const std::size_t start = file.size() + 1;
    return " at " + message.substr(start, message.find(": ", start) - start);
  }

  std::basic_string<T> text;
  std::unique_ptr<PARSER_T<T>> parser;
};

}  // namespace test
