// The C string functions, for code that is written once for `char` and `char16_t`. All texts end in a NUL.
#pragma once

#include <strings.h>
#include <unicode/stringoptions.h>
#include <unicode/ustring.h>

#include <boost/numeric/conversion/cast.hpp>
#include <cstdint>
#include <cstring>

#include "qorvel/host/encodings.h"

namespace q_parser_ns {

template <class T>
struct text_traits;

// NOLINTBEGIN(clang-analyzer-security.insecureAPI.strcpy): the callers answer for the room
template <>
struct text_traits<char> {
  static char* strcat(char* to, const char* from) { return std::strcat(to, from); }
  static char* strcpy(char* to, const char* from) { return std::strcpy(to, from); }
  static char* strncpy(char* to, const char* from, std::size_t n) { return std::strncpy(to, from, n); }
  static std::size_t strlen(const char* text) { return std::strlen(text); }
  static const char* strchr(const char* text, char unit) { return std::strchr(text, unit); }
  static const char* strrchr(const char* text, char unit) { return std::strrchr(text, unit); }
  static char* strrchr(char* text, char unit) { return std::strrchr(text, unit); }
  static int strcmp(const char* a, const char* b) { return std::strcmp(a, b); }
  static int strncmp(const char* a, const char* b, std::size_t n) { return std::strncmp(a, b, n); }
  static char* strtok_r(char* text, const char* delimiters, char** rest) { return ::strtok_r(text, delimiters, rest); }

  // The safe forms take null for the empty text.
  static int safe_strncmp(const char* a, const char* b, std::size_t n) { return strncmp(a ? a : "", b ? b : "", n); }
  static int safe_strncasecmp(const char* a, const char* b, std::size_t n) {
    return n == 0 ? 0 : ::strncasecmp(a ? a : "", b ? b : "", n);
  }
};
// NOLINTEND(clang-analyzer-security.insecureAPI.strcpy)

// ICU counts in 32 bits: a larger `n` throws `boost::numeric::positive_overflow`.
template <>
struct text_traits<char16_t> {
  static char16_t* strcat(char16_t* to, const char16_t* from) { return u_strcat(to, from); }
  static char16_t* strcpy(char16_t* to, const char16_t* from) { return u_strcpy(to, from); }
  static char16_t* strncpy(char16_t* to, const char16_t* from, std::size_t n) { return u_strncpy(to, from, count(n)); }
  static std::size_t strlen(const char16_t* text) { return static_cast<std::size_t>(u_strlen(text)); }
  static const char16_t* strchr(const char16_t* text, char16_t unit) { return u_strchr(text, unit); }
  static const char16_t* strrchr(const char16_t* text, char16_t unit) { return u_strrchr(text, unit); }
  static char16_t* strrchr(char16_t* text, char16_t unit) { return u_strrchr(text, unit); }
  static int strcmp(const char16_t* a, const char16_t* b) { return u_strcmp(a, b); }
  static int strncmp(const char16_t* a, const char16_t* b, std::size_t n) { return u_strncmp(a, b, count(n)); }
  static char16_t* strtok_r(char16_t* text, const char16_t* delimiters, char16_t** rest) {
    return u_strtok_r(text, delimiters, rest);
  }

  static int safe_strncmp(const char16_t* a, const char16_t* b, std::size_t n) {
    return strncmp(a ? a : u"", b ? b : u"", n);
  }
  static int safe_strncasecmp(const char16_t* a, const char16_t* b, std::size_t n) {
    return u_strncasecmp(a ? a : u"", b ? b : u"", count(n), U_FOLD_CASE_DEFAULT);
  }

  static int compare_narrow_to_wide(const char* narrow, const char16_t* wide, std::size_t n) {
    return strncmp(kv::i18n::to_ustring(narrow).c_str(), wide, n);
  }

 private:
  static std::int32_t count(std::size_t n) { return boost::numeric_cast<std::int32_t>(n); }
};

}  // namespace q_parser_ns
