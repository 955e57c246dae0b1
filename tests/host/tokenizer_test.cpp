// The lexical rules, checked on the tokenizer's own pieces.
#include "qorvel/host/tokenizer.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "support/both_types.h"
#include "support/parsing.h"

namespace test {
namespace {

using namespace std::string_literals;
using qtok::Kind;

// The length counts units of the source type while the text is UTF-8, so the two differ for 𝒜: two
// units in UTF-16, four bytes here.
struct Cut {
  Kind kind;
  std::size_t length;
  std::string text;
};

// Cuts the whole text into pieces by removing each piece from the front of what is left. A
// supplied comma has length 0 and removes nothing.
template <class T>
std::vector<Cut> cut(std::basic_string_view<T> source, ParserGoal goal = GOAL_FILE) {
  const std::vector<T> exact(source.begin(), source.end());  // so that the sanitizer sees a read past the end
  QTOK_T<T> tokenizer;
  tokenizer.initialize(exact.data(), exact.size(), false);
  // Setting the state a second time must change nothing, or the results expected for these two
  // goals would no longer hold.
  for (int times = 0; times < 2; ++times) {
    if (goal == GOAL_EXPR) tokenizer.set_expr_state();
    if (goal == GOAL_ARRAY) tokenizer.set_array_state();
  }
  std::vector<Cut> pieces;
  while (const qtok::Piece piece = tokenizer.next_token()) {
    const std::size_t length = qtok::length_of(piece);
    // This throws instead of only recording a failure, because remove_prefix past the end is
    // undefined.
    if (length > source.size()) throw std::logic_error("a piece passes the end of the text");
    pieces.push_back({qtok::kind_of(piece), length, to_utf8(source.substr(0, length))});
    source.remove_prefix(length);
  }
  EXPECT_EQ(source.size(), 0U) << "the pieces do not cover the text";
  // The end is stable: after the first 0, another request must give 0 again.
  EXPECT_EQ(tokenizer.next_token(), 0U);
  return pieces;
}

// The numbers of the kinds, with `_` for blanks and `·` for a supplied comma.
template <class T>
std::string kinds(std::string_view source, ParserGoal goal = GOAL_FILE) {
  std::string text;
  for (const Cut& piece : cut<T>(from_utf8<T>(source), goal)) {
    text += text.empty() ? "" : " ";
    // The length is tested first, since a supplied comma would otherwise show as the number of its
    // kind, like a comma that stands in the text.
    text += piece.length == 0 ? "·" : piece.kind == Kind::Blanks ? "_" : std::to_string(static_cast<int>(piece.kind));
  }
  return text;
}

// The texts of the pieces other than blanks.
template <class T>
std::string tokens(std::string_view source, ParserGoal goal = GOAL_FILE) {
  std::string text;
  for (const Cut& piece : cut<T>(from_utf8<T>(source), goal)) {
    // Two blanks part the pieces, so that a piece with a blank inside, such as 'my file' or (1,
    // 2), can still be told from two pieces.
    if (piece.kind != Kind::Blanks) text += (text.empty() ? "" : "  ") + (piece.length == 0 ? "·" : piece.text);
  }
  return text;
}

// The source must yield at least one piece, as back() on an empty vector is undefined.
template <class T>
Kind last_kind(const std::string& source) {
  return cut<T>(from_utf8<T>(source)).back().kind;
}

using Table = std::initializer_list<std::pair<std::string, std::string>>;

template <class T>
void expect_kinds(Table cases) {
  for (const auto& [source, expected] : cases) EXPECT_EQ(kinds<T>(source), expected) << source;
}

template <class T>
void expect_tokens(Table cases) {
  for (const auto& [source, expected] : cases) EXPECT_EQ(tokens<T>(source), expected) << source;
}

SUITE_FOR_BOTH_TYPES(Tokenizer);

TYPED_TEST(Tokenizer, BlanksCommentsAndContinuations) {
  // The kind of a line end depends on what is open: 100 outside, 101 inside square brackets, 120
  // inside parentheses, where the closing one then comes as 118 and not 53. CR LF is a single line
  // end. A %{ opens a block comment only when it is alone on its line; with text before or after
  // it on the line it is an ordinary comment, 105.
  expect_kinds<TypeParam>({
      {" \t\f\va\r\nb\rc\n", "_ 40 100 40 100 40 100"},
      {"\xEF\xBB\xBF %{\n%}\0"s, "_ _ 106 108 _"},
      {"a\0\0"s, "40 122 _"},
      {"[1\n2](1\n)", "54 42 101 42 55 52 42 120 118"},
      {"%a\n%#a\n %% a\n%%\n%%a\na %% a", "105 100 110 100 _ 109 100 109 100 105 100 40 _ 105"},
      {" %{ \n %{\n\n%} x\n %}\n%}\n%}", "_ 106 106 107 107 108 108 105"},
      {"a %{\n%{ a\n", "40 _ 105 100 105 100"},
      {"1 ... %#'\n+...\n2", "42 _ 111 105 102 70 111 102 42"},
      {"[1 ...\n%a\n%b\n2%c\n]", "54 42 _ 111 102 105 102 105 102 · 42 105 101 55"},
      {"1 ...\n%a\n2", "42 _ 111 102 105 100 42"},
  });
}

TYPED_TEST(Tokenizer, NamesAndKeywords) {
  // The same word changes kind with its place. In "x(end)=end;end" the first two are values, 41,
  // and the last closes a block, 8; after a dot it is a name, 40. Likewise methods is a name
  // before classdef and a keyword, 30, directly in the class, while events is a name inside the
  // methods block and a keyword, 31, after its end.
  expect_kinds<TypeParam>({
      {"a_1;_a;ifs", "40 50 122 40 50 40"},
      {"s.if;s. end", "40 80 40 50 40 80 _ 40"},
      {"x(end)=end;end", "40 52 41 53 95 41 50 8"},
      {"function end", "1 _ 41"},
      {"methods;classdef C;methods;events;end;events", "40 50 25 _ 40 50 30 50 40 50 8 50 31"},
      {"function f;;arguments;end;arguments (A) %\nend;x;arguments",
       "1 _ 40 50 50 36 50 8 50 36 _ 52 40 53 _ 105 100 8 50 40 50 40"},
      {"arguments", "40"},
      {"function f;arguments(a())", "1 _ 40 50 40 52 40 52 53 53"},
      {"function f;arguments=1", "1 _ 40 50 40 95 42"},
      {"function f;function g;end;arguments", "1 _ 40 50 1 _ 40 50 8 50 40"},
  });
  const bool is_utf16 = std::is_same_v<TypeParam, char16_t>;
  // In UTF-16 the letters and the digit form one name, and the surrogate pair of 😀 gives one
  // piece. In 8-bit text each character outside ASCII is a fault of its own, but still one piece
  // for all its bytes.
  EXPECT_EQ(kinds<TypeParam>("é𝒜1+€😀"), is_utf16 ? "40 70 122 122" : "122 122 42 70 122 122");
}

TYPED_TEST(Tokenizer, NumbersAndStrings) {
  // The dot of "1.*1" goes to the operator, which leaves a plain 1 of kind 42. A suffix limits the
  // value: 0x100u8 is 256, which does not fit into 8 bits, so it is 135, and the binary
  // counterpart is 136. A width that does not exist, as in 0x1u7, gives 134. After a closed string
  // a quote is an operator, 60, yet after the parameters of @(x) it opens a string.
  expect_kinds<TypeParam>({
      {"1,1.,.5,2E-4i,1d3,1J,1.e2", "42 51 43 51 43 51 43 51 43 51 43 51 43"},
      {"1ix,1e,1e+", "42 40 51 124 51 124"},
      {"1.*1./1.\\1.^1.'+1...", "42 81 42 82 42 83 42 84 42 61 70 42 111"},
      {"0xfF,0B10u8,0x0FFs8,0xFFFFFFFFFFFFFFFF", "132 51 133 51 132 51 132"},
      {"0x,0xG,0b2,0x1u7,0x1U8", "134 51 134 51 134 51 134 51 134"},
      {"0x100u8,0x10000000000000000,0b100000000u8", "135 51 135 51 136"},
      {"'a''b'+\"a\"\"b\"'", "44 70 129 60"},
      {"x='a''\n\"a", "40 95 121 100 130"},
      {"@(x)'a'", "63 52 40 53 44"},
  });
}

TYPED_TEST(Tokenizer, SuppliesCommas) {
  // Inside brackets, a blank before a sign with none after it separates elements: "a -b" gets a
  // comma, "c - d" and "e-f" do not. Parentheses, and braces that index, suspend this, so g(2 -3)
  // stays one argument. Outside brackets a comma is supplied between a finished condition or
  // expression and the statement or keyword that follows it.
  expect_tokens<TypeParam>({
      {"[a -b, c - d, e-f]", "[  a  ·  -  b  ,  c  -  d  ,  e  -  f  ]"},
      {"[a' 'b' c.']", "[  a  '  ·  'b'  ·  c  .'  ]"},
      {"[f (1) g(2 -3)]", "[  f  ·  (  1  )  ·  g  (  2  -  3  )  ]"},
      {"{@(x) -x @g}", "{  @  (  x  )  -  x  ·  @  g  }"},
      {"{a {1 2} b{1 -2}}", "{  a  ·  {  1  ·  2  }  ·  b  {  1  -  2  }  }"},
      {"[a ~= b ~c ?d .5 .e]", "[  a  ~=  b  ·  ~  c  ·  ?  d  ·  .5  .  e  ]"},
      {"[a +...\nb]", "[  a  +  ...  \n  b  ]"},
      {"y = c{k -1} ';", "y  =  c  {  k  -  1  }  '  ;"},
      {"if (a) show all, end", "if  (  a  )  ·  show  all  ,  end"},
      {"for k = 1:3 f(k) end", "for  k  =  1  :  3  ·  f  (  k  )  ·  end"},
      {"try, a, catch end", "try  ,  a  ,  catch  end"},
      {"switch x case 1 break otherwise return end end",
       "switch  x  case  1  ·  break  ·  otherwise  return  ·  end  ·  end"},
  });
  // As an expression the text gets no commas at its top level, and end does not close a block. As
  // an array it behaves as if a bracket were already open, so the blank before -1 brings a comma
  // and the line end is 101.
  EXPECT_EQ(tokens<TypeParam>("a -1 end [b c]", GOAL_EXPR), "a  -  1  end  [  b  ·  c  ]");
  EXPECT_EQ(kinds<TypeParam>("a -1\n] end", GOAL_ARRAY), "40 _ · 71 42 101 118 _ · 41");
}

TYPED_TEST(Tokenizer, Commands) {
  // Within a command, a parenthesis shields the comma and blank in (1, 2), while a semicolon
  // outside it ends the command. Quotes shield the percent sign, which would otherwise start a
  // comment.
  expect_tokens<TypeParam>({
      {"load 'my file' -x (1, 2); b", "load  'my file'  -x  (1, 2)  ;  b"},
      {"a b(c %d", "a  b(c   %d"},
      {"a b\"%\"c) d...\ne", "a  b\"%\"c)  d  ...  \n  e"},
  });
  // Blanks on both sides decide: "a -1" is a command with the word -1, kind 45, but "a - 1" is a
  // subtraction. A single = makes an assignment even without a blank after it, whereas "a ==1" is
  // a command.
  expect_kinds<TypeParam>({
      {"a -1", "40 _ 45"},
      {"a ==1", "40 _ 45"},
      {"a ~ 1", "40 _ 45 _ 45"},
      {"a...\nb", "40 111 102 45"},
      {"a - 1;a .* b;a =1;a (1);a ;a %",
       "40 _ 71 _ 42 50 40 _ 81 _ 40 50 40 _ 95 42 50 40 _ 52 42 53 50 40 _ 50 40 _ 105"},
      {"a b'c d\ne", "40 _ 121 100 40"},
      {"else a b", "9 _ 40 _ 45"},
      {"!a, b\n1!", "46 100 42 122"},
      {"classdef C;properties;a b;!", "25 _ 40 50 28 50 40 _ 40 50 122"},
  });
}

TYPED_TEST(Tokenizer, FaultsAndLimits) {
  expect_kinds<TypeParam>({{"(]", "52 119"}, {"a..b!=$`#", "40 112 40 96 64 65 67"}});

  // Exactly `most` steps must pass and one more must fault. Where start opens and closes a level
  // itself, the full number still fits after it, which shows that closing gives the level back.
  const auto expect_limit = [](const std::string& start, const std::string& step, std::size_t most, Kind fault) {
    EXPECT_NE(last_kind<TypeParam>(start + repeated(step, most)), fault);
    EXPECT_EQ(last_kind<TypeParam>(start + repeated(step, most + 1)), fault);
  };
  expect_limit("", "[", 256, Kind::BracketTooDeep);
  expect_limit("try end", " try", 256, Kind::BlockTooDeep);
  expect_limit("", "%{\n", 256, Kind::CommentTooDeep);
  expect_limit("classdef C, methods, function f, end", ", function", 16, Kind::FunctionTooDeep);
  // Behind the end of the class the limit on nested functions no longer applies, so even a hundred
  // in a row come out as ordinary keywords.
  EXPECT_EQ(last_kind<TypeParam>("classdef C, end" + repeated(", function", 100)), Kind::Function);

  EXPECT_EQ(kinds<TypeParam>('%' + std::string(qtok::max_piece_length - 1, 'a')), "105");
  EXPECT_EQ(kinds<TypeParam>('%' + std::string(qtok::max_piece_length, 'a') + '\n'), "137 137 100");

  // Only one unit exists behind this pointer although 2^31 are announced, so the tokenizer has to
  // refuse on the length alone, before it reads the text.
  const TypeParam unread{};
  QTOK_T<TypeParam> tokenizer;
  tokenizer.initialize(&unread, 1UL << 31, false);
  EXPECT_EQ(tokenizer.next_token(), static_cast<qtok::Piece>(Kind::TooLong));
  EXPECT_EQ(tokenizer.next_token(), 0U);
}

// `cut` checks that the pieces are contiguous and cover the text.
TYPED_TEST(Tokenizer, CoversAnyText) {
  const std::vector<std::string> words{" ",  "\n",  "\r", "...", ".", "%",        "%{",       "%}",       "'",
                                       "\"", "(",   "[",  "{",   ")", "]",        "}",        "a",        "1",
                                       "e",  "0x",  "-",  "=",   ",", "@",        "if",       "!",        "end",
                                       "é",  "\0"s, "𝒜",  ";",   "~", "function", "classdef", "arguments"};
  std::mt19937 random(1);  // NOLINT(cert-msc*): the same texts every time
  for (int round = 0; round < 20000; ++round) {
    std::basic_string<TypeParam> text;
    for (auto length = random() % 16; length > 0; --length) {
      text += from_utf8<TypeParam>(words[random() % words.size()]);
      // Overwriting the last unit at random can break a UTF-8 sequence or a surrogate pair, so
      // malformed text is covered too. The words are not empty, so back() is valid.
      if (random() % 16 == 0) text.back() = static_cast<TypeParam>(random());
    }
    // Only the expression and array goals change the state in cut; the other values run as a file.
    cut<TypeParam>(text, static_cast<ParserGoal>(round % 4));
  }
}

}  // namespace
}  // namespace test
