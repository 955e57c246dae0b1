// The texts that are measured. They are the same on every machine.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace bench {

enum class Language { Qorvel, Lua };

// Small functions such as people write. Lua gets the same program, so that its compiler can serve as a yardstick.
std::string ordinary_source(std::size_t functions, Language language = Language::Qorvel);

// A text that is large in one way only. A class is named C.
struct Shape {
  std::string name;
  std::size_t small_count;
  std::string opening;
  std::string item;  // a `#` stands for its number
  std::string closing;

  std::string text(std::size_t count) const;
};

const std::vector<Shape>& shapes();

}  // namespace bench
