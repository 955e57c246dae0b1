// Texts whose trees are as deep, or as wide, as the text is long. Work that recursed would overflow the small stack,
// and work that was quadratic would run into the time limit of the test.
#include <gtest/gtest.h>
#include <pthread.h>

#include <functional>

#include "parser/tree/unparser.h"
#include "support/both_types.h"
#include "support/parsing.h"

namespace test {
namespace {

constexpr std::size_t million = 1'000'000;
constexpr std::size_t many = 100'000;

void on_small_stack(std::function<void()> work) {
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setstacksize(&attributes, 512UL * 1024);
  const auto run = [](void* function) -> void* {
    (*static_cast<std::function<void()>*>(function))();
    return nullptr;
  };
  pthread_t thread{};
  ASSERT_EQ(pthread_create(&thread, &attributes, run, &work), 0);
  pthread_join(thread, nullptr);
  pthread_attr_destroy(&attributes);
}

// Each repetition in the source must show in the text of the copy.
template <class T>
void expect_handled(const std::string& source, std::size_t repetitions) {
  on_small_stack([&] {
    Parser<T> parser;
    const auto* tree = parser.parse(source);
    ASSERT_NE(tree, nullptr);
    auto* copy = parser->copy_tree_out(tree);
    std::size_t start = 0;
    std::size_t end = 0;
    PARSER_T<T>::tree_span(&start, &end, copy);
    EXPECT_GT(end, repetitions);
    EXPECT_GT(q_parser_ns::source_text(*copy).size(), repetitions);
    EXPECT_GT(qparse::print_tree(*copy, {.indented = true}).size(), repetitions);
    parser->free_tree_copy(copy);
  });
}

SUITE_FOR_BOTH_TYPES(Depth);

TYPED_TEST(Depth, Statements) { expect_handled<TypeParam>(repeated("a;", million), million); }
TYPED_TEST(Depth, Row) { expect_handled<TypeParam>("[" + repeated("1 ", million) + "]", million); }
TYPED_TEST(Depth, Sum) { expect_handled<TypeParam>("1" + repeated("+1", million), million); }
TYPED_TEST(Depth, Fields) { expect_handled<TypeParam>("a" + repeated(".b", million), million); }
TYPED_TEST(Depth, Placeholders) { expect_handled<TypeParam>("[" + repeated("~,", many) + "] = f", many); }
TYPED_TEST(Depth, SuperclassCalls) { expect_handled<TypeParam>("a@B()" + repeated(".c@D()", many), many); }

TYPED_TEST(Depth, DottedName) {
  on_small_stack([] {
    EXPECT_EQ(Parser<TypeParam>().outcome("?a" + repeated(".b", million)), "raised q_complicated_parse at 1:2000002");
  });
}

TYPED_TEST(Depth, Class) {
  const std::string chain = "1" + repeated(":1", many);
  expect_handled<TypeParam>("classdef C < A" + repeated("&B", many) + ", properties, x {f(" + chain + ")} = " + chain +
                                ", end, methods" + repeated(", function f, end", many) +
                                ", function o = C, for k = drange(1, " + chain + "), end, o@A(" + chain +
                                "); end, end, end",
                            many);
}

}  // namespace
}  // namespace test
