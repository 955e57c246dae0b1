// The bytes of P-code, and bodies that no writer would make.
#include "text/pcode/format.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "support/code_printer.h"
#include "support/parsing.h"
#include "text/pcode/encoder.h"
#include "text/pcode/envelope.h"
#include "text/pcode/reader.h"

namespace q_parser_ns {
namespace {

using namespace std::string_literals;
using test::raised_by;
using testing::HasSubstr;

// The seven counts, and then `rest`.
HostBytes body(std::array<std::uint32_t, pfile_table_count> counts, std::string_view rest) {
  HostBytes bytes;
  for (const std::uint32_t count : counts) put_pfile_word(bytes, count);
  return bytes.append(rest);
}

TEST(PcodeFormat, CodesTakeOneToThreeBytes) {
  for (const auto& [code, bytes] : {std::pair{127U, "\x7F"s},
                                    {128, "\x80\x80"},
                                    {16383, "\xBF\xFF"},
                                    {16384, "\xC0\x40\x00"s},
                                    {4194303, "\xFF\xFF\xFF"}}) {
    HostBytes out;
    put_pfile_code(out, code);
    EXPECT_EQ(std::string_view(out), bytes);
    EXPECT_EQ(ByteReader(bytes).code(), code);
  }
  HostBytes out;
  EXPECT_EQ(raised_by([&] { put_pfile_code(out, 4194304); }), "QORVEL:p64bitsize");
  EXPECT_EQ(raised_by([] { checked_uint32_size(1ULL << 32); }), "QORVEL:p64bitsize");
}

TEST(PcodeFormat, BodyPoolsTextsInTheOrderOfTheirFirstAppearance) {
  const pfile_body made = unseal_pfile(encode_pfile("b = 'x' + ... c\n a(b, 1) % c\n"));
  EXPECT_EQ(made.token_count, 12U);
  EXPECT_EQ(made.bytes, body({2, 1, 0, 1, 0, 0, 0},
                             "b\0a\0001\0'x'\0"
                             "\x80\x80\x5F\x80\x83\x46\x67\x80\x81\x34\x80\x80\x33\x80\x82\x35\x64"s));
}

TEST(PcodeFormat, ScramblingStartsAtTheChecksumOfTheSource) {
  EXPECT_EQ(encode_pfile("").substr(0, 16), std::string_view("v01.00v00.00\x00\x0F\xF0\x1C", 16));
  // cksum gives 930766865, whose low byte is 0x11.
  EXPECT_EQ(encode_pfile("123456789").substr(12, 4), std::string_view("\x00\x01\x10\x1C", 4));
}

TEST(PcodeFormat, ReaderTrustsNothingInABody) {
  const std::initializer_list<std::pair<const char*, pfile_body>> damaged{
      {"too short for the counts", {HostBytes(27, 0), 0}},
      {"counts that wrap around", {body({0xFFFFFFFF, 1}, "a"), 0}},
      {"a string without its NUL", {body({1}, "a"), 0}},
      {"more tokens than bytes", {body({}, "\x64"), 0xFFFFFFFF}},
      {"half a code", {body({1}, "a\0\x80"s), 1}},
      {"a code beyond the tables", {body({1}, "a\0\x80\x81"s), 1}},
      {"a pooled kind as a plain code", {body({}, "\x28"), 1}},
      {"a continuation", {body({}, "\x6F"), 1}},
  };
  for (const auto& forgery : damaged) {
    pfile_reader reader;
    reader.load_pfile(encode_pfile("x"));
    EXPECT_EQ(raised_by([&] { reader.load_pfile(seal_pfile(forgery.second, 0)); }), "QORVEL:corruptPfile_3")
        << forgery.first;
    Q_token_T<char> token{};
    reader.next_pfile_token(&token);
    EXPECT_EQ(token.id, Q_EOI);
  }
}

TEST(PcodeFormat, ASoundHeaderCannotAskForMoreMemoryThanItsBodyCouldFill) {
  HostBytes image = encode_pfile("x");
  image.replace(28, 4, 4, '\xFF').replace(16, 4, 4, '\0');
  std::uint32_t checksum = 0x50434F44;
  for (std::uint32_t i = 0, weight = 1; i < pfile_header_size; ++i)
    checksum ^= static_cast<std::uint8_t>(image[i]) * (weight *= 0x01000193);
  HostBytes stored;
  put_pfile_word(stored, checksum);
  image.replace(16, 4, stored);

  const auto peak_kib = [] {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
  };
  const long before = peak_kib();
  EXPECT_EQ(raised_by([&] { unseal_pfile(image); }), "QORVEL:corruptPfile_3");
  EXPECT_LT(peak_kib() - before, 1024 * 1024);
}

TEST(PcodeFormat, EndAfterEqualsIsAnOperand) {
  pfile_reader reader;
  reader.load_pfile(seal_pfile({body({}, "\x5F\x08\x08"), 3}, 0));
  Q_token_T<char> token{};
  for (const Q_token_kind id : {Q_EQ, Q_EEND, Q_END, Q_EOI, Q_EOI}) {
    reader.next_pfile_token(&token);
    EXPECT_EQ(token.id, id);
  }
}

// Source text cannot spell the construction functions, whose names begin with "_", but P-code can.
TEST(PcodeFormat, ConstructorsMayCallEitherConstructionFunction) {
  for (const std::string function : {"_qcos_superclass_construct", "_qcos_superclass_implicit_construct"}) {
    std::string spelt = function;
    spelt.front() = 'X';
    pfile_body made =
        unseal_pfile(encode_pfile("classdef C < A & B, methods, function o = C, o = " + spelt + "(o, A); end end end"));
    made.bytes.replace(made.bytes.find(spelt), spelt.size(), function);
    test::Parser<char> parser;
    const auto* tree = parser.parse(seal_pfile(made, 0), GOAL_FILE, "/w/C.p");
    ASSERT_NE(tree, nullptr);
    const std::string code = test::print_code(*tree);
    EXPECT_THAT(code,
                HasSubstr("%O = _qcos_superclass_implicit_construct ( %O, 'B' ) ; \n o = " + function + " ( %O, A )"));
    EXPECT_THAT(code, testing::Not(HasSubstr("'A'")));  // A is constructed once
  }
}

// A refused construction names its superclass without a leading "#", whatever the scheme.
TEST(PcodeFormat, RefusedConstructionsNameTheSuperclassWithoutItsHash) {
  for (const auto& [arguments, error] :
       {std::pair{"(o, HashA)"s, "q_super_ctor_bad"s}, {"(o, HashA, o)", "q_super_ctor_late"}}) {
    pfile_body made = unseal_pfile(encode_pfile(
        "classdef C < A, methods, function o = C, o = Xqcos_superclass_construct" + arguments + "; end end end"));
    made.bytes[made.bytes.find("Xqcos")] = '_';
    made.bytes.replace(made.bytes.find("HashA"), "HashA"s.size(), "#A"s);
    test::Parser<char> parser;
    EXPECT_EQ(parser.outcome(seal_pfile(made, 0), GOAL_FILE, "/w/C.p"), "raised " + error + " at 1") << arguments;
    EXPECT_THAT(parser.message, testing::AllOf(HasSubstr("'A'"), testing::Not(HasSubstr("#"))));
  }
}

}  // namespace
}  // namespace q_parser_ns
