/*
 * Turns the arguments into Settings, or into an exit status when parsing them ends early. Most
 * options are bound straight to their fields; the goal and the language options are first
 * collected as names and looked up once the parse has checked them.
 */
#include <CLI/CLI.hpp>

#include "qparse/settings.h"

namespace qparse {

std::variant<Settings, ExitStatus> read_command_line(int argc, const char* const* argv) {
  Settings settings;
  std::string goal = "file";
  std::vector<std::string> options;

  CLI::App app("Parses QORVEL files, in order and with one parser, and prints their trees.", "qparse");
  app.add_option("FILE", settings.files, "Source files; a \".p\" file is read as P-code")->required();
  app.add_option("--goal", goal, "What the text is (default: file)")->check(CLI::IsMember(goal_names));
  // Each use takes one value only, so in `--option NameValuePairs a.q` the last word is still a
  // FILE.
  app.add_option("--option", options, "Turn a language option on; may be repeated")
      ->check(CLI::IsMember(option_names))
      ->allow_extra_args(false);
  app.add_flag("--utf16", settings.utf16, "Convert the file from UTF-8 and use the char16_t parser");
  app.add_flag("--positions", settings.positions, "Add @position to every leaf");
  app.add_flag("--class-calls", settings.class_calls, "Print the calls that the class system received");
  app.add_flag("--quiet", settings.quiet, "Print no tree");
  auto* complete = app.add_flag("--complete", settings.complete, "Print complete, incomplete or error instead");
  app.add_option("--pcode", settings.pcode_file, "Write the one FILE as P-code to OUT instead")
      ->type_name("OUT")
      ->excludes(complete);

  try {
    app.parse(argc, argv);
    // Thrown inside the try block, so that it is reported like the parser's own errors.
    if (settings.pcode_file && settings.files.size() != 1) throw CLI::ValidationError("--pcode", "takes one FILE");
  } catch (const CLI::ParseError& error) {
    // `exit` prints the help or the error. It returns 0 for help; any other code becomes
    // BadInvocation.
    return app.exit(error) == 0 ? Success : BadInvocation;
  }
  settings.goal = goal_names.at(goal);
  for (const std::string& name : options) settings.options.set(option_names.at(name));
  return settings;
}

}  // namespace qparse
