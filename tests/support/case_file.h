// Reading a file of cases. CONTRIBUTING.md describes the format.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "qorvel/host/options.h"
#include "qorvel/parser/token.h"

namespace test {

struct CaseSettings {
  ParserGoal goal = GOAL_FILE;
  jn::util::LanguageOptions options;
  std::string file = "/w/C.q";
  std::string function;  // show only the function of this name
  bool positions = false;
  bool root = false;   // show the root, and not just what it holds
  bool calls = false;  // show the calls of the class system in place of the tree
  bool names = false;  // show only the names of the functions
  bool code = false;   // show source-like text in place of the tree
};

struct TextCase {
  int line;
  CaseSettings settings;
  std::string source;
  std::string expected;
};

std::vector<TextCase> read_cases(const std::filesystem::path& path);

}  // namespace test
