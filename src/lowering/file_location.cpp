#include "lowering/file_location.h"

#include <string>

#include "text/text_traits.h"

namespace q_parser_ns {
namespace {

using Path = std::u16string_view;

constexpr Path separators = u"/\\";

bool is_file_of(Path rest, Path class_name) { return rest.starts_with(std::u16string(class_name) + u'.'); }

// `rest` follows the "@", and `separator` stands before that.
bool is_class_folder_of(Path rest, char16_t separator, Path class_name) {
  const std::size_t end = rest.find(separator);
  return end != Path::npos && rest.substr(0, end) == class_name && is_file_of(rest.substr(end + 1), class_name);
}

bool is_named_private(Path folder) {
  constexpr Path name = u"private";
  return folder.size() == name.size() &&
         text_traits<char16_t>::safe_strncasecmp(std::u16string(folder).c_str(), name.data(), name.size()) == 0;
}

bool lies_in_private_folder(Path path) {
  bool is_private = false;
  for (std::size_t end = 0; (end = path.find_first_of(separators)) != Path::npos; path.remove_prefix(end + 1)) {
    const Path folder = path.substr(0, end);
    is_private = is_named_private(folder) || (is_private && (folder.starts_with(u'+') || folder.starts_with(u'@')));
  }
  return is_private;
}

}  // namespace

FileLocation judge_class_file_location(Path path, Path class_name) {
  if (const std::size_t at = path.rfind(u'@'); at != Path::npos) {
    if (at == 0) return FileLocation::AtFolderFirst;
    // An "@" inside a name turns the whole check off.
    if (separators.find(path[at - 1]) == Path::npos) return FileLocation::Fitting;
    if (!is_class_folder_of(path.substr(at + 1), path[at - 1], class_name)) return FileLocation::OtherName;
  } else {
    const std::size_t last = path.find_last_of(separators);
    if (last == Path::npos || !is_file_of(path.substr(last + 1), class_name)) return FileLocation::OtherName;
  }
  return lies_in_private_folder(path) ? FileLocation::InPrivateFolder : FileLocation::Fitting;
}

}  // namespace q_parser_ns
