#include "text/pcode/writer.h"

#include <cstdio>
#include <memory>

#include "diagnostics/messages.h"
#include "qorvel/host/encodings.h"
#include "qorvel/host/files.h"
#include "qorvel/host/printing.h"
#include "text/pcode/encoder.h"

namespace q_parser_ns {
namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

File open_file(const std::u16string& path, const char* mode) {
  return {kv::filesystem::fopen(path, mode), std::fclose};
}

// Negative for what cannot be read. A folder opens and claims a size, so a byte is tried first.
long size_of(std::FILE* file) {
  if (std::fgetc(file) == EOF && std::ferror(file) != 0) return -1;
  const long size = std::fseek(file, 0, SEEK_END) == 0 ? std::ftell(file) : -1;
  return std::fseek(file, 0, SEEK_SET) == 0 ? size : -1;
}

HostBytes read_bytes(const std::u16string& path) {
  const File file = open_file(path, "rb");
  if (!file) qxErrMsgId(legacy::openQfile());
  const long size = size_of(file.get());
  if (size < 0) qxErrMsgId(legacy::readQfile());
  HostBytes bytes(static_cast<std::size_t>(size), 0);
  if (std::fread(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) qxErrMsgId(legacy::readQfile());
  return bytes;
}

HostBytes read_as_utf8(const std::u16string& path) {
  int status = -1;
  const std::u16string text = PlaintextQfileReader().read_codefile(path, status);
  if (status == QfileReader::ReadError) qxErrMsgId(legacy::readQfile());
  if (status != QfileReader::Success) qxErrMsgId(legacy::openQfile());
  return HostBytes(kv::i18n::ustring_to_utf8(text));
}

// Text in any Unicode encoding becomes UTF-8; other text stays as it is.
HostBytes read_source(const std::u16string& path) {
  try {
    HostBytes bytes = read_bytes(path);
    const std::string charset =
        kv::i18n::detect_charset(bytes.data(), bytes.size(), services::io::QLStream::QLOut(), path);
    if (charset.starts_with("UTF-")) return read_as_utf8(path);
    return bytes;
  } catch (const std::bad_alloc&) {
    qxErrMsgId(legacy::allocateQfile());
  }
}

void write_image(const std::u16string& path, const HostBytes& image) {
  File file = open_file(path, "wb");
  if (!file) qxErrMsgId(legacy::unableToOpenPfile());
  const bool written = std::fwrite(image.data(), 1, image.size(), file.get()) == image.size();
  const bool closed = std::fclose(file.release()) == 0;
  if (written && closed) return;
  kv::filesystem::remove_regular_file(path);
  qxErrMsgId(legacy::unableToOpenPfile());
}

}  // namespace

void write_pfile(const std::u16string& source_path, const std::u16string& pcode_path) {
  write_image(pcode_path, encode_pfile(read_source(source_path)));
}

}  // namespace q_parser_ns
