// Files, named by UTF-16 paths.
#pragma once

#include <cstdio>
#include <string>

#include "qorvel/host/export.h"

namespace kv::filesystem {

/// Opens a file as `std::fopen` does; null on failure.
QORVEL_HOST_API std::FILE* fopen(const std::u16string& path, const char* mode);
/// Removes the file that `path` leads to if it is a regular file, and so never a device or a folder.
QORVEL_HOST_API void remove_regular_file(const std::u16string& path);

}  // namespace kv::filesystem

/// Reads source files.
class QORVEL_HOST_API QfileReader {
 public:
  /// How a read went.
  enum Status : int { Success = 0, OpenError = 1, ReadError = 2 };

  virtual ~QfileReader();
  /// The text of a file, without its byte-order mark. Sets `status` to a `Status`.
  virtual std::u16string read_codefile(const std::u16string& path, int& status) = 0;
};

/// Reads plain text, in the character set that `detect_charset` names.
class QORVEL_HOST_API PlaintextQfileReader final : public QfileReader {
 public:
  std::u16string read_codefile(const std::u16string& path, int& status) override;
};
