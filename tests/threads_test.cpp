// Meant for the thread sanitizer: parsers on different threads must share nothing.
#include <gtest/gtest.h>

#include <optional>
#include <thread>
#include <vector>

#include "qorvel/host/vm_scope.h"
#include "qorvel/parser/queries.h"
#include "support/parsing.h"
#include "support/scratch_folder.h"

namespace test {
namespace {

// Touches all that is kept per scope, per thread or per process.
std::string work() {
  const std::string source =
      "classdef C < A, properties, x (1, 1) K {f} = '\xE9', end, methods, function o = C(~), disp a, o@A; end, end, "
      "end";
  const ScratchFolder folder;
  return Parser<char>().outcome(source) + Parser<char16_t>().outcome(source) +
         Parser<char>().outcome(folder.pcode_of(source), GOAL_FILE, "/w/C.p") + Parser<char>().outcome("if x") +
         std::to_string(inIsCodeBlockComplete("if x", nullptr, nullptr, 0, nullptr));
}

TEST(Threads, ParseSideBySide) {
  std::vector<std::string> results(8);
  std::vector<std::jthread> threads;
  for (std::size_t i = 0; i < results.size(); ++i) {
    threads.emplace_back([&result = results[i], opens_scope = i % 2 == 0] {
      for (int round = 0; round < 10; ++round) {
        std::optional<foundation::vqm::FreshScope> scope;
        if (opens_scope) scope.emplace();
        result = work();
      }
    });
  }
  threads.clear();
  EXPECT_EQ(results, std::vector(results.size(), work()));
}

}  // namespace
}  // namespace test
