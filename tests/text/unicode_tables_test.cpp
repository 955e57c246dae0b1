#include "qorvel/parser/unicode_tables.h"

#include <gmock/gmock.h>

#include <sstream>

#include "qorvel/host/vm_scope.h"

namespace q_parser_ns {
namespace {

TEST(SymbolTable, KeepsNamesWithOneSpellingApart) {
  uchar_symbol_table table;
  const auto first = table.insert_symbol(u"aé");
  const auto second = table.insert_symbol(u"aü");
  EXPECT_STREQ(second.second, "a_");
  EXPECT_NE(first.first, second.first);
  EXPECT_EQ(table.insert_symbol(u"aü"), second);

  EXPECT_EQ(table.lookup_symbol_as_uchar(u"aü"), second.first);
  EXPECT_EQ(table.lookup_symbol_from_uchar_to_char(u"aü"), second.second);
  EXPECT_EQ(table.lookup_symbol_from_char_to_uchar("a_"), first.first);
  EXPECT_EQ(table.lookup_symbol_from_char_to_uchar(second.second), second.first);
  EXPECT_EQ(table.lookup_symbol_as_uchar(u"other"), nullptr);

  std::ostringstream out;
  out << table;
  EXPECT_THAT(out.str(), testing::MatchesRegex("(a[^ ]+ \\(0x[0-9a-f]+\\) -->a_ \\(0x[0-9a-f]+\\) \n){2}_{15}\n"));
}

TEST(SymbolTable, BelongsToTheVmScope) {
  const uchar_symbol_table* outer = get_uchar_global_symbol_table();
  EXPECT_EQ(uchar_symbol_table::get_instance(), outer);
  const foundation::vqm::FreshScope scope;
  EXPECT_NE(get_uchar_global_symbol_table(), outer);
}

TEST(BidiMap, EachPointerIsInOnePairAtMost) {
  const char16_t* wide = u"ab";
  const char* narrow = "ab";
  uchar_bidi_map map;
  map.reserve(2);
  EXPECT_TRUE(map.insert(wide, narrow));
  EXPECT_FALSE(map.insert(wide, narrow + 1));
  EXPECT_TRUE(map.insert(wide + 1, narrow));
  EXPECT_EQ(map.lookup_symbol_as_uchar(wide + 1), nullptr);
  EXPECT_EQ(map.lookup_symbol_from_char_to_uchar(narrow + 1), nullptr);
  EXPECT_EQ(map.lookup_symbol_from_char_to_uchar(narrow), wide);

  map.reset();
  EXPECT_EQ(map.lookup_symbol_from_uchar_to_char(wide), nullptr);
  map.insert(wide, nullptr);
  std::ostringstream out;
  EXPECT_TRUE((out << map).bad());
}

TEST(IsAscii, EndsAt127) {
  EXPECT_TRUE(is_ascii(std::string("\x7F")));
  EXPECT_FALSE(is_ascii(std::string("abcd\x80")));
  EXPECT_FALSE(is_ascii(std::u16string(u"\u0100")));
}

}  // namespace
}  // namespace q_parser_ns
