// Undoing something on every way out of a block.
#pragma once

#include <utility>

namespace q_parser_ns {

// Runs an action, which must not throw, when it is destroyed.
template <class Action>
class [[nodiscard]] OnExit {
 public:
  explicit OnExit(Action undo) : action(std::move(undo)) {}
  ~OnExit() { action(); }
  OnExit(const OnExit&) = delete;
  OnExit& operator=(const OnExit&) = delete;

 private:
  Action action;
};

}  // namespace q_parser_ns
