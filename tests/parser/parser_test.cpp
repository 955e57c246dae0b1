/*
 * Drives the parser object through its public calls, each test for both character types. An error
 * either is raised during the parse or stays pending until it is raised on request or replaced by
 * the next parse, and the outcome text begins with the word for which it was. Where blocks of
 * memory matter, a CountedMemory is put under the parser to watch what is live and to make a
 * chosen request fail. Several tests reuse one parser on purpose, so state left over from an
 * earlier text would show.
 */
#include <gmock/gmock.h>

#include <array>
#include <limits>
#include <sstream>

#include "support/both_types.h"
#include "support/counted_memory.h"
#include "support/parsing.h"

namespace test {
namespace {

using jn::util::Option;

SUITE_FOR_BOTH_TYPES(ParserObject);

TYPED_TEST(ParserObject, TellsScriptsFromDefinitions) {
  Parser<TypeParam> parser;
  EXPECT_TRUE(parser->is_a_script());
  // Functions after a first statement still make a script, and so does an empty text.
  for (const auto& [source, is_script] :
       {std::pair{"function f", false}, {"x; function f, end", true}, {"classdef C, end", false}, {"", true}}) {
    ASSERT_NE(parser.parse(source), nullptr);
    EXPECT_EQ(parser->is_a_script(), is_script) << source;
  }
}

TYPED_TEST(ParserObject, CopiesTheOptionsThatItIsGiven) {
  jn::util::LanguageOptions options;
  options.set(Option::NameValuePairs);
  const std::unique_ptr<PARSER_T<TypeParam>> parser(
      PARSER_T<TypeParam>::create(hxGetMemoryContext(), hxGetWarningContext(), options));
  // The caller's object changes after the parser was made, so a parser that only referred to it
  // would now see the option off.
  options.set(Option::NameValuePairs, false);
  EXPECT_TRUE(parser->get_options().isOn(Option::NameValuePairs));
}

TYPED_TEST(ParserObject, ADetachedCopyIsOneBlockInSourceOrder) {
  CountedMemory memory;
  Parser<TypeParam> parser(&memory);
  auto* tree = parser.parse("  -a + f(bc)", GOAL_EXPR);
  const std::string printed = qparse::print_tree((*tree)[0], {.positions = true});
  auto* copy = parser->copy_tree_out(&(*tree)[0]);
  // The parser's own nodes go first, so a copy that still pointed into them would fail in the
  // checks below.
  parser->free_nodes();

  EXPECT_EQ(qparse::print_tree(*copy, {.positions = true}), printed);
  // The lookup succeeds only if the copy is the start of an allocated block, and the size says
  // that all 11 nodes are in it.
  EXPECT_EQ(memory.live.at(copy), 11 * sizeof *copy);
  // Siblings lie side by side, level after level: the root in slot 0, its three children in 1 to
  // 3, then the children of the first from 4 and those of the third from 6.
  EXPECT_EQ(copy->children, copy + 1);
  EXPECT_EQ((*copy)[0].children, copy + 4);
  EXPECT_EQ((*copy)[2].children, copy + 6);

  std::size_t start = 0;
  std::size_t end = 0;
  PARSER_T<TypeParam>::tree_span(&start, &end, copy);
  // The span leaves out the two leading blanks and ends one past the closing parenthesis: 2 + 10 =
  // 12.
  EXPECT_EQ(std::pair(start, end), std::pair(2UL, 12UL));
  PARSER_T<TypeParam>::tree_span(&start, &end, nullptr);
  // The conjunction has all bits set only if both values do, so this checks start and end at once.
  EXPECT_EQ(start & end, std::numeric_limits<std::size_t>::max());

  std::ostringstream out;
  ptDump(copy, 0, 0);
  ptDump(copy, 0, 0, out);
  EXPECT_EQ(out.str(), "");
  parser->free_tree_copy(copy);
  EXPECT_EQ(parser->copy_tree_out(nullptr), nullptr);
}

TYPED_TEST(ParserObject, MemoryDoesNotGrowFromFileToFile) {
  CountedMemory memory;
  Parser<TypeParam> parser(&memory);
  const std::string source = repeated("x = f(1);", 1000);
  // The first parse may take the blocks it needs; the second, of the same text, has to get by with
  // them.
  parser.parse(source);
  const std::size_t after_first = memory.live_bytes();
  parser.parse(source);
  EXPECT_EQ(memory.live_bytes(), after_first);
}

TYPED_TEST(ParserObject, AnErrorStaysPendingUntilTheNextParse) {
  Parser<TypeParam> parser;
  std::array<char, qps_message_id_size> id{"untouched"};
  // With no error pending, the buffer must not be written.
  parser->report_error(nullptr, id.data());
  EXPECT_STREQ(id.data(), "untouched");

  EXPECT_EQ(parser.outcome("x; if y"), "pending q_missing_end at 1:4");
  // The missing end found by the parse takes precedence over this mark, which only has an effect
  // for the next text.
  parser->set_incomplete_at_end();
  parser->report_error(nullptr, id.data());
  EXPECT_STREQ(id.data(), "QORVEL:q_missing_end");
  // Offsets count from 0 and columns from 1, so column 4 is offset 3.
  EXPECT_EQ(parser->error_position(), 3U);

  parser.parse("x; function f");
  parser->set_incomplete_at_end();
  EXPECT_EQ(raised_by([&] { parser->raise_pending_error(); }), "QORVEL:q_incomplete_statement");

  parser.parse("x");
  EXPECT_EQ(raised_by([&] { parser->raise_pending_error(); }), "QORVEL:lang:InternalError");
}

// The text of the internal error that raise_pending_error gives when it has nothing to raise.
template <class T>
std::string internal_error_of(Parser<T>& parser) {
  // If nothing is thrown, the empty result makes the callers' EndsWith fail.
  try {
    parser->raise_pending_error();
  } catch (const IUserException& error) {
    EXPECT_EQ(error.GetID(), "QORVEL:lang:InternalError");
    return to_utf8(error.GetUnicodeMessageTxt());
  }
  return "";
}

TYPED_TEST(ParserObject, RaisesAnInternalErrorWithoutATextOrAMessage) {
  Parser<TypeParam> parser;
  EXPECT_THAT(internal_error_of(parser), testing::EndsWith("a = 0, b = 0"));
}

TYPED_TEST(ParserObject, ParseOrRaiseStartsFromAClearErrorState) {
  Parser<TypeParam> parser;
  // The error lies before the token that the parse stopped at.
  EXPECT_EQ(parser.outcome("x(1)@B"), "raised class:InvalidIdBeforeAt at 1:4");
  EXPECT_EQ(parser->error_position(), 3U);
  const auto text = from_utf8<TypeParam>("y");
  parser->set_buffer(text.data(), text.size(), u"/w/C.q", GOAL_FILE);
  ASSERT_NE(parser->parse_or_raise(GOAL_FILE), nullptr);
  EXPECT_EQ(parser->error_position(), 6U);
  EXPECT_THAT(internal_error_of(parser), testing::EndsWith("a = 0, b = 0"));
}

TYPED_TEST(ParserObject, ReportsEachLimitWhereItIsPassed) {
  const std::string long_name = repeated("a.", 512);
  const std::string method = "classdef C, methods,\nfunction ";
  // Cases stand on both sides of a limit. long_name has 1024 characters, so "?" takes a name of
  // 1026 and refuses 1027. A method name may have 1022 + 1 = 1023 characters, but not 1024. For f@
  // the whole counts: 2 + 1020 + 2 = 1024 passes, and one more fails. Of parameters, 255 + 1 = 256
  // pass and 257 do not.
  const std::initializer_list<std::pair<std::string, std::string>> cases{
      {repeated("(", 257), "pending q_parenthesis_depth at 1:257"},
      {repeated("try\n", 257), "pending q_deep_statements at 257:1"},
      {repeated("%{\n", 257), "pending q_deep_block_comments at 257:1"},
      {"classdef C, methods\n" + repeated("function f\n", 17), "pending q_deep_nest_fcns at 18:1"},
      {"x = '" + std::string(1 << 24, 'a') + "'", "pending limits:TextTooLong at 1:5"},
      {repeated("-", 994) + "1", ""},
      {repeated("-", 2000) + "1", "pending q_complicated_parse at 1:997"},
      {repeated("function f\n", 2000), ""},
      {repeated("function f\n", 17) + "if x, function g", "pending q_missing_variable_or_function at 18:7"},
      {"?" + long_name + "bc", ""},
      {"?" + long_name + "b.c", "raised q_complicated_parse at 1:1028"},
      {method + long_name.substr(2) + "b, end, end, end", ""},
      {method + long_name.substr(2) + "bc, end, end, end", "raised q_complicated_parse at 2:10"},
      {"x; f@" + long_name.substr(4) + "bc", ""},
      {"x; f@" + long_name.substr(4) + "bcd", "raised q_complicated_parse at 1:4"},
      {method + "f(" + repeated("a,", 255) + "a), end, end, end", ""},
      {method + "f(" + repeated("a,", 256) + "a), end, end, end", "raised q_class_method_too_complicated at 2:10"},
      {method + "[" + repeated("a,", 256) + "a] = f, end, end, end", "raised q_class_method_too_complicated at 2:528"},
  };
  jn::util::LanguageOptions options;
  options.set(Option::QcosSuperclassMethodCallOptimization);
  Parser<TypeParam> parser;
  parser->set_options(options);
  for (const auto& [source, expected] : cases) {
    const std::string outcome = parser.outcome(source);
    // On success the outcome is the printed tree, so it is replaced by the empty text that the
    // passing cases expect.
    EXPECT_EQ(parser.tree ? "" : outcome, expected) << source.substr(0, 40);
  }
}

// Each request of the memory context fails in turn. CountedMemory finds what is not given back.
TYPED_TEST(ParserObject, SurvivesEveryFailedAllocation) {
  const std::string source =
      "classdef C < A, properties, x (1, 1) K {f} = 1, y (:, 2) K, end, methods, function o = C, o@A; end, end, end";
  const std::string expected = Parser<TypeParam>().outcome(source);
  // The loop has no bound of its own: it stops at the first number that the whole run no longer
  // reaches.
  for (std::size_t failing = 0;; ++failing) {
    CountedMemory memory;
    memory.failing_request = failing;
    // Declared after the memory, so that it is destroyed first, and outside the try, so that the
    // handler can go on using it.
    std::unique_ptr<Parser<TypeParam>> parser;
    try {
      parser = std::make_unique<Parser<TypeParam>>(&memory);
      (*parser)->free_tree_copy((*parser)->copy_tree_out(parser->parse(source)));
      // More requests than this would mean that one failed without a bad_alloc reaching the test.
      ASSERT_EQ(memory.requests, failing) << "a failure went unnoticed";
      ASSERT_GT(failing, 6U) << "the lowering should need more blocks than the first";
      break;
    } catch (const std::bad_alloc&) {
      // The same parser must work again after the failure. If its construction was what failed,
      // there is none to ask and the comparison holds trivially.
      EXPECT_EQ(parser ? parser->outcome(source) : expected, expected);
    }
  }
}

}  // namespace
}  // namespace test
