/*
 * Builds source texts in memory, the same ones for the same arguments. Programs are drawn at
 * random from a generator with the default seed, and the language changes only the words, not the
 * draws. The shapes draw nothing: they repeat one item between an opening and a closing.
 */
#include "inputs.h"

#include <array>
#include <random>

namespace bench {
namespace {

class ProgramWriter {
 public:
  explicit ProgramWriter(Language language) : is_lua(language == Language::Lua) {}

  std::string write(std::size_t functions) {
    for (std::size_t i = 0; i < functions; ++i) {
      line(0, {is_lua ? "function step" : "function sum = step", std::to_string(i), "(input, rate)"});
      block(1);
      line(0, {"end"});
    }
    // The buffer is moved out and the generator has advanced, so a writer is good for one program;
    // ordinary_source makes a new one for each call.
    return std::move(text);
  }

 private:
  static constexpr std::size_t max_depth = 3;

  void block(std::size_t depth) {
    for (std::size_t left = 3 + pick(4); left > 0; --left) {
      // Cases 3 to 6 fall to the plain assignment. At max_depth only 0 to 6 can be drawn, which
      // leaves out the nested blocks and ends the recursion.
      switch (pick(depth < max_depth ? 10 : 7)) {
        case 0: line(depth, {is_lua ? "-- " : "% ", "the ", name(), " must not drift too far"}); break;
        case 1: line(depth, {"warn('the ", name(), " looks wrong', ", expression(2), ");"}); break;
        case 2: line(depth, {name(), is_lua ? " = {" : " = [", expression(2), ", 0, 1", is_lua ? "};" : "];"}); break;
        case 7: nested(depth, {"if ", name(), " > ", expression(2), is_lua ? " then" : ""}); break;
        case 8: nested(depth, {"while ", name(), " < ", expression(2), is_lua ? " do" : ""}); break;
        case 9: nested(depth, {"for i = 1", is_lua ? ", " : ":", expression(2), is_lua ? " do" : ""}); break;
        default: line(depth, {name(), " = ", expression(2), ";"});
      }
    }
  }

  // The items of a braced list are evaluated in order, so every compiler draws the same random numbers.
  using Words = std::initializer_list<std::string>;

  void nested(std::size_t depth, Words head) {
    line(depth, head);
    block(depth + 1);
    line(depth, {"end"});
  }

  // pick(depth) is below depth, so every operand is shallower and the recursion ends: at depth 2
  // the left one of a sum has depth 1, the right one 0 or 1.
  std::string expression(std::size_t depth) {
    if (depth == 0) return pick(3) == 0 ? std::to_string(pick(1000)) : name();
    switch (pick(4)) {
      case 0: return joined({expression(depth - 1), " + ", expression(pick(depth))});
      case 1: return joined({"(", expression(depth - 1), " - ", expression(pick(depth)), ")"});
      case 2: return joined({name(), "(", expression(depth - 1), ", ", expression(pick(depth)), ")"});
      default: return joined({name(), ".", name(), " * ", expression(depth - 1)});
    }
  }

  std::string name() {
    static constexpr std::array names{"sum",  "input", "rate",   "length", "signal", "margin",
                                      "gain", "phase", "cursor", "row",    "i",      "t"};
    return names[pick(names.size())];
  }

  static std::string joined(Words words) {
    std::string all;
    for (const std::string& word : words) all += word;
    return all;
  }

  void line(std::size_t depth, Words words) { text.append(4 * depth, ' ').append(joined(words)).append("\n"); }
  // The standard fixes the sequence of mt19937 but not the results of
  // std::uniform_int_distribution, so a plain remainder keeps the texts equal across libraries.
  // `choices` must not be zero.
  std::size_t pick(std::size_t choices) { return random() % choices; }

  bool is_lua;
  std::mt19937 random;
  std::string text;
};

}  // namespace

std::string ordinary_source(std::size_t functions, Language language) {
  return ProgramWriter(language).write(functions);
}

std::string Shape::text(std::size_t count) const {
  // Only the first `#` is replaced, counting from 0: three items of "n#;" give n0, n1 and n2. An
  // item without one is repeated as it stands.
  const std::size_t mark = item.find('#');
  std::string all = opening;
  for (std::size_t i = 0; i < count; ++i) {
    all += mark == std::string::npos ? item : std::string(item).replace(mark, 1, std::to_string(i));
  }
  return all + closing;
}

const std::vector<Shape>& shapes() {
  // A single vector, built at the first call, so iterators from separate calls belong together;
  // generate_input compares them that way.
  static const std::vector<Shape> all{
      {"statements", 100'000, "", "x = y + 1;\n", ""},
      {"row", 100'000, "x = [", "1 ", "];"},
      {"chain", 100'000, "x = 1", " + 1", ";"},
      {"names", 100'000, "", "n#;\n", ""},
      {"functions", 20'000, "", "function y = f#(x)\ny = x;\nend\n", ""},
      {"methods", 2'000, "classdef C < B\nmethods\n", "function y = f#(x)\ny = x;\nend\n", "end\nend\n"},
      {"properties", 500, "classdef C\nproperties\n", "p# (1, :) double {mustBeReal} = 1\n", "end\nend\n"},
  };
  return all;
}

}  // namespace bench
