/*
 * Checks the character primitives that the parser uses for both char and char16_t, and the
 * conversion of argument lists to narrow text. The typed tests build their inputs with from_utf8,
 * so one set of expectations holds for both types. The limit on counts is tested for char16_t
 * alone.
 */
#include <gtest/gtest.h>

#include <array>

#include "support/both_types.h"
#include "support/parsing.h"
#include "text/narrowing.h"
#include "text/text_traits.h"

namespace q_parser_ns {
namespace {

SUITE_FOR_BOTH_TYPES(Characters);

TYPED_TEST(Characters, PrimitivesAgree) {
  using Traits = text_traits<TypeParam>;
  const auto text = test::from_utf8<TypeParam>;
  std::array<TypeParam, 16> buffer{};
  // strcpy returns its target, which strcat then extends to "a.b.c", with dots at 1 and 3.
  Traits::strcat(Traits::strcpy(buffer.data(), text("a.b").c_str()), text(".c").c_str());
  EXPECT_EQ(Traits::strlen(buffer.data()), 5U);
  EXPECT_EQ(Traits::strchr(buffer.data(), '.'), &buffer[1]);
  EXPECT_EQ(Traits::strrchr(buffer.data(), '.'), &buffer[3]);
  TypeParam* rest = nullptr;
  // strtok_r overwrites the first dot with a null and leaves rest at "b.c", which the next
  // comparisons use.
  EXPECT_EQ(Traits::strcmp(Traits::strtok_r(buffer.data(), text(".").c_str(), &rest), text("a").c_str()), 0);
  EXPECT_EQ(Traits::safe_strncasecmp(rest, text("B.CD").c_str(), 3), 0);
  // A null text equals an empty one and sorts before any other.
  EXPECT_EQ(Traits::safe_strncasecmp(nullptr, text("").c_str(), 5), 0);
  EXPECT_LT(Traits::safe_strncmp(nullptr, rest, 3), 0);
}

TEST(Utf16Characters, CountsMustFit32Bits) {
  using Traits = text_traits<char16_t>;
  // 0x7FFFFFFF is the largest count that fits a signed 32-bit integer; one more throws instead of
  // wrapping to a negative number.
  EXPECT_EQ(Traits::compare_narrow_to_wide("é", u"é", 0x7FFFFFFF), 0);
  EXPECT_THROW(Traits::strncmp(u"a", u"a", 0x80000000), boost::numeric::positive_overflow);
}

TYPED_TEST(Characters, NarrowingKeepsNullApartFromEmpty) {
  const auto accented = test::from_utf8<TypeParam>("é");
  const auto empty = test::from_utf8<TypeParam>("");
  // These pointers lead into the strings above, which must therefore have names and outlive the
  // array.
  const std::array<const TypeParam*, 3> texts{accented.c_str(), nullptr, empty.c_str()};
  const narrow_args<TypeParam> narrow(texts.data(), texts.size(), make_narrow_converter());
  EXPECT_STREQ(narrow.c_strs()[0], "é");
  EXPECT_EQ(narrow.c_strs()[1], nullptr);
  EXPECT_STREQ(narrow.c_strs()[2], "");
}

}  // namespace
}  // namespace q_parser_ns
