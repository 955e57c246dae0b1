// Handing texts of either character type to a host that takes narrow strings. A null text stays null.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "qorvel/host/encodings.h"

namespace q_parser_ns {

using NarrowConverter = kv::i18n::codecvt_ustring_to_string;

inline NarrowConverter make_narrow_converter() { return {"", true}; }

inline std::string narrowed(std::string_view text, const NarrowConverter&) { return std::string(text); }

inline std::string narrowed(std::u16string_view text, const NarrowConverter& converter) {
  return text.empty() ? std::string() : converter.do_convert(text.data(), text.size());
}

inline std::u16string widened(std::string_view name) {
  return kv::i18n::codecvt_ascii_to_ustring().do_convert(name.data(), name.size());
}

inline std::u16string widened(std::u16string_view name) { return std::u16string(name); }

// One text, for the length of a call. For `char` it copies nothing.
template <class T>
class narrow_arg {
 public:
  narrow_arg(const char* text, const NarrowConverter&) : given(text) {}
  const char* c_str() const { return given; }

 private:
  const char* given;
};

template <>
class narrow_arg<char16_t> {
 public:
  narrow_arg(const char16_t* text, const NarrowConverter& converter)
      : present(text != nullptr), converted(present ? narrowed(text, converter) : std::string()) {}
  const char* c_str() const { return present ? converted.c_str() : nullptr; }

 private:
  bool present;
  std::string converted;
};

// An array of texts, likewise.
template <class T>
class narrow_args {
 public:
  narrow_args(const char* const* texts, std::size_t, const NarrowConverter&) : given(texts) {}
  const char* const* c_strs() const { return given; }

 private:
  const char* const* given;
};

template <>
class narrow_args<char16_t> {
 public:
  narrow_args(const char16_t* const* texts, std::size_t count, const NarrowConverter& converter) {
    converted.reserve(count);  // so that the pointers stay valid
    for (std::size_t i = 0; i < count; ++i) pointers.push_back(converted.emplace_back(texts[i], converter).c_str());
  }
  narrow_args(const narrow_args&) = delete;
  narrow_args& operator=(const narrow_args&) = delete;

  const char* const* c_strs() const { return pointers.data(); }

 private:
  std::vector<narrow_arg<char16_t>> converted;
  std::vector<const char*> pointers;
};

}  // namespace q_parser_ns
