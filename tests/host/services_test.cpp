/*
 * Tests the name table, the scope that holds it and the detection of charsets. Names belong to the
 * current scope, so a fresh scope starts a table of its own.
 */
#include <gtest/gtest.h>

#include <iostream>
#include <vector>

#include "qorvel/host/name_hash.h"
#include "support/both_types.h"
#include "support/parsing.h"

namespace test {
namespace {

using namespace std::string_literals;

TEST(NameHash, KeepsOneCopyOfEachNameWhileItGrows) {
  const foundation::vqm::FreshScope scope;
  std::vector<const char*> copies;
  for (int i = 0; i < 5000; ++i) copies.push_back(hx_namehash_add(nullptr, std::to_string(i).c_str()));
  for (int i = 0; i < 5000; ++i) {
    // This compares pointers, so a table that moved its names while growing would fail here; the
    // next line compares the characters.
    ASSERT_EQ(hx_namehash_add(nullptr, std::to_string(i).c_str()), copies[i]);
    ASSERT_EQ(copies[i], std::to_string(i));
  }
}

TEST(VmScope, HidesTheOuterOneUntilItEnds) {
  const char* outer = hx_namehash_add(nullptr, "x");
  {
    const foundation::vqm::FreshScope scope;
    EXPECT_NE(hx_namehash_add(nullptr, "x"), outer);
  }
  EXPECT_EQ(hx_namehash_add(nullptr, "x"), outer);
}

TEST(Encodings, DetectionNeverGuesses) {
  // A byte order mark outranks the bytes after it: E9 alone means ISO-8859-1, but UTF-8 behind
  // that mark. FF FE 00 00 counts as the longer UTF-32 mark.
  for (const auto& [bytes, charset] : {std::pair{""s, "UTF-8"},
                                       {"a\0é"s, "UTF-8"},
                                       {"a\xE9"s, "ISO-8859-1"},
                                       {"\xEF\xBB\xBF\xE9"s, "UTF-8"},
                                       {"\xFF\xFEx\0"s, "UTF-16LE"},
                                       {"\xFE\xFF\0x"s, "UTF-16BE"},
                                       {"\xFF\xFE\0\0"s, "UTF-32LE"}}) {
    EXPECT_EQ(kv::i18n::detect_charset(bytes.data(), bytes.size(), std::cout, u""), charset);
  }
}

}  // namespace
}  // namespace test
