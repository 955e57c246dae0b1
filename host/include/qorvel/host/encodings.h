// Conversions between encodings. The narrow encoding is UTF-8, and what is ill-formed becomes U+FFFD.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

#include "qorvel/host/export.h"

struct UConverter;

namespace kv::i18n {

/// Narrow text as UTF-16.
QORVEL_HOST_API std::u16string to_ustring(std::string_view narrow);
/// UTF-16 text as UTF-8.
QORVEL_HOST_API std::string ustring_to_utf8(std::u16string_view wide);
/// Writes UTF-16 text as UTF-8.
QORVEL_HOST_API std::ostream& operator<<(std::ostream& out, const std::u16string& wide);

/// Names the character set of some bytes without guessing: a byte-order mark decides, else valid UTF-8 is "UTF-8",
/// else it is "ISO-8859-1". A host that guesses would tell about it on `remarks`, calling the bytes `name`.
QORVEL_HOST_API std::string detect_charset(const char* bytes, std::size_t length, std::ostream& remarks,
                                           const std::u16string& name);

/// UTF-16 to ASCII.
struct QORVEL_HOST_API codecvt_ustring_to_ascii {
  /// One character for each unit: `_` for a unit above 127.
  std::string do_convert(const char16_t* text, std::size_t length) const;
};

/// Names to UTF-16.
struct QORVEL_HOST_API codecvt_ascii_to_ustring {
  /// Decodes UTF-8, so that a name outside ASCII survives.
  std::u16string do_convert(const char* text, std::size_t length) const;
};

/// UTF-16 to the narrow encoding.
class QORVEL_HOST_API codecvt_ustring_to_string {
 public:
  /// `encoding` must be empty, which names the narrow encoding. The stand-in always substitutes.
  codecvt_ustring_to_string(const std::string& encoding, bool substitute);
  /// The narrow form of `text`.
  std::string do_convert(const char16_t* text, std::size_t length) const;
};

/// A named encoding to UTF-16. Use a converter on one thread only.
class QORVEL_HOST_API codecvt_string_to_ustring {
 public:
  /// Throws `std::invalid_argument` for an unknown encoding. The stand-in always substitutes.
  codecvt_string_to_ustring(const std::string& encoding, bool substitute);
  /// The UTF-16 form of `text`, NULs included.
  std::u16string do_convert(const char* text, std::size_t length);

 private:
  std::unique_ptr<UConverter, void (*)(UConverter*)> converter;
};

}  // namespace kv::i18n
