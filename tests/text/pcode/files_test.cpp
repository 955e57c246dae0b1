// Writing P-code files and reading them back. The case files run as P-code too.
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "qorvel/host/dispatcher.h"
#include "support/parsing.h"
#include "support/scratch_folder.h"

// As a host declares it, without the library's header.
bool isValidNewPfileVersion(char* header);  // NOLINT(readability-redundant-declaration)

namespace test {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;

// The stored image must keep giving the tree of this source, so the two files belong together.
const std::string sample_source = read_file(QORVEL_TESTS_FOLDER "/text/pcode/sample.q");
const std::string sample_image = read_file(QORVEL_TESTS_FOLDER "/text/pcode/sample.p");

class Pcode : public testing::Test {
 protected:
  // The .p in the file name is what makes the parser read the bytes as P-code.
  std::string outcome_of_image(std::string_view image, qparse::TreeStyle style = {}) {
    return parser.outcome(image, GOAL_FILE, "/w/C.p", style);
  }

  ScratchFolder folder;
  Parser<char> parser;
};

TEST_F(Pcode, AStoredFileKeepsLoading) {
  // Kept as text, since parsing again replaces the tree.
  const std::string tree = parser.outcome(sample_source);
  ASSERT_NE(parser.tree, nullptr);
  const std::string image = sample_image;
  // Loading the same buffer twice, and comparing it afterwards, shows that reading does not decode
  // the image in place.
  for (int times = 0; times < 2; ++times) {
    parser->set_buffer(image.data(), image.size(), u"sample.P", GOAL_FILE);
    EXPECT_EQ(qparse::print_tree(*parser->parse_or_raise(GOAL_FILE), {}), tree);
  }
  EXPECT_EQ(image, sample_image);
}

TEST_F(Pcode, TokensAndErrorsCarrySourceLines) {
  EXPECT_THAT(outcome_of_image(sample_image, {.positions = true}),
              testing::AllOf(HasSubstr("RRB@1) EOL@1 (Stmts (ExprStmt (Assign ID:\"r\"@5"),
                             HasSubstr("NUMBER:\"2.5\"@6"), HasSubstr("END@9")));
  EXPECT_EQ(outcome_of_image(folder.pcode_of("[1 ...\n% c\n2]\r\nx = ;")), "pending q_unexpected_sep at 4");
  EXPECT_EQ(parser.outcome("\nx = ;"), "pending q_unexpected_sep at 2:5");
}

TEST_F(Pcode, OtherEncodingsGiveTheTreeOfUtf8) {
  // The expected tree comes from plain UTF-8 source. The variants hold the same text as Latin-1,
  // where é is E9 and ü is FC, with byte-order marks, as UTF-16, and as a mixture.
  const std::string tree = parser.outcome("x = 'é'; disp ü\n!é");
  for (const std::string& source :
       {"x = 'é'; disp ü\n!é"s, "x = '\xE9'; disp \xFC\n!\xE9"s, "\xEF\xBB\xBFx = 'é'; disp ü\n!é"s,
        "\xFF\xFEx\0=\0'\0\xE9\0'\0;\0d\0i\0s\0p\0 \0\xFC\0\n\0!\0\xE9\0"s,
        // The writer keeps the bytes of a mixed source; the reader reads each table alone.
        "x = 'é'; disp \xFC\n!é"s, "x = '\xE9'; disp ü\n!é"s}) {
    EXPECT_EQ(outcome_of_image(folder.pcode_of(source)), tree) << source;
  }
}

// A table holds no byte-order mark, though it may begin with the same bytes.
TEST_F(Pcode, TablesThatBeginLikeAByteOrderMarkAreText) {
  // The bytes FF FE are "ÿþ" in Latin-1, which is how they must be read here, not as the mark of
  // UTF-16.
  for (const auto& [latin1, utf8] : {std::pair{"disp \xFF\xFExyz"s, "disp ÿþxyz"s},
                                     {"disp \xFE\xFFxyz"s, "disp þÿxyz"s},
                                     {"disp \xEF\xBB\xBF\xE9"s, "disp ï»¿é"s}}) {
    EXPECT_EQ(outcome_of_image(folder.pcode_of(latin1)), parser.outcome(utf8)) << testing::PrintToString(latin1);
  }
}

TEST_F(Pcode, HoldsManyNamesAndLongOnes) {
  std::string source;
  for (int i = 0; i < 20000; ++i) source.append("n").append(std::to_string(i)).append(";");
  EXPECT_EQ(outcome_of_image(folder.pcode_of(source)), parser.outcome(source));
  const std::string name(100, 'n');
  // The name comes back whole, whereas the lexer cuts names in source to 63 characters.
  EXPECT_THAT(outcome_of_image(folder.pcode_of(name)), HasSubstr(name));
}

TEST_F(Pcode, EveryTruncationAndEveryChangedByteIsSurvived) {
  constexpr std::size_t header_size = 32;
  for (std::size_t at = 0; at < sample_image.size(); ++at) {
    // Cutting inside the header and cutting after it raise different errors. The full length is
    // left out, since that image is valid.
    EXPECT_EQ(outcome_of_image(sample_image.substr(0, at)),
              at < header_size ? "raised corruptPfile_0" : "raised corruptPfile_3");
    // A failed load must leave the parser with an empty text, not with the broken one.
    EXPECT_EQ(qparse::print_tree(*parser->parse_or_raise(GOAL_FILE), {}), "(FileGoal (Stmts))");
    std::string image = sample_image;
    for (int change = 1; change < 256; ++change) {
      // Adding 1 up to 255 times gives the byte each value but its own.
      ++image[at];
      const std::string outcome = outcome_of_image(image);
      if (at < header_size) {
        ASSERT_THAT(outcome, testing::AnyOf("raised badPfileVersion", "raised corruptPfile_0")) << at;
      } else if (!parser.tree) {
        // A change after the header may still yield a valid tree; if it doesn't, this is the one
        // error allowed. ASSERT stops at the first failure instead of reporting up to 255 for each
        // byte.
        ASSERT_EQ(outcome, "raised corruptPfile_3") << at;
      }
    }
  }
}

TEST_F(Pcode, RefusesWhatItCannotHold) {
  // Gives the identifier and message of the error, or an empty text if the source was accepted,
  // which none of the patterns below match.
  const auto refusal = [&](std::string_view source) {
    try {
      folder.pcode_of(source);
    } catch (const IUserException& error) {
      return error.GetID() + ' ' + to_utf8(error.GetUnicodeMessageTxt());
    }
    return ""s;
  };
  EXPECT_THAT(refusal("x = $"), testing::ContainsRegex("^QORVEL:screen .* 64\\)"));
  EXPECT_THAT(refusal("x\n%{\ny"), testing::ContainsRegex("^QORVEL:screen .* 106\\)"));
  EXPECT_THAT(refusal("V01QCC"), HasSubstr("QORVEL:qcrFile"));
  // A null is refused in a string, in a command argument, after an exclamation mark and after %#.
  for (const std::string& source : {"'a\0b'"s, "a b\0c"s, "!a\0b"s, "%#a\0b"s}) {
    EXPECT_THAT(refusal(source), HasSubstr("QORVEL:NullChar"));
  }
  // All attempts shared this target, so none of them may have left a file.
  EXPECT_FALSE(std::filesystem::exists(folder.path("source.p")));
}

TEST_F(Pcode, GatewayChecksItsArgumentsAndFiles) {
  const std::string source = folder.write("a.q", "x");
  const std::string target = folder.path("a.p");
  // The counts have to be checked before the arrays are touched, as these calls pass null for
  // them.
  EXPECT_EQ(raised_by([] { qps_makepfile(1, nullptr, 2, nullptr); }), "QORVEL:maxlhs");
  EXPECT_EQ(raised_by([] { qps_makepfile(0, nullptr, 3, nullptr); }), "QORVEL:maxrhs");
  EXPECT_EQ(raised_by([] { qps_makepfile(0, nullptr, 1, nullptr); }), "QORVEL:minrhs");
  EXPECT_EQ(raised_by([&] { make_pfile(source, ""); }), "QORVEL:emptyPath");
  EXPECT_EQ(raised_by([&] { make_pfile(folder.path("none.q"), target); }), "QORVEL:openQfile");
  // A folder can be opened but not read as a file, which sets this error apart from the one for a
  // missing file.
  EXPECT_EQ(raised_by([&] { make_pfile(folder.path("."), target); }), "QORVEL:readQfile");
  EXPECT_EQ(raised_by([&] { make_pfile(source, folder.path("none/a.p")); }), "QORVEL:unableToOpenPfile");

  make_pfile(source, folder.path("./a.p"));
  // The event carries the path without its "./" part.
  EXPECT_EQ(to_utf8(Qdispatcher::getDispatcher()->GetPerQVMEventManager().changed_file.path), target);
}

TEST_F(Pcode, AShortWriteLeavesNoFile) {
  const std::string source = folder.write("a.q", "x");
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  // Only the soft limit drops to 10 bytes. The hard limit stays, since an ordinary process could
  // not raise it again.
  const rlimit tight{10, usual.rlim_max};
  // Going over the limit sends SIGXFSZ, which ends the process by default; once it is ignored, the
  // write fails with an error instead.
  const auto usual_handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &tight);
  const std::string raised = raised_by([&] { make_pfile(source, folder.path("a.p")); });
  // The limit holds for whatever the process writes, so it is lifted before the checks, whose
  // reports may go to a file.
  setrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, usual_handler);
  EXPECT_EQ(raised, "QORVEL:unableToOpenPfile");
  EXPECT_FALSE(std::filesystem::exists(folder.path("a.p")));
}

TEST_F(Pcode, KnowsItsVersions) {
  const auto is_valid = [](const std::string& versions) {
    // Two versions of 6 characters and 20 null bytes make up the 32 bytes of a header. The
    // temporary string lives until the call returns.
    return isValidNewPfileVersion((versions + std::string(20, 0)).data());
  };
  EXPECT_TRUE(is_valid("v09.00v00.00"));
  EXPECT_TRUE(is_valid("v01.00v01.00"));
  EXPECT_FALSE(is_valid("v01.00v01.01"));
  // A version that isn't a number raises an error, while a well-formed but unsupported one just
  // gives false.
  EXPECT_EQ(raised_by([&] { is_valid("vx1.00v00.00"); }), "QORVEL:badPfileVersion");
}

}  // namespace
}  // namespace test
