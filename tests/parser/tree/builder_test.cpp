/*
 * Drives the node arena and the tree builder and checks both through what can be seen from
 * outside. The arena draws on a CountedMemory, whose map of live blocks shows when an allocation
 * was made and how large it was. Builder results are compared as printed trees, with nodes taken
 * from an arena over the host's own memory context.
 */
#include "parser/tree/builder.h"

#include <gtest/gtest.h>

#include "qparse/tree_printer.h"
#include "support/counted_memory.h"

namespace q_parser_ns {
namespace {

TEST(NodeArena, OpensBlocksAndChunksAsItFills) {
  test::CountedMemory memory;
  NodeArena<char> arena(&memory);
  for (int i = 0; i < 999; ++i) arena.alloc_nodes(1);
  EXPECT_EQ(memory.live.size(), 2U);
  // The lookup succeeds only if the returned node is the first in its allocation, so this node
  // opened a new block. A request above 1000 gets a block of exactly its own size.
  EXPECT_EQ(memory.live.at(arena.alloc_nodes(1)), 1000 * sizeof(TreeOf<char>));
  EXPECT_EQ(memory.live.at(arena.alloc_nodes(1500)), 1500 * sizeof(TreeOf<char>));
  EXPECT_TRUE(memory.live.contains(arena.alloc_nodes(1)));
  // Four blocks exist by now, and 497 more make 501. The other two allocations are not node
  // blocks; one of them was there from the start.
  for (int blocks = 4; blocks < 501; ++blocks) arena.alloc_nodes(1000);
  EXPECT_EQ(memory.live.size(), 501U + 2);

  arena.reset_arena();
  EXPECT_LT(memory.live_bytes(), 65'000 * sizeof(TreeOf<char>)) << "only some blocks of the usual size are kept";
  const std::size_t requests = memory.requests;
  // Ten full blocks without a new request show that the kept blocks are used again.
  for (int blocks = 0; blocks < 10; ++blocks) arena.alloc_nodes(1000);
  EXPECT_EQ(memory.requests, requests);
  arena.free_arena();
  EXPECT_EQ(memory.live.size(), 0U);
}

TEST(TreeBuilder, JoinsAndFlattensLists) {
  NodeArena<char> arena(hxGetMemoryContext());
  const TreeBuilder<char> trees(arena, nullptr);
  const auto print = [](const TreeOf<char>& tree) { return qparse::print_tree(tree, {}); };
  const auto list = [&](const auto&... items) { return trees.make_node(ExprList, items...); };

  // Lists directly inside lists dissolve and empty ones vanish, but the list under Stmts stays, as
  // flattening does not go below another kind of node.
  EXPECT_EQ(print(trees.flatten_list(
                list(list(list(), Q_ADD), trees.make_node(Stmts, list(Q_SUB)), list(Q_MUL, list(Q_DIV))))),
            "(ExprList ADD (Stmts (ExprList SUB)) MUL DIV)");
  EXPECT_EQ(trees.flatten_list(list(list())).children, nullptr);

  const TreeOf<char> leaf = leaf_of<char>(Q_EOL);
  // An empty Stmts adds nothing, so the leaf comes back unwrapped.
  EXPECT_EQ(print(trees.tree_cat(trees.make_node(Stmts), leaf)), "EOL");
  EXPECT_EQ(print(trees.tree_cat(leaf, trees.make_node(NonExprStmt, Q_BREAK))), "(Stmts EOL (NonExprStmt BREAK))");
  // tree_cat reports a first operand it can't extend on standard output, and still returns a tree.
  testing::internal::CaptureStdout();
  EXPECT_EQ(print(trees.tree_cat(trees.make_node(Row, leaf), leaf)), "(Case (Row EOL) EOL)");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "tree_cat sees bad code\n");
}

}  // namespace
}  // namespace q_parser_ns
