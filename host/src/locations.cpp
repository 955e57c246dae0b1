#include "qorvel/host/locations.h"

#include <algorithm>

#include "qorvel/host/encodings.h"

inline namespace qorvel_host {
namespace jn::util {
namespace {

template <class T>
std::string line_and_column(std::basic_string_view<T> text, std::size_t offset) {
  offset = std::min(offset, text.size());
  std::size_t line = 1;
  std::size_t line_start = 0;
  for (std::size_t next = 1; next <= offset; ++next) {
    const T unit = text[next - 1];
    const bool before_line_feed = next < text.size() && text[next] == '\n';
    if (unit == '\n' || (unit == '\r' && !before_line_feed)) {
      ++line;
      line_start = next;
    }
  }
  return std::to_string(line) + ':' + std::to_string(offset - line_start + 1);
}

}  // namespace

LineInfo::~LineInfo() = default;

std::string SourceCodeLineInfo::describe(unsigned position) const {
  return std::visit([&](auto text) { return line_and_column(text, std::max(position, 1U) - 1); }, source);
}

std::string PCodeLineInfo::describe(unsigned position) const { return std::to_string(position); }

std::u16string fileLineColumnSpecifier(bool, const std::u16string& file, const std::shared_ptr<LineInfo>& info,
                                       unsigned position) {
  return file + u':' + kv::i18n::to_ustring(info->describe(position));
}

}  // namespace jn::util
}  // namespace qorvel_host
