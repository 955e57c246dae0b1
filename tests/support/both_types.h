// Running a test for both character types, each time in a VM scope of its own.
#pragma once

#include <gtest/gtest.h>

#include "qorvel/host/vm_scope.h"

namespace test {

class InFreshScope : public testing::Test {
  foundation::vqm::FreshScope scope;
};

using CharacterTypes = testing::Types<char, char16_t>;

}  // namespace test

// NOLINTBEGIN(bugprone-macro-parentheses): the argument is a name
#define SUITE_FOR_BOTH_TYPES(Suite)           \
  template <class T>                          \
  class Suite : public test::InFreshScope {}; \
  TYPED_TEST_SUITE(Suite, test::CharacterTypes, )
// NOLINTEND(bugprone-macro-parentheses)
