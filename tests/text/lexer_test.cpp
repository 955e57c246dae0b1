/*
 * Checks the lexer directly, without a parser, for both character types. OpenLexer feeds it either
 * through tokenize, which returns all tokens at once with comments among them, or through
 * set_buffer and next_token, as read_all does. Tests with a CountedMemory declare it before the
 * lexer, so the lexer is destroyed first and the count of live blocks can be checked at the end.
 * Warnings are observed, or turned into exceptions, by replacing the handler of the warning
 * context.
 */
#include "qorvel/parser/lexer.h"

#include <gmock/gmock.h>

#include <vector>

#include "qorvel/parser/unicode_tables.h"
#include "support/both_types.h"
#include "support/counted_memory.h"
#include "support/parsing.h"

namespace test {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

// Makes two inherited members public for the tests and owns the current text, so that positions
// and addresses in it can still be asked about after reading.
template <class T>
class OpenLexer : public LEXER_T<T> {
 public:
  using LEXER_T<T>::LEXER_T;
  using LEXER_T<T>::ascii_shadow_data;
  using LEXER_T<T>::bidi_map;

  std::vector<Q_token_T<T>> tokens_of(std::string_view source) {
    text = from_utf8<T>(source);
    unsigned count = 0;
    auto tokens = this->tokenize(&count, u"f.q", text.data(), text.size());
    std::vector<Q_token_T<T>> result(&tokens[0], &tokens[0] + count);
    // For char, the tokens come in a block of the memory context that the caller has to free, so
    // they are copied out first.
    if constexpr (std::is_same_v<T, char>) this->memory_ctx->free(tokens);
    return result;
  }

  // NAME@position+length ...
  std::string describe(std::string_view source) {
    std::string result;
    for (const Q_token_T<T>& token : tokens_of(source)) {
      result += (result.empty() ? ""s : " "s) + this->tokname(token.id) + '@' + std::to_string(token.position) + '+' +
                std::to_string(token.length);
    }
    return result;
  }

  void read_all(std::string_view source) {
    text = from_utf8<T>(source);
    this->set_buffer(text.data(), text.size(), u"f.q", GOAL_STMT);
    // The comma reads a token before its kind is tested, so the loop needs no body and stops at
    // Q_EOI.
    for (Q_token_T<T> token{}; this->next_token(&token), token.id != Q_EOI;) {
    }
  }

  std::basic_string<T> text;
};

SUITE_FOR_BOTH_TYPES(Lexer);

TYPED_TEST(Lexer, TokenizesWithCommentsInPlace) {
  CountedMemory memory;
  OpenLexer<TypeParam> lexer(&memory, hxGetWarningContext(), nullptr);
  EXPECT_EQ(lexer.describe(""), "Q_EOI@0+0");
  // A comma of length 0 stands for a separator that the text implies: the blank in "1 -b" makes
  // two elements, so one appears at 11, in front of the minus.
  EXPECT_EQ(lexer.describe("a %note\n[1 -b']"),
            "Q_ID@0+1 Q_COMMENT@2+5 Q_EOL@7+1 Q_LSB@8+1 Q_NUMBER@9+1 Q_COMMA@11+0 Q_SUB@11+1 Q_ID@12+1 Q_SQ@13+1 "
            "Q_RSB@14+1 Q_EOI@15+0");
  // A continuation token takes in the rest of its line and the line end: three dots, " why" and
  // \r\n make 9 characters.
  EXPECT_EQ(lexer.describe("1... why\r\n+...\n2"),
            "Q_NUMBER@0+1 Q_DOTDOTDOT@1+9 Q_ADD@10+1 Q_DOTDOTDOT@11+4 Q_NUMBER@15+1 Q_EOI@16+0");
  // A comma of length 0 also follows the condition of the if. The word after show is a command
  // argument, and end inside parentheses gets a token of its own kind, Q_EEND.
  EXPECT_EQ(lexer.describe("if (a) show all, x(end) end"),
            "Q_IF@0+2 Q_LRB@3+1 Q_ID@4+1 Q_RRB@5+1 Q_COMMA@7+0 Q_ID@7+4 Q_DUAL_PARAMETER@12+3 Q_COMMA@15+1 Q_ID@17+1 "
            "Q_LRB@18+1 Q_EEND@19+3 Q_RRB@22+1 Q_COMMA@24+0 Q_END@24+3 Q_EOI@27+0");
  // The text has 8 characters, but the null at 7 ends it, which leaves the block comment
  // incomplete.
  EXPECT_EQ(
      lexer.describe("%%\n%{\na\0"s),
      "Q_CODEPAD_COMMENT@0+2 Q_EOL@2+1 Q_BLOCK_COMMENT@3+3 Q_BLOCK_COMMENT@6+1 Q_INCOMPLETE_COMMENT@7+0 Q_EOI@7+0");
  // 70000 is more than 16 bits can hold, so this fails if a length is stored in too small a type.
  EXPECT_EQ(lexer.describe('%' + std::string(69999, 'a')), "Q_COMMENT@0+70000 Q_EOI@70000+0");
}

TYPED_TEST(Lexer, InternsNamesAndCutsLongOnesWithAWarning) {
  std::vector<std::string> warnings;
  hxGetWarningContext()->manager->handler = [&](const std::string& id, const std::u16string& text) {
    warnings.push_back(id + ' ' + to_utf8(text));
  };
  const std::string name(63, 'n');
  OpenLexer<TypeParam> lexer;
  const auto tokens = lexer.tokens_of(name + "\n" + name + "x+end+end");
  EXPECT_EQ(to_utf8(tokens[0].text), name);
  // Compares addresses, not characters: equal names share one interned text, and the cut name
  // shares that of the full one.
  EXPECT_EQ(tokens[2].text, tokens[0].text);
  EXPECT_EQ(tokens[2].length, 63U);
  // Positions still count the uncut name: 63 + 1 + 64 = 128.
  EXPECT_EQ(tokens[3].position, 128U);
  EXPECT_EQ(tokens[4].text, tokens[6].text);
  EXPECT_THAT(warnings, ElementsAre("QORVEL:namelengthmaxexceeded f.q:2:1: warning: the name '" + name +
                                    "x' is longer than 63 characters and was cut to '" + name + "'"));
}

TYPED_TEST(Lexer, TokenizeCleansUpWhenTheHostThrows) {
  hxGetWarningContext()->manager->handler = [](auto&&...) { throw std::runtime_error("warnings are errors"); };
  CountedMemory memory;
  OpenLexer<TypeParam> lexer(&memory, hxGetWarningContext(), nullptr);
  // One character over the limit of 63 causes the warning, and so the exception, in the middle of
  // tokenize. CountedMemory then reports any block that was not given back.
  EXPECT_THROW(lexer.tokens_of(std::string(64, 'n')), std::runtime_error);
  // tokenize gathers comments through a callback, which must be gone even after an exception;
  // otherwise this comment would reach an object that no longer exists.
  lexer.read_all("% must not reach the collector, which is gone");
}

TYPED_TEST(Lexer, KeepsTheCallersRecordWhenTheNameWarningThrows) {
  hxGetWarningContext()->manager->handler = [](auto&&...) { throw std::runtime_error("warnings are errors"); };
  OpenLexer<TypeParam> lexer;
  const auto text = from_utf8<TypeParam>("a %note\n" + std::string(64, 'n'));
  lexer.set_buffer(text.data(), text.size(), u"f.q", GOAL_STMT);
  Q_token_T<TypeParam> token{};
  lexer.next_token(&token);
  // next_token passes over the comment, so the second token is the line end. The third call throws
  // and must leave that record untouched.
  lexer.next_token(&token);
  const Q_token_T<TypeParam> end_of_line = token;
  EXPECT_THROW(lexer.next_token(&token), std::runtime_error);
  EXPECT_EQ(token.text, end_of_line.text);
  EXPECT_EQ(token.position, end_of_line.position);
  EXPECT_EQ(token.length, end_of_line.length);
  EXPECT_EQ(token.id, Q_EOL);
}

TEST(NarrowLexer, WarnsOfALongNameFromACopyInItsMemoryContext) {
  // A plain TEST has no InFreshScope fixture, so it opens its own scope before it replaces the
  // handler.
  const foundation::vqm::FreshScope scope;
  hxGetWarningContext()->manager->handler = [](auto&&...) {};
  CountedMemory memory;
  OpenLexer<char> lexer(&memory, hxGetWarningContext(), nullptr);
  std::size_t requests = memory.requests;
  lexer.read_all(std::string(63, 'n'));
  // A name that fits gives the baseline; the long name must cost exactly one request more, for the
  // copy.
  const std::size_t short_name = memory.requests - requests;
  requests = memory.requests;
  lexer.read_all(std::string(64, 'n'));
  EXPECT_EQ(memory.requests - requests, short_name + 1);
  // Requests are counted from 0, so memory.requests is the number of the next one. With 10 made so
  // far and a baseline of 3, request 13 fails, which is the one for the copy.
  memory.failing_request = memory.requests + short_name;
  EXPECT_THROW(lexer.read_all(std::string(64, 'n')), std::bad_alloc);
}

TYPED_TEST(Lexer, CallsTheCommentCallbackOnlyWhileItIsEnabled) {
  std::string seen;
  OpenLexer<TypeParam> lexer;
  lexer.set_comment_fcn(
      [](void* context, const TypeParam* text, unsigned long length, unsigned short, unsigned long) {
        *static_cast<std::string*>(context) += to_utf8({text, length});
      },
      &seen);
  lexer.read_all("a %1");
  lexer.suspend_comment_fcn();
  lexer.read_all("%2");
  lexer.resume_comment_fcn();
  lexer.read_all("%3");
  lexer.clear_comment_fcn();
  // Resuming undoes a suspension but does not bring back a cleared callback, so "%4" is not seen.
  lexer.resume_comment_fcn();
  lexer.read_all("%4");
  EXPECT_EQ(seen, "%1%3");
}

TYPED_TEST(Lexer, AnswersQuestionsAboutTheText) {
  OpenLexer<TypeParam> lexer;
  // Only a comment follows the continuation, so the text still counts as continued, and the
  // parenthesis is open.
  lexer.read_all("f(1; ...\n % more");
  EXPECT_TRUE(lexer.is_continued());
  EXPECT_TRUE(lexer.are_parens_unbal());
  testing::internal::CaptureStdout();
  lexer.dump_state();
  EXPECT_THAT(testing::internal::GetCapturedStdout(), testing::StartsWith('\n' + std::string(19, ' ') + "at 16 of 16"));

  lexer.read_all("a\r\nb\rc ...\nde");
  EXPECT_FALSE(lexer.is_continued());
  EXPECT_FALSE(lexer.are_parens_unbal());
  // \r\n and a lone \r each end one line. The text has 13 characters, so 13 is the place just
  // after "de", and 99 is brought back to it.
  for (const auto& [position, place] :
       {std::pair{0UL, "f.q:1:1"}, {3, "f.q:2:1"}, {5, "f.q:3:1"}, {13, "f.q:4:3"}, {99, "f.q:4:3"}}) {
    EXPECT_EQ(to_utf8(lexer.getFileLineColumnSpecifier(position)), place);
  }

  EXPECT_TRUE(lexer.is_keyword(from_utf8<TypeParam>("spmd").c_str()));
  EXPECT_FALSE(lexer.is_keyword(from_utf8<TypeParam>("methods").c_str()));
  EXPECT_STREQ(lexer.tokenStringLiteral(Q_DOTSLASH), ".\\");
  // The function is passed without an object or arguments, and raised_by calls it.
  EXPECT_EQ(raised_by(lexer.out_of_memory_DEPRECATED), "QORVEL:nomem");
}

TEST(Utf16Lexer, PairsEachPieceWithTheShadowAsFarAsThatReaches) {
  OpenLexer<char16_t> lexer;
  lexer.read_all("éa + b\0+c"s);
  const auto shadow_of = [&](std::size_t offset) {
    return lexer.bidi_map->lookup_symbol_from_uchar_to_char(lexer.text.data() + offset);
  };
  // The shadow replaces é by an underscore and stops at the null. Offsets 0 and 5 begin a piece
  // and are found; 1 lies inside a name, and 7 is beyond the null.
  EXPECT_STREQ(shadow_of(0), "_a + b");
  EXPECT_EQ(shadow_of(1), nullptr);
  EXPECT_EQ(shadow_of(5), lexer.ascii_shadow_data + 5);
  EXPECT_EQ(shadow_of(7), nullptr);
}

TEST(Utf16Lexer, RefusesPcode) {
  LEXER_T<char16_t> lexer;
  // The ending is recognised in either case. After the refusal the lexer must still be usable and
  // give Q_EOI at once, as the next lines check.
  EXPECT_EQ(raised_by([&] { lexer.reset_buffer(u"x", 1, u".P"); }), "QORVEL:badPfileVersion");
  Q_token_T<char16_t> token{};
  lexer.initial_lstate(GOAL_EXPR);
  lexer.next_token(&token);
  EXPECT_EQ(token.id, Q_EOI);
  // A name that merely ends in the letter p is not P-code; the extension has to be .p as a whole.
  EXPECT_EQ(raised_by([&] { lexer.reset_buffer(u"x", 1, u"a.qp"); }), "");
}

}  // namespace
}  // namespace test
