// qparse: a small host for the library. It uses the exported interface only.
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>

#include "qorvel/host/arrays.h"
#include "qorvel/host/encodings.h"
#include "qorvel/host/exceptions.h"
#include "qorvel/host/warnings.h"
#include "qorvel/parser/parser.h"
#include "qorvel/parser/pcode.h"
#include "qorvel/parser/queries.h"
#include "qparse/json.h"
#include "qparse/settings.h"
#include "qparse/tree_printer.h"

namespace qparse {
namespace {

using foundation::core::except::IUserException;

// Says why, if it cannot.
std::optional<std::string> read_file(const std::string& path) {
  // A failed open leaves a null pointer, for which fclose is not called; the loop is then skipped
  // and the error reported below.
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
  std::string bytes;
  std::array<char, 1 << 16> chunk;
  while (file && !std::feof(file.get()) && !std::ferror(file.get())) {
    bytes.append(chunk.data(), std::fread(chunk.data(), 1, chunk.size(), file.get()));
  }
  if (file && !std::ferror(file.get())) return bytes;
  // Taken before anything is printed, since output may change errno.
  const char* reason = std::strerror(errno);
  std::cerr << "qparse: cannot read " << path << ": " << reason << '\n';
  return std::nullopt;
}

std::u16string absolute_path(const std::string& path) {
  // lexically_normal works on the text alone, so /w/a/../C.q becomes /w/C.q without a look at the
  // disk. That suits a name that is only handed to the parser and not opened.
  return kv::i18n::to_ustring(std::filesystem::absolute(path).lexically_normal().native());
}

void print_diagnostic(const IUserException& error) {
  std::cerr << kv::i18n::ustring_to_utf8(error.GetUnicodeMessageTxt()) + " [" + error.GetID() + "]\n";
}

// `handle(path, text)` gives a file's exit status.
template <class T>
ExitStatus for_each_file(const Settings& settings, auto handle) {
  // The statuses are ordered by severity, so the maximum is the one to keep: files that give 1, 0
  // and 2 end in 2. A file that fails does not stop those after it.
  ExitStatus worst = Success;
  for (const std::string& path : settings.files) {
    const std::optional<std::string> bytes = read_file(path);
    if (!bytes) {
      worst = BadInvocation;
    } else if constexpr (std::is_same_v<T, char>) {
      worst = std::max(worst, handle(path, *bytes));
    } else {
      worst = std::max(worst, handle(path, kv::i18n::to_ustring(*bytes)));
    }
  }
  return worst;
}

template <class T>
ExitStatus parse_files(const Settings& settings) {
  const std::unique_ptr<PARSER_T<T>> parser(PARSER_T<T>::create(hxGetMemoryContext(), hxGetWarningContext()));
  return for_each_file<T>(settings, [&](const std::string& path, const std::basic_string<T>& text) {
    // Stays null when the parse raises, which is how the steps after the try block tell a
    // diagnosed file from a good one.
    const _Q_parse_tree_T<T>* tree = nullptr;
    try {
      parser->set_buffer(text.data(), text.size(), absolute_path(path), settings.goal);
      tree = parser->parse_or_raise(settings.goal);
    } catch (const IUserException& error) {
      print_diagnostic(error);
    }
    // The calls are taken for each file, even after an error or when they are not printed, so that
    // those printed stand with the file that caused them.
    for (const qcos::ReceivedCall& call : qcos::RecordingClassSystem::current().take_calls()) {
      if (settings.class_calls) std::cout << to_json(call) << '\n';
    }
    if (tree && !settings.quiet) {
      std::cout << print_tree(*tree, {.positions = settings.positions, .indented = true}) << '\n';
    }
    return tree ? Success : Diagnosed;
  });
}

int test_block(const std::string& text) { return inIsCodeBlockComplete(text.c_str(), nullptr, nullptr, 0, nullptr); }

int test_block(const std::u16string& text) {
  std::u16string message;
  return inIsCodeBlockComplete(text, nullptr, message, nullptr);
}

template <class T>
ExitStatus test_blocks(const Settings& settings) {
  return for_each_file<T>(settings, [](const std::string&, const std::basic_string<T>& text) {
    // The order must match the numbers that test_block returns, as they serve as the index. `at`
    // throws for a number outside 0 to 2 instead of reading past the end.
    constexpr std::array answers{"complete", "incomplete", "error"};
    try {
      std::cout << answers.at(static_cast<std::size_t>(test_block(text))) << '\n';
    } catch (const IUserException&) {
      std::cout << answers[CODE_BLOCK_ERROR] << '\n';
    }
    // Even "error" is a successful answer here; only a file that cannot be read changes the exit
    // status.
    return Success;
  });
}

ExitStatus write_pcode(const std::string& source, const std::string& target) {
  // These are opened, so `..` must stay: it may follow a link. An empty path is the gateway's to refuse.
  const auto argument = [](const std::string& path) {
    return qxArray_tag{kv::i18n::to_ustring(path.empty() ? path : std::filesystem::absolute(path).native())};
  };
  // `inputs` points into this array, so it has to live until the gateway has returned.
  std::array paths{argument(source), argument(target)};
  std::array inputs{&paths[0], &paths[1]};
  try {
    qps_makepfile(0, nullptr, inputs.size(), inputs.data());
    return Success;
  } catch (const IUserException& error) {
    print_diagnostic(error);
    // A source that cannot be opened or read gives the same status as a failing read_file does in
    // the other modes. All other errors count as diagnosed.
    return error.GetID() == "QORVEL:openQfile" || error.GetID() == "QORVEL:readQfile" ? BadInvocation : Diagnosed;
  }
}

ExitStatus run(const Settings& settings) {
  // The options are set before any mode starts, so they are in force when the parser is created.
  jn::features::FeatureLang::setCurrentLanguageOptions(settings.options);
  // read_command_line has made sure that there is exactly one file, so `front` is valid. P-code
  // comes first and leaves the printing flags without effect.
  if (settings.pcode_file) return write_pcode(settings.files.front(), *settings.pcode_file);
  if (settings.complete) return settings.utf16 ? test_blocks<char16_t>(settings) : test_blocks<char>(settings);
  return settings.utf16 ? parse_files<char16_t>(settings) : parse_files<char>(settings);
}

}  // namespace
}  // namespace qparse

int main(int argc, char** argv) {
  using namespace qparse;
  try {
    const auto request = read_command_line(argc, argv);
    const auto* settings = std::get_if<Settings>(&request);
    return settings ? run(*settings) : std::get<ExitStatus>(request);
  } catch (const std::exception& error) {
    std::cerr << "qparse: " << error.what() << '\n';
    return Diagnosed;
  }
}
