// figures.py turns these times into the ratios of the README.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <memory>

#include "inputs.h"
#include "qorvel/host/vm_scope.h"
#include "qorvel/host/warnings.h"
#include "qorvel/parser/parser.h"
#include "qorvel/parser/queries.h"
#include "support/scratch_folder.h"

namespace bench {
namespace {

using benchmark::State;

// tokenize, parse_file, write_pcode and parse_pcode share this size, and so the same source text,
// which makes their rates comparable.
constexpr std::size_t functions_per_file = 40;
constexpr const char* short_line = "total = total + weight(k) * 2;";

template <class T>
std::unique_ptr<PARSER_T<T>> make_parser() {
  return std::unique_ptr<PARSER_T<T>>(PARSER_T<T>::create(hxGetMemoryContext(), hxGetWarningContext()));
}

// Runs `work` once per iteration and reports `source_size` for each as the bytes processed: 1,000
// iterations over 30 characters count as 30,000 bytes. Whatever a caller sets up before this call
// stays outside the time.
void measure(State& state, std::size_t source_size, auto work) {
  while (state.KeepRunning()) work();
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(source_size));
}

template <class T>
void parse(PARSER_T<T>& parser, const std::basic_string<T>& text, const std::u16string& file,
           ParserGoal goal = GOAL_FILE) {
  parser.set_buffer(text.data(), text.size(), file, goal);
  benchmark::DoNotOptimize(parser.parse_or_raise(goal));
}

void tokenize(State& state) {
  const std::string source = ordinary_source(functions_per_file);
  LEXER_T<char> lexer;
  measure(state, source.size(), [&] {
    unsigned count = 0;
    // The tokens go back to the memory context inside the loop, so the time includes that and they
    // do not pile up with the iterations.
    hxGetMemoryContext()->free(lexer.tokenize(&count, u"C.q", source.data(), source.size()));
  });
}
BENCHMARK(tokenize);

template <class T>
void parse_file(State& state) {
  const std::string source = ordinary_source(functions_per_file);
  const std::basic_string<T> text(source.begin(), source.end());
  const auto parser = make_parser<T>();
  // The size is in characters for both types. The char16_t text takes twice the bytes but reports
  // the same number, so the two rates compare per character.
  measure(state, text.size(), [&] { parse(*parser, text, u"C.q"); });
}
BENCHMARK(parse_file<char>);
BENCHMARK(parse_file<char16_t>);

void lower_class(State& state) {
  const std::string source =
      "classdef C < A & B\nproperties\nsize (1, 2) double {mustBePositive} = [1 1]\nkind Kind\nend\nmethods\n"
      "function o = C(x)\no@A(x);\nend\n" +
      ordinary_source(2) + "end\nend\n";
  const auto parser = make_parser<char>();
  measure(state, source.size(), [&] { parse(*parser, source, u"/C.q"); });
}
BENCHMARK(lower_class);

void write_pcode(State& state) {
  const std::string source = ordinary_source(functions_per_file);
  const test::ScratchFolder folder;
  const std::string path = folder.write("C.q", source);
  measure(state, source.size(), [&] { test::make_pfile(path, folder.path("C.p")); });
}
BENCHMARK(write_pcode);

void parse_pcode(State& state) {
  const std::string source = ordinary_source(functions_per_file);
  const std::string image = test::ScratchFolder().pcode_of(source);
  const auto parser = make_parser<char>();
  // The rate is based on the length of the source, not of the image, so that it can be set beside
  // parse_file's.
  measure(state, source.size(), [&] { parse(*parser, image, u"C.p"); });
}
BENCHMARK(parse_pcode);

void parse_line(State& state) {
  const std::string line = short_line;
  const auto parser = make_parser<char>();
  measure(state, line.size(), [&] { parse(*parser, line, {}, GOAL_STMT); });
}
BENCHMARK(parse_line);

void test_code_block(State& state) {
  measure(state, std::string_view(short_line).size(),
          [] { benchmark::DoNotOptimize(inIsCodeBlockComplete(short_line, nullptr, nullptr, 0, nullptr)); });
}
BENCHMARK(test_code_block);

// In a fresh scope each time, so that names are new, and on fresh pages: a small text would otherwise find the pages
// of its last run in the allocator, and a large one would not.
void grow(State& state, const Shape& shape) {
  const std::string source = shape.text(static_cast<std::size_t>(state.range()));
  measure(state, source.size(), [&] {
    malloc_trim(0);
    const foundation::vqm::FreshScope scope;
    // The parser is a temporary, so it is gone before the scope closes, and its creation is part
    // of the time, unlike in the benchmarks that reuse one.
    parse(*make_parser<char>(), source, u"/C.q");
  });
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
  for (const bench::Shape& shape : bench::shapes()) {
    const auto small = static_cast<std::int64_t>(shape.small_count);
    // Each shape runs at its small count and at ten times that, so "functions" gets 20,000 and
    // 200,000 items. Time that grows much more than tenfold shows a cost that is not linear.
    // Registration has to come before the run below.
    benchmark::RegisterBenchmark(("grow/" + shape.name).c_str(), bench::grow, shape)->Arg(small)->Arg(10 * small);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
}
