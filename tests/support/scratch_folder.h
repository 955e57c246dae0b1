// Files for a test, and P-code made from them.
#pragma once

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "qorvel/host/arrays.h"
#include "qorvel/host/encodings.h"
#include "qorvel/parser/pcode.h"

namespace test {

inline std::string read_file(const std::filesystem::path& path) {
  // Binary mode keeps line ends and null bytes as they are, which P-code and the encoding tests
  // depend on.
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  return {std::istreambuf_iterator<char>(in), {}};
}

inline void make_pfile(const std::string& source_path, const std::string& pcode_path) {
  // The gateway takes an array of pointers, source first and target second; paths owns what they
  // point to until the call returns.
  std::array paths{qxArray_tag{kv::i18n::to_ustring(source_path)}, qxArray_tag{kv::i18n::to_ustring(pcode_path)}};
  std::array inputs{&paths[0], &paths[1]};
  qps_makepfile(0, nullptr, inputs.size(), inputs.data());
}

// Is removed with all that it holds.
class ScratchFolder {
 public:
  ScratchFolder() {
    // mkdtemp makes the folder and writes its final name over the X's in place.
    if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make " + folder);
  }
  ~ScratchFolder() { std::filesystem::remove_all(folder); }
  // A copy would remove the same folder a second time, while the other object may still need it.
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  std::string path(const std::string& name) const { return folder + '/' + name; }

  // Returns its path.
  std::string write(const std::string& name, std::string_view bytes) const {
    // The temporary stream closes at the end of this statement, so the bytes are written before a
    // caller opens the file.
    std::ofstream(path(name), std::ios::binary) << bytes;
    return path(name);
  }

  // Each call overwrites the same two files. If the source is refused, the exception passes
  // through and nothing is read.
  std::string pcode_of(std::string_view source) const {
    make_pfile(write("source.q", source), path("source.p"));
    return read_file(path("source.p"));
  }

 private:
  std::string folder = std::filesystem::temp_directory_path() / "qorvel-XXXXXX";
};

}  // namespace test
