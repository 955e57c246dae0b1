// Runs every *.cases file: each case through both character types on a parser that has seen all the cases before it,
// and, where it can be, once more as P-code.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "qorvel/host/recording_class_system.h"
#include "qparse/json.h"
#include "support/case_file.h"
#include "support/code_printer.h"
#include "support/parsing.h"
#include "support/scratch_folder.h"

namespace test {
namespace {

namespace fs = std::filesystem;
using enum NonTerminal;

// Blanks count only inside JSON strings; in source-like text they do not count at all.
std::string normalized(const std::string& text, const CaseSettings& settings) {
  std::string result;
  bool in_string = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A quote behind a backslash does not switch the state, so an escaped quote inside a printed
    // string leaves in_string as it was.
    if (text[i] == '"' && !settings.code && (i == 0 || text[i - 1] != '\\')) in_string = !in_string;
    if (in_string || !std::isspace(static_cast<unsigned char>(text[i]))) {
      result += text[i];
    } else if (!settings.code && !result.empty() && result.back() != ' ') {
      result += ' ';
    }
  }
  // When no character but blanks is left, find_last_not_of gives npos, and npos + 1 wraps to 0, so
  // the erase still starts within the string.
  return result.erase(result.find_last_not_of(' ') + 1);
}

template <class T>
std::string show_tree(const _Q_parse_tree_T<T>& root, const CaseSettings& settings) {
  const auto show = [&](const _Q_parse_tree_T<T>& tree) {
    return (settings.code ? print_code(tree) : qparse::print_tree(tree, {.positions = settings.positions})) + ' ';
  };
  if (settings.root) return show(root);
  // A root that holds neither statements nor functions has no list to choose from, so the names
  // and function settings have no effect on it.
  if (!root[0].is(Stmts) && !root[0].is(Functions)) return show(root[0]);

  std::string text;
  for (const auto& item : root[0].items()) {
    const bool is_function = item.is(NonExprStmt) && item[0].is(ClosedFcnDef);
    // Other items keep an empty name. With names set they add only a blank, and they cannot match
    // settings.function, which is not empty once the last branch is reached.
    const std::string name = is_function ? to_utf8(item[0][2].token.text) : "";
    if (settings.names) {
      text += name + ' ';
    } else if (settings.function.empty()) {
      text += show(item);
    } else if (name == settings.function) {
      text += show(item[0]);
    }
  }
  return text;
}

template <class T>
void check(Parser<T>& parser, const TextCase& test, const std::string& input, const std::string& file,
           const char* how) {
  const CaseSettings& settings = test.settings;
  parser->set_options(settings.options);
  std::string actual = parser.outcome(input, settings.goal, file);

  std::string calls;
  // The calls are gathered even when there is no tree, because a failing case may list the calls
  // made before the error.
  for (const auto& call : qcos::RecordingClassSystem::current().take_calls()) calls += qparse::to_json(call) + ' ';
  if (parser.tree) {
    actual = settings.calls ? calls : show_tree(*parser.tree, settings);
  } else {
    if (settings.calls) actual = calls + actual;
    // "... about 'x'" asks that the message quotes x.
    const std::string about = " about ";
    const std::size_t at = test.expected.find(about);
    // The text is searched for together with its quotes. If it is found, the tail is copied from
    // the expectation and both sides agree; if not, actual stays without it and the comparison
    // fails.
    if (at != std::string::npos && parser.message.find(test.expected.substr(at + about.size())) != std::string::npos) {
      actual += test.expected.substr(at);
    }
  }
  EXPECT_EQ(normalized(actual, settings), normalized(test.expected, settings)) << how << ", line " << test.line << ":\n"
                                                                               << test.source;
}

std::vector<fs::path> case_files() {
  std::vector<fs::path> files;
  for (const fs::path& path : fs::recursive_directory_iterator(QORVEL_TESTS_FOLDER)) {
    if (path.extension() == ".cases") files.push_back(path);
  }
  // Directory iteration has no defined order; sorting keeps the order of the test instances the
  // same from run to run.
  std::ranges::sort(files);
  return files;
}

class CaseFile : public testing::TestWithParam<fs::path> {};

TEST_P(CaseFile, Holds) {
  Parser<char> narrow;
  Parser<char16_t> wide;
  const ScratchFolder folder;
  const std::vector<TextCase> cases = read_cases(GetParam());
  ASSERT_FALSE(cases.empty());
  for (const TextCase& test : cases) {
    const CaseSettings& settings = test.settings;
    check(wide, test, test.source, settings.file, "UTF-16");
    check(narrow, test, test.source, settings.file, "8-bit");
    // P-code is tokenized as a file, and has lines for positions.
    if (narrow.tree && !settings.positions && (settings.goal == GOAL_FILE || settings.goal == GOAL_STMT)) {
      check(narrow, test, folder.pcode_of(test.source), fs::path(settings.file).replace_extension(".p"), "P-code");
    }
  }
}

// The stem becomes the name of the instance, and gtest requires these to be unique, so two case
// files in different folders must not share a stem.
INSTANTIATE_TEST_SUITE_P(, CaseFile, testing::ValuesIn(case_files()),
                         [](const auto& file) { return file.param.stem().string(); });

}  // namespace
}  // namespace test
