// Where the file of a class may lie.
#pragma once

#include <string_view>

namespace q_parser_ns {

enum class FileLocation {
  Fitting,
  OtherName,        // the file or its "@" folder is not named after the class, or the path has no folder
  AtFolderFirst,    // the path begins with "@"
  InPrivateFolder,  // directly, or through "+" and "@" folders only
};

FileLocation judge_class_file_location(std::u16string_view path, std::u16string_view class_name);

}  // namespace q_parser_ns
