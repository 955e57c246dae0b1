#include "qorvel/host/files.h"

#include <filesystem>
#include <memory>

#include "qorvel/host/encodings.h"
#include "qorvel/host/printing.h"

using kv::i18n::ustring_to_utf8;

std::FILE* kv::filesystem::fopen(const std::u16string& path, const char* mode) {
  // The system would stop at a NUL, and open another file than the one named.
  if (path.find(u'\0') != std::u16string::npos) return nullptr;
  return std::fopen(ustring_to_utf8(path).c_str(), mode);
}

void kv::filesystem::remove_regular_file(const std::u16string& path) {
  std::error_code ignored;
  const std::filesystem::path file = std::filesystem::canonical(ustring_to_utf8(path), ignored);
  if (std::filesystem::is_regular_file(file, ignored)) std::filesystem::remove(file, ignored);
}

QfileReader::~QfileReader() = default;

std::u16string PlaintextQfileReader::read_codefile(const std::u16string& path, int& status) {
  status = OpenError;
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(kv::filesystem::fopen(path, "rb"), std::fclose);
  if (!file) return {};

  status = ReadError;
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(ustring_to_utf8(path), error);
  if (error) return {};
  std::string bytes(size, 0);
  if (std::fread(bytes.data(), 1, size, file.get()) != size) return {};

  const std::string charset = kv::i18n::detect_charset(bytes.data(), size, services::io::QLStream::QLOut(), path);
  std::u16string text = kv::i18n::codecvt_string_to_ustring(charset, true).do_convert(bytes.data(), size);
  if (text.starts_with(u'\uFEFF')) text.erase(0, 1);
  status = Success;
  return text;
}
