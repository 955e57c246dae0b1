// Turning `for k = drange(...)` into a loop between calls of the host's loop functions.
#pragma once

#include "lowering/code_kit.h"

namespace q_parser_ns {

template <class T>
class DrangeLoops {
 public:
  using Tree = TreeOf<T>;

  explicit DrangeLoops(const TreeBuilder<T>& trees) : kit(trees) {}

  // (v)        parforvec(v)
  // (a, b)     parforfirst(a, b) : parforfinal(a, b)
  // (a, s, b)  parforfirst(a, s, b) : s : parforfinal(a, s, b)
  Tree lower_parfor_range(const Tree& arguments) const;
  // parforstart; try loop catch parforend; rethrow(lasterror); end parforend;
  Tree lower_parfor_body(const Tree& loop) const;

 private:
  CodeKit<T> kit;
};

}  // namespace q_parser_ns
