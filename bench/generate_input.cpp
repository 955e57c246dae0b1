// usage: generate_input SHAPE COUNT    writes one of the benchmarks' texts; SHAPE may also be `ordinary` or `lua`
#include <algorithm>
#include <cstdlib>
#include <iostream>

#include "inputs.h"

int main(int argc, char** argv) {
  using namespace bench;
  const std::string name = argc == 3 ? argv[1] : "";
  const std::size_t count = argc == 3 ? std::strtoul(argv[2], nullptr, 10) : 0;
  if (name == "ordinary" || name == "lua") {
    std::cout << ordinary_source(count, name == "lua" ? Language::Lua : Language::Qorvel);
  } else if (const auto shape = std::ranges::find(shapes(), name, &Shape::name); shape != shapes().end()) {
    std::cout << shape->text(count);
  } else {
    std::cerr << "usage: generate_input SHAPE COUNT\n";
    return EXIT_FAILURE;
  }
}
