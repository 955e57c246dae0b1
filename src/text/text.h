// Mixing ASCII literals with text of either character type.
#pragma once

#include <algorithm>
#include <concepts>
#include <string>
#include <string_view>

namespace q_parser_ns {

template <class Unit, class T>
concept ascii_or = std::same_as<Unit, char> || std::same_as<Unit, T>;

// An owned text of `T`, which can also be made from an ASCII literal: `Text<T>("#") + name`.
template <class T>
class Text {
 public:
  // NOLINTBEGIN(google-explicit-constructor): it stands for whatever it is made from
  template <ascii_or<T> Unit>
  Text(std::basic_string_view<Unit> text) : units(text.begin(), text.end()) {}
  template <ascii_or<T> Unit>
  Text(const std::basic_string<Unit>& text) : units(text.begin(), text.end()) {}
  template <ascii_or<T> Unit>
  Text(const Unit* text) : Text(std::basic_string_view<Unit>(text)) {}
  // NOLINTEND(google-explicit-constructor)

  const std::basic_string<T>& str() const { return units; }

  friend Text operator+(Text left, const Text& right) {
    left.units += right.units;
    return left;
  }

 private:
  std::basic_string<T> units;
};

// Whether a string or string view begins with an ASCII text.
constexpr bool begins_with(const auto& text, std::string_view ascii) {
  return text.size() >= ascii.size() && std::equal(ascii.begin(), ascii.end(), text.begin());
}

// Whether it is that text.
constexpr bool spells(const auto& text, std::string_view ascii) {
  return text.size() == ascii.size() && begins_with(text, ascii);
}

constexpr bool is_all_digits(const auto& text) {
  return std::ranges::all_of(text, [](auto unit) { return unit >= '0' && unit <= '9'; });
}

}  // namespace q_parser_ns
