// What qparse is asked to do.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "qorvel/host/options.h"
#include "qorvel/parser/token.h"

namespace qparse {

enum ExitStatus : int { Success = 0, Diagnosed = 1, BadInvocation = 2 };

inline const std::map<std::string, ParserGoal> goal_names{
    {"file", GOAL_FILE}, {"stmt", GOAL_STMT}, {"expr", GOAL_EXPR}, {"array", GOAL_ARRAY}};

inline const std::map<std::string, jn::util::Option> option_names{
    {"LoweringInNewFE", jn::util::Option::LoweringInNewFE},
    {"QcosConstructorOptimization", jn::util::Option::QcosConstructorOptimization},
    {"QcosInheritedConstructors", jn::util::Option::QcosInheritedConstructors},
    {"QcosSuperclassMethodCallOptimization", jn::util::Option::QcosSuperclassMethodCallOptimization},
    {"NameValuePairs", jn::util::Option::NameValuePairs}};

struct Settings {
  std::vector<std::string> files;
  ParserGoal goal = GOAL_FILE;
  jn::util::LanguageOptions options;
  bool utf16 = false;
  bool positions = false;
  bool class_calls = false;
  bool quiet = false;
  bool complete = false;
  std::optional<std::string> pcode_file;
};

// Gives the exit status instead if the usage is wrong or help was asked for; it has then said so.
std::variant<Settings, ExitStatus> read_command_line(int argc, const char* const* argv);

}  // namespace qparse
