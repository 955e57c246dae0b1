/*
 * Checks the text that is made from parsed trees, for both character types. Source goes through
 * test::Parser, source_text turns the tree back into text, and the result is compared as UTF-8.
 * The expected strings are exact, so they also fix the spacing, such as the blank before a number.
 * The growing buffer is tested by itself, without a parser.
 */
#include "parser/tree/unparser.h"

#include <gtest/gtest.h>

#include "support/both_types.h"
#include "support/parsing.h"

namespace q_parser_ns {
namespace {

SUITE_FOR_BOTH_TYPES(Unparser);

TYPED_TEST(Unparser, PrintsWhatTheTreeMeans) {
  // The parts add up to 123456789012345. A large integer is printed as such a sum, so operators
  // around it need parentheses, while a function argument does not.
  const std::string sum = "int64( 100000000000000)+int64( 23456789012345)";
  const std::initializer_list<std::pair<const char*, std::string>> cases{
      {"a + 1", "a+ 1"},
      {"f(x, :, end).b{0x1F}'", "f(x,:,end).b{ 0x1F}'"},
      {"[a -b; 'it''s' \"é\"]", "[a,-b;'it''s',\"é\"]"},
      {"?p.Name", "?p.Name"},
      {"3. / A", " 3.0/A"},
      {"@() x' + 'it''s' + \"it's\"", "anonymousFunction( '@()x''+''it''''s''+\"it''s\"' )"},
      {"{@(a, ~) @(b) b.', 'a'}", "{anonymousFunction( '@(a,~)@(b)b.''' ),'a'}"},
      {"f(int64(123456789012345))", "f(" + sum + ")"},
      {"2 * int64(123456789012345)", " 2*(" + sum + ")"},
      {"~int64(123456789012345)':a", "~(" + sum + ")':a"},
      {"int64(-123456789012345) ^ 2", "(-(" + sum + "))^ 2"},
      {"2 ^ int64(-123456789012345)", " 2^-(" + sum + ")"},
      {"2 ^ -int64(123456789012345)", " 2^-(" + sum + ")"},
  };
  test::Parser<TypeParam> parser;
  for (const auto& [source, expected] : cases) {
    // The parsed tree is the goal node; its first child is the expression to print.
    EXPECT_EQ(test::to_utf8(source_text((*parser.parse(source, GOAL_EXPR))[0])), expected) << source;
  }
}

TYPED_TEST(Unparser, QuotesGeneratedStringsAndSpacesNames) {
  test::Parser<TypeParam> parser;
  // Names after global are separated by blanks, not commas. The call f@B becomes a _feval call
  // with both names as quoted strings.
  EXPECT_EQ(test::to_utf8(source_text(*parser.parse("global a b; f@B;", GOAL_STMT))),
            "global a b;_feval(_qcos_parent_function( 'f', 'B'));#");
}

TEST(TextBuffer, GrowsOutOfItsInlineStorage) {
  const std::string text(600, 'x');
  TextBuffer<char> buffer;
  buffer.text_append(text.data(), text.size());
  // The first append outgrows the 512 inline characters and leaves room for 1144. The second needs
  // 1200, so it must grow again and keep what is already there.
  EXPECT_EQ(buffer.capacity(), 512U + 600 + 32);
  buffer.text_append(text.data(), text.size());
  EXPECT_EQ(buffer.c_str(), text + text);
}

}  // namespace
}  // namespace q_parser_ns
