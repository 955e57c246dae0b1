/*
 * Checks the questions that can be asked about a piece of source without keeping a tree: whether
 * it is a keyword, a legal expression, or a complete block of code. `test_block` turns the last
 * answer into one line for both character types. The later tests look at what such a question
 * leaves behind: warnings, comment callbacks, the caller's buffer, and the parsers kept for the
 * next question.
 */
#include "qorvel/parser/queries.h"

#include <gmock/gmock.h>

#include <array>

#include "support/both_types.h"
#include "support/counted_memory.h"
#include "support/parsing.h"

namespace test {
namespace {

SUITE_FOR_BOTH_TYPES(Queries);

TYPED_TEST(Queries, KeywordsAndExpressions) {
  const auto text = from_utf8<TypeParam>;
  EXPECT_NE(inIsKeyword(text("parfor").c_str()), 0);
  for (const char* word : {"", "If", "ïf", "arguments"}) EXPECT_EQ(inIsKeyword(text(word).c_str()), 0) << word;

  EXPECT_TRUE(qps_is_syntactically_legal_Q(text("a +1;").c_str()));
  for (const char* wrong : {"", "a+", "a = 1"}) {
    EXPECT_FALSE(qps_is_syntactically_legal_Q(text(wrong).c_str())) << wrong;
  }
  EXPECT_EQ(raised_by([&] { qps_is_syntactically_legal_Q(text("a(1)@B").c_str()); }), "QORVEL:class:InvalidIdBeforeAt");
}

// "state", or "state identifier position" if something was written.
template <class T>
std::string test_block(const char* source) {
  // The 8-bit form writes into a buffer of limited size and the 16-bit one into a string, so the
  // message is brought to one type before it is compared.
  std::array<char, qps_message_id_size> id{};
  unsigned long position = 0;
  std::string message(200, '\0');
  int state = 0;
  if constexpr (std::is_same_v<T, char>) {
    state = inIsCodeBlockComplete(source, id.data(), message.data(), static_cast<int>(message.size()), &position);
  } else {
    std::u16string text;
    state = inIsCodeBlockComplete(from_utf8<T>(source), id.data(), text, &position);
    message = to_utf8(text);
  }
  EXPECT_EQ(message.find("error: ") != std::string::npos, id[0] != 0) << source;
  // The position is given only with an identifier. It is an offset from zero: in "x; if x" the
  // block without an end starts at 3.
  return std::to_string(state) + (id[0] ? ' ' + std::string(id.data()) + ' ' + std::to_string(position) : "");
}

TYPED_TEST(Queries, CodeBlocks) {
  for (const auto& [source, expected] : {
           std::pair{"", "0"},
           {"x = 1", "0"},
           {"x = 1 ...\n", "1"},
           {"x; if x", "1 QORVEL:q_missing_end 3"},
           {"x = [1\n", "1 QORVEL:q_incomplete_statement 7"},
           {"%{\na", "1 QORVEL:q_unterminated_block_comment 4"},
           {"x = 1)", "2 QORVEL:q_improper_grouping 5"},
           {"x = 'a", "2 QORVEL:q_unterminated_string 4"},
       }) {
    EXPECT_EQ(test_block<TypeParam>(source), expected) << source;
  }
}

TYPED_TEST(Queries, TheCodeBlockTestLeavesWarningsAndCommentsAsTheyWere) {
  testing::internal::CaptureStderr();
  // 64 letters are too many for a name, and yet nothing may be printed, even though the question
  // ends in an exception.
  EXPECT_EQ(raised_by([] { test_block<TypeParam>((std::string(64, 'n') + "(1)@B").c_str()); }),
            "QORVEL:class:InvalidIdBeforeAt");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_FALSE(hxIsWarningModeOn(hxGetWarningContext()->manager, hx_quiet_warning_mode));

  int comments = 0;
  Parser<TypeParam> parser;
  parser->set_comment_fcn([](void* count, auto...) { ++*static_cast<int*>(count); }, &comments);
  const auto text = from_utf8<TypeParam>("% one\nx(1)@B");
  bool incomplete = false;
  // The comment in this text must not reach the callback. The callback must be back in place after
  // the exception, so that "% two" alone is counted.
  EXPECT_ANY_THROW(parser->is_block_complete(&incomplete, nullptr, nullptr, nullptr, text.data(), text.size()));
  parser.parse("% two");
  EXPECT_EQ(comments, 1);
}

TEST(CodeBlockBuffer, IsNeverOverrunAndAlwaysEndsInANul) {
  const auto written = [](int size) {
    std::string buffer = "########";
    EXPECT_EQ(inIsCodeBlockComplete(")", nullptr, buffer.data(), size, nullptr), CODE_BLOCK_ERROR);
    return buffer;
  };
  using namespace std::string_literals;
  // Five bytes hold four characters and the NUL, and the rest of the buffer stays untouched.
  EXPECT_EQ(written(5), ":1:1\0###"s);
  EXPECT_EQ(written(1), "\0#######"s);
  EXPECT_EQ(written(0), "########");
  EXPECT_EQ(written(-1), "########");
  EXPECT_EQ(inIsCodeBlockComplete(")", nullptr, nullptr, 100, nullptr), CODE_BLOCK_ERROR);
}

TEST(CodeBlockPool, LendsItsParsersAsAStack) {
  CountedMemory memory;
  const foundation::vqm::FreshScope scope(&memory);
  memory.failing_request = 1;
  // The parser cannot be made, which must not keep the next question from making one.
  EXPECT_THROW(test_block<char>("x"), std::bad_alloc);
  EXPECT_ANY_THROW(test_block<char>("x(1)@B"));
  const std::size_t one_parser = memory.live.size();
  EXPECT_EQ(test_block<char>("x"), "0");
  // The question that threw returned its parser, so this one needed no more memory.
  EXPECT_EQ(memory.live.size(), one_parser);

  // Asks from within a warning, while the outer question still has its parser, so a second one is
  // needed. Both are kept afterwards.
  hxGetWarningContext()->manager->handler = [](auto&&...) {
    EXPECT_EQ(test_block<char>(")"), "2 QORVEL:q_improper_grouping 0");
  };
  EXPECT_EQ(test_block<char>(("if " + std::string(64, 'n')).c_str()), "1 QORVEL:q_missing_end 0");
  EXPECT_EQ(memory.live.size(), 2 * one_parser);
}

}  // namespace
}  // namespace test
