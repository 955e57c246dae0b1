// Fuzzes source text: the first text is parsed, the second only serves to leave a parser used.
#include "input.h"
#include "qorvel/parser/queries.h"
#include "qorvel/parser/unicode_tables.h"

namespace fuzz {
namespace {

// Parses the first text, then the second, then the first again with the same parser. The outcomes
// of the first and third parse must match, or state left by the second has leaked into the next.
// Returns the outcome of the new parser.
template <class T>
std::string parse_on_new_and_used_parser(const Input& input) {
  const auto parse = [&](test::Parser<T>& parser, const std::string& text) {
    return observe(parser, text, input.goal, "/w/C.q", true);
  };
  test::Parser<T> parser;
  std::string seen = parse(parser, input.first);
  parse(parser, input.second);
  require_same("a new and a used parser", seen, parse(parser, input.first));
  return seen;
}

// The elements are found from the tokens, so their number is checked against the tree.
void find_elements(const std::string& list) {
  // The arrays in `found` are allocated through these functions, which is why std::free releases
  // them below.
  const ParserInfo info{.allocate = std::malloc, .free = std::free};
  const std::unique_ptr<hParser, void (*)(hParser*)> handle(
      qpsInitQorvelParser(&info, hxGetMemoryContext(), hxGetWarningContext()->manager), qpsTermQorvelParser);
  qcNonTermStrs found{};
  if (qpsKinFindTopLevelExprInString(handle.get(), "list", list.c_str(), &found)) return;
  std::free(found.starts);
  std::free(found.lengths);

  test::Parser<char> parser;
  std::size_t elements = 0;
  // The query was given a C string, so the tree must come from the text before the first NUL too.
  // Rows of 2 and 1 elements add up to 3.
  for (const auto& row : (*parser.parse(list.substr(0, list.find('\0')), GOAL_ARRAY))[0].items()) {
    elements += row.size();
  }
  require_same("the counts of elements", std::to_string(elements), std::to_string(found.count));
}

}  // namespace
}  // namespace fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace fuzz;
  const Input input(data, size);
  const std::string narrow = parse_on_new_and_used_parser<char>(input);
  const std::string wide = parse_on_new_and_used_parser<char16_t>(input);
  // Only ASCII has one unit per character in both types. An é takes two bytes but one char16_t, so
  // the positions in the outcomes could differ.
  if (q_parser_ns::is_ascii(input.first)) require_same("the character types", narrow, wide);
  test::raised_by([&] {
    if (input.goal == GOAL_STMT) inIsCodeBlockComplete(input.first.c_str(), nullptr, nullptr, 0, nullptr);
    if (input.goal == GOAL_ARRAY) find_elements(input.first);
  });
  return 0;
}
