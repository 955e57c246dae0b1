// What the fuzzers make of their bytes: one byte of settings, then two texts with a form feed between them.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>
#include <utility>

#include "qorvel/host/options.h"
#include "qorvel/host/vm_scope.h"
#include "qorvel/host/warnings.h"
#include "qorvel/parser/mask_display.h"
#include "qparse/json.h"
#include "qparse/settings.h"
#include "support/parsing.h"

namespace fuzz {

// Applies the settings in a VM scope of its own, so that nothing piles up from run to run.
class Input {
 public:
  Input(const std::uint8_t* data, std::size_t size) {
    unsigned bits = size > 0 ? data[0] : 0;
    const auto take_bit = [&] { return (std::exchange(bits, bits >> 1) & 1) != 0; };
    goal = static_cast<ParserGoal>(std::exchange(bits, bits >> 2) & 3);
    jn::util::LanguageOptions options;
    for (const auto& [name, option] : qparse::option_names) options.set(option, take_bit());
    jn::features::FeatureLang::setCurrentLanguageOptions(options);
    q_parser_ns::setIsInKinetraxParseMaskDisplay(take_bit());
    hxSetWarningMode(hxGetWarningContext()->manager, hx_quiet_warning_mode, true);

    const std::string_view texts = std::string_view(reinterpret_cast<const char*>(data), size).substr(size > 0 ? 1 : 0);
    first = texts.substr(0, texts.find('\f'));
    second = texts.substr(std::min(first.size() + 1, texts.size()));
  }

  ParserGoal goal;
  std::string first;
  std::string second;

 private:
  foundation::vqm::FreshScope scope;
};

// All that a parse lets a host see.
template <class T>
std::string observe(test::Parser<T>& parser, std::string_view text, ParserGoal goal, std::string_view file,
                    bool positions) {
  std::string seen = parser.outcome(text, goal, file, {.positions = positions});
  seen += parser.tree ? (parser->is_a_script() ? " script" : " definitions") : parser.message;
  for (const auto& call : qcos::RecordingClassSystem::current().take_calls()) seen += qparse::to_json(call);
  return seen;
}

inline void require_same(const char* what, const std::string& one, const std::string& other) {
  if (one == other) return;
  std::cerr << what << " differ:\n" << one << '\n' << other << '\n';
  std::abort();
}

}  // namespace fuzz
