#include "qorvel/host/encodings.h"

#include <unicode/ucnv.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <array>
#include <boost/numeric/conversion/cast.hpp>
#include <ostream>
#include <stdexcept>

namespace kv::i18n {
namespace {

using namespace std::string_view_literals;

constexpr UChar32 replacement_character = 0xFFFD;
constexpr char16_t last_ascii = 0x7F;

std::int32_t icu_length(std::size_t length) { return boost::numeric_cast<std::int32_t>(length); }

// Runs an ICU conversion, (output, capacity, status) -> length, and once more if `guess` units were too few.
template <class String, class Conversion>
String convert(std::size_t guess, Conversion conversion) {
  String result(guess, 0);
  UErrorCode status = U_BUFFER_OVERFLOW_ERROR;
  while (status == U_BUFFER_OVERFLOW_ERROR) {
    status = U_ZERO_ERROR;
    result.resize(static_cast<std::size_t>(conversion(result.data(), icu_length(result.size()), &status)));
  }
  if (U_FAILURE(status)) throw std::runtime_error(u_errorName(status));
  return result;
}

bool is_valid_utf8(std::string_view bytes) {
  UErrorCode status = U_ZERO_ERROR;
  u_strFromUTF8(nullptr, 0, nullptr, bytes.data(), icu_length(bytes.size()), &status);
  return status != U_INVALID_CHAR_FOUND;
}

struct ByteOrderMark {
  std::string_view bytes;
  const char* charset;
};

// The mark of UTF-32LE begins with that of UTF-16LE, so it comes first.
constexpr auto byte_order_marks = std::to_array<ByteOrderMark>({{"\xEF\xBB\xBF"sv, "UTF-8"},
                                                                {"\xFF\xFE\0\0"sv, "UTF-32LE"},
                                                                {"\0\0\xFE\xFF"sv, "UTF-32BE"},
                                                                {"\xFF\xFE"sv, "UTF-16LE"},
                                                                {"\xFE\xFF"sv, "UTF-16BE"}});

UConverter* open_converter(const std::string& encoding) {
  UErrorCode status = U_ZERO_ERROR;
  UConverter* converter = ucnv_open(encoding.c_str(), &status);
  if (U_FAILURE(status)) throw std::invalid_argument("unknown encoding: " + encoding);
  return converter;
}

}  // namespace

std::u16string to_ustring(std::string_view narrow) {
  return convert<std::u16string>(narrow.size(), [&](char16_t* out, std::int32_t capacity, UErrorCode* status) {
    std::int32_t length = 0;
    u_strFromUTF8WithSub(out, capacity, &length, narrow.data(), icu_length(narrow.size()), replacement_character,
                         nullptr, status);
    return length;
  });
}

std::string ustring_to_utf8(std::u16string_view wide) {
  return convert<std::string>(wide.size(), [&](char* out, std::int32_t capacity, UErrorCode* status) {
    std::int32_t length = 0;
    u_strToUTF8WithSub(out, capacity, &length, wide.data(), icu_length(wide.size()), replacement_character, nullptr,
                       status);
    return length;
  });
}

std::ostream& operator<<(std::ostream& out, const std::u16string& wide) { return out << ustring_to_utf8(wide); }

std::string detect_charset(const char* bytes, std::size_t length, std::ostream&, const std::u16string&) {
  const std::string_view text(bytes, length);
  for (const ByteOrderMark& mark : byte_order_marks) {
    if (text.starts_with(mark.bytes)) return mark.charset;
  }
  return is_valid_utf8(text) ? "UTF-8" : "ISO-8859-1";
}

std::string codecvt_ustring_to_ascii::do_convert(const char16_t* text, std::size_t length) const {
  std::string ascii(length, 0);
  std::transform(text, text + length, ascii.begin(),
                 [](char16_t unit) { return unit > last_ascii ? '_' : static_cast<char>(unit); });
  return ascii;
}

std::u16string codecvt_ascii_to_ustring::do_convert(const char* text, std::size_t length) const {
  return to_ustring({text, length});
}

codecvt_ustring_to_string::codecvt_ustring_to_string(const std::string& encoding, bool) {
  if (!encoding.empty()) throw std::invalid_argument("only the narrow encoding can be written, not " + encoding);
}

std::string codecvt_ustring_to_string::do_convert(const char16_t* text, std::size_t length) const {
  return ustring_to_utf8({text, length});
}

codecvt_string_to_ustring::codecvt_string_to_ustring(const std::string& encoding, bool)
    : converter(open_converter(encoding), ucnv_close) {}

std::u16string codecvt_string_to_ustring::do_convert(const char* text, std::size_t length) {
  return convert<std::u16string>(length, [&](char16_t* out, std::int32_t capacity, UErrorCode* status) {
    return ucnv_toUChars(converter.get(), out, capacity, text, icu_length(length), status);
  });
}

}  // namespace kv::i18n
