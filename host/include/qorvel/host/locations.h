// Turning a position into a text that names file, line and column.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "qorvel/host/export.h"

inline namespace qorvel_host {  // keeps `jn` apart from the function of that name in <cmath>
namespace jn::util {

/// Knows what the positions of one file mean.
class QORVEL_HOST_API LineInfo {
 public:
  virtual ~LineInfo();
  /// What follows the file name in a location text.
  virtual std::string describe(unsigned position) const = 0;
};

/// For source text, which it does not copy: a position counts code units from 1.
class QORVEL_HOST_API SourceCodeLineInfo final : public LineInfo {
 public:
  explicit SourceCodeLineInfo(std::variant<std::string_view, std::u16string_view> text) : source(text) {}
  /// "line:column", counted from 1, the column in code units.
  std::string describe(unsigned position) const override;

 private:
  std::variant<std::string_view, std::u16string_view> source;
};

/// For P-code: a position is a line number.
class QORVEL_HOST_API PCodeLineInfo final : public LineInfo {
 public:
  /// "line".
  std::string describe(unsigned position) const override;
};

/// "file:line:column", or "file:line" for P-code. The stand-in makes no hot links.
QORVEL_HOST_API std::u16string fileLineColumnSpecifier(bool hot, const std::u16string& file,
                                                       const std::shared_ptr<LineInfo>& info, unsigned position);

}  // namespace jn::util
}  // namespace qorvel_host
