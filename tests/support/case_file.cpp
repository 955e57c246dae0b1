/*
 * Turns a file of cases into a vector of TextCase. CaseReader splits the text into lines and moves
 * one shared index, next, through them, choosing by the start of a line whether it is skipped,
 * changes the settings, defines an abbreviation or begins a case. Settings and abbreviations apply
 * to the cases after them. Source and expected text are expanded when their case is read, so an
 * abbreviation must be defined before it is used.
 */
#include "support/case_file.h"

#include <map>
#include <sstream>

#include "qparse/settings.h"
#include "support/scratch_folder.h"

namespace test {
namespace {

constexpr std::string_view arrow = "==>";

// Starts from the defaults, so a settings line replaces the one before it entirely. A word that is
// no path, function, goal, option or flag makes flags.at throw std::out_of_range.
CaseSettings read_settings(const std::string& line) {
  const std::map<std::string, bool CaseSettings::*> flags{{"positions", &CaseSettings::positions},
                                                          {"root", &CaseSettings::root},
                                                          {"calls", &CaseSettings::calls},
                                                          {"names", &CaseSettings::names},
                                                          {"code", &CaseSettings::code}};
  CaseSettings settings;
  std::istringstream words(line);
  for (std::string word; words >> word;) {
    // Without an equals sign, npos + 1 is 0 and value is the whole word, which the later branches
    // don't use.
    const std::string value = word.substr(word.find('=') + 1);
    if (word.starts_with("path=")) {
      settings.file = value;
    } else if (word.starts_with("function=")) {
      settings.function = value;
    } else if (qparse::goal_names.contains(word)) {
      settings.goal = qparse::goal_names.at(word);
    } else if (qparse::option_names.contains(word)) {
      settings.options.set(qparse::option_names.at(word));
    } else {
      settings.*flags.at(word) = true;
    }
  }
  return settings;
}

class CaseReader {
 public:
  explicit CaseReader(const std::string& text) {
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
  }

  std::vector<TextCase> read_all() {
    std::vector<TextCase> cases;
    CaseSettings settings;
    while (next < lines.size()) {
      const std::string& line = lines[next];
      // A # directly followed by other text is not a remark but begins a case. Inside a case,
      // blank lines and remarks are part of its source.
      if (line.empty() || line.starts_with("# ") || line == "#") {
        ++next;
      } else if (line.starts_with("::")) {
        settings = read_settings(lines[next++].substr(2));
      } else if (line.starts_with("let <")) {
        const std::size_t end = line.find("> =");
        // The key keeps its angle brackets: in "let <ab> = x", end is 7, so 4 characters from
        // index 4 give "<ab>".
        abbreviations[line.substr(4, end - 3)] = read_indented(end + 3);
      } else {
        cases.push_back(read_case(settings));
      }
    }
    return cases;
  }

 private:
  TextCase read_case(const CaseSettings& settings) {
    // next counts from 0, lines in an editor from 1.
    const int first_line = static_cast<int>(next) + 1;
    std::string source;
    while (lines.at(next).find(arrow) == std::string::npos) source += lines[next++] + '\n';
    const std::size_t column = lines[next].find(arrow);
    source += lines[next].substr(0, column);
    // Blanks before the arrow are dropped, then one line end, so an arrow on a line of its own
    // adds nothing to the source: "a" above "==> ID" gives just "a".
    source.erase(source.find_last_not_of(' ') + 1);
    if (source.ends_with('\n')) source.pop_back();
    return {first_line, settings, expanded(source), expanded(read_indented(column + arrow.size()))};
  }

  // The rest of this line, and the indented lines after it.
  std::string read_indented(std::size_t column) {
    std::string text = lines[next++].substr(column);
    while (next < lines.size() && lines[next].starts_with(' ')) text += '\n' + lines[next++];
    // Expected text may begin on the line below the arrow. If there is none, npos erases
    // everything and the result is empty.
    return text.erase(0, text.find_first_not_of(" \n"));
  }

  std::string expanded(std::string text) const {
    for (std::size_t at = 0; (at = text.find('<', at)) != std::string::npos;) {
      const auto found = abbreviations.find(text.substr(at, text.find('>', at) - at + 1));
      if (found == abbreviations.end()) {
        ++at;
      } else {
        // The index stays where it is, so the inserted text is searched as well and may use other
        // abbreviations. It must not lead back to itself, or the loop would not end.
        text.replace(at, found->first.size(), found->second);
      }
    }
    return text;
  }

  std::vector<std::string> lines;
  std::size_t next = 0;
  std::map<std::string, std::string> abbreviations;
};

}  // namespace

std::vector<TextCase> read_cases(const std::filesystem::path& path) { return CaseReader(read_file(path)).read_all(); }

}  // namespace test
