/*
 * Exercises a parser handle that works with its caller's memory functions and error buffer, and a
 * switch that makes the parser read certain commands as calls. The fixture owns the memory, the
 * warnings and the buffer, and `make` lends them to a handle that ends itself. What a handle gives
 * out, trees or arrays of positions, has to be given back separately. The switch is global state
 * outside the parser, so its test has to turn it off again.
 */
#include "qorvel/parser/mask_display.h"

#include <gmock/gmock.h>

#include <array>
#include <vector>

#include "support/both_types.h"
#include "support/counted_memory.h"
#include "support/parsing.h"

namespace test {
namespace {

using testing::ElementsAre;

class Handle : public InFreshScope {
 protected:
  using Owner = std::unique_ptr<hParser, void (*)(hParser*)>;

  Owner make() { return {qpsInitQorvelParser(&info, &memory, &warnings), qpsTermQorvelParser}; }

  // Cuts the elements out of `list` by the offsets and lengths found. Both arrays belong to the
  // caller and go back through the memory functions the handle was given. Without elements both
  // must be null.
  std::vector<std::string> elements_of(hParser* handle, const std::string& list) {
    qcNonTermStrs found{};
    EXPECT_EQ(qpsKinFindTopLevelExprInString(handle, "list", list.c_str(), &found), nullptr);
    std::vector<std::string> elements;
    for (std::uint32_t i = 0; i < found.count; ++i) elements.push_back(list.substr(found.starts[i], found.lengths[i]));
    for (std::uint32_t* array : {found.starts, found.lengths}) {
      EXPECT_EQ(array == nullptr, elements.empty());
      if (array) memory.free(array);
    }
    return elements;
  }

  // This and `buffer` stand before `info`, whose initializer reads them.
  CountedMemory memory;
  hxWarningManagerContext warnings;
  // Just large enough: ":1:3: error" has 11 characters, and the NUL is the twelfth.
  std::array<char, 12> buffer{};
  ParserInfo info{
      .allocate = memory.allocate, .free = memory.free, .error_buffer = buffer.data(), .error_buffer_size = 12};
};

TEST_F(Handle, ParsesExpressionsIntoTreesThatOutlastTheNext) {
  const Owner handle = make();
  auto* tree = qpsKinGenerateParseTree(handle.get(), "", "a -1");
  // A second parse, and one that fails, must leave the first tree as it was.
  EXPECT_EQ(qpsKinGenerateParseTree(handle.get(), "", "a +"), nullptr);
  EXPECT_EQ(qparse::print_tree(*tree, {}), R"((ExprGoal (Sub ID:"a" SUB NUMBER:"1") EOI))");
  qpsKinDeleteParseTree(handle.get(), tree);
}

TEST_F(Handle, FindsTheTextOfEachElement) {
  const Owner handle = make();
  EXPECT_THAT(elements_of(handle.get(), " a b + 1 % c\n;[1 2; 3]', f(1, ...\n2) "),
              ElementsAre("a", "b + 1", "[1 2; 3]'", "f(1, ...\n2)"));
  EXPECT_THAT(elements_of(handle.get(), "1 ?p.C a@B(1) int64(99999999999999999999) @() 2, ~"),
              ElementsAre("1", "?p.C", "a@B(1)", "int64(99999999999999999999)", "@() 2", "~"));
  EXPECT_THAT(elements_of(handle.get(), ";,"), ElementsAre());

  int cut_names = 0;
  hxGetWarningContext()->manager->handler = [&](auto&&...) { ++cut_names; };
  // The name is cut with a single warning, but the element is measured in the source and keeps all
  // 70 characters.
  EXPECT_THAT(elements_of(handle.get(), std::string(70, 'n')), ElementsAre(std::string(70, 'n')));
  EXPECT_EQ(cut_names, 1);
}

TEST_F(Handle, DescribesAnErrorInTheCallersBufferIfThereIsOne) {
  qcNonTermStrs found{};
  const Owner handle = make();
  for (const auto& [list, message] : {std::pair{"1 )", ":1:3: error"}, {")", ":1:1: error"}}) {
    EXPECT_EQ(qpsKinFindTopLevelExprInString(handle.get(), "", list, &found), buffer.data());
    EXPECT_STREQ(buffer.data(), message);
  }
  // With a size of zero the answer is an empty text, and the buffer keeps the message from before.
  info.error_buffer_size = 0;
  EXPECT_STREQ(qpsKinFindTopLevelExprInString(make().get(), "", "1 )", &found), "");
  EXPECT_STREQ(buffer.data(), ":1:1: error");
}

TEST_F(Handle, SurvivesEveryFailedAllocation) {
  // With no memory at all there is no handle, and the block that could not be had is passed to
  // `free` once as null.
  info.allocate = [](std::size_t) -> void* { return nullptr; };
  static int frees = 0;
  info.free = [](void* block) { frees += block == nullptr; };
  EXPECT_EQ(make(), nullptr);
  EXPECT_EQ(std::exchange(frees, 0), 1);
  // Called directly, because unique_ptr does not call its deleter for null.
  qpsTermQorvelParser(nullptr);

  info.allocate = memory.allocate;
  info.free = memory.free;
  for (std::size_t spared = 1; memory.requests > memory.failing_request || spared == 1; ++spared) {
    // Set relative to the requests so far, since their count runs on from pass to pass.
    memory.failing_request = memory.requests + spared;
    const Owner handle = make();
    try {
      if (handle) elements_of(handle.get(), "a b");
    } catch (const std::bad_alloc&) {
      // The handle that met the failure must still answer in full.
      EXPECT_THAT(elements_of(handle.get(), "a b"), ElementsAre("a", "b"));
    }
  }
}

SUITE_FOR_BOTH_TYPES(MaskDisplayMode);

// One parser is used throughout, so the switch takes effect on a parser that already exists.
TYPED_TEST(MaskDisplayMode, TurnsSomeCommandsIntoCalls) {
  Parser<TypeParam> parser;
  const auto is_call = [&](const char* command) {
    return parser.outcome(command).find("Subsref") != std::string::npos;
  };
  EXPECT_FALSE(q_parser_ns::isInKinetraxParseMaskDisplay());
  EXPECT_FALSE(is_call("disp a"));
  q_parser_ns::setIsInKinetraxParseMaskDisplay(true);
  EXPECT_EQ(parser.outcome("disp a b;"),
            R"((FileGoal (Stmts (ExprStmt (Subsref ID:"disp" LRB (ExprList STRING:"a" STRING:"b") RRB) SEMI))))");
  EXPECT_TRUE(is_call("block a"));
  EXPECT_FALSE(is_call("display a"));
  // The next type's test begins by expecting this to be off.
  q_parser_ns::setIsInKinetraxParseMaskDisplay(false);
}

}  // namespace
}  // namespace test
