/*
 * Parses two short texts with one parser and prints the kind of each top-level statement, or the
 * identifier and offset of the error if the text does not parse.
 */
#include <qorvel/host/exceptions.h>
#include <qorvel/host/warnings.h>
#include <qorvel/parser/parser.h>

#include <iostream>
#include <memory>
#include <string_view>

int main() {
  const std::unique_ptr<PARSER_T<char>> parser(PARSER_T<char>::create(hxGetMemoryContext(), hxGetWarningContext()));
  for (const std::string_view text : {"x = 1; while x, end", "x = 1; while x"}) {
    try {
      parser->set_buffer(text.data(), text.size(), u"demo.q", GOAL_FILE);
      const auto& file = *parser->parse_or_raise(GOAL_FILE);
      for (const auto& statement : file[0].items()) {
        std::cout << qps_Q_non_terminal_name(static_cast<int>(statement[0].nonterminal)) << '\n';
      }
    } catch (const foundation::core::except::IUserException& error) {
      // The parser lives outside the loop, so it can still be asked for the position here.
      std::cout << error.GetID() << " at offset " << parser->error_position() << '\n';
    }
  }
}
