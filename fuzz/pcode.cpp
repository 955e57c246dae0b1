// Fuzzes P-code. The first text is tried as an image, as a body, and as a source. The body of that source is then
// damaged as the second text says and sealed again, which gets the damage past the checksum and zlib.
#include "input.h"
#include "qorvel/parser/unicode_tables.h"
#include "text/pcode/encoder.h"
#include "text/pcode/envelope.h"

namespace fuzz {
namespace {

using namespace q_parser_ns;

// Each three bytes of `damage` are an offset and a new value.
pfile_body damaged(pfile_body body, std::string_view damage) {
  for (; damage.size() >= 3; damage.remove_prefix(3)) {
    const auto byte = [&](std::size_t i) { return static_cast<std::size_t>(static_cast<std::uint8_t>(damage[i])); };
    body.bytes[(byte(0) | byte(1) << 8) % body.bytes.size()] = damage[2];
  }
  return body;
}

void run(const Input& input) {
  test::Parser<char> parser;
  const auto load = [&](std::string_view image) { return observe(parser, image, input.goal, "/w/C.p", false); };
  load(input.first);
  load(seal_pfile({HostBytes(input.first), static_cast<std::uint32_t>(input.second.size())}, 0));

  bool cuts_a_name = false;
  hxGetWarningContext()->manager->handler = [&](auto&&...) { cuts_a_name = true; };
  const std::string from_source = observe(parser, input.first, input.goal, "/w/C.q", false);
  const bool must_agree = parser.tree && input.goal == GOAL_FILE && is_ascii(input.first) && !cuts_a_name;
  test::raised_by([&] {
    const HostBytes image = encode_pfile(input.first);
    if (must_agree) require_same("source and P-code", from_source, load(image));
    load(seal_pfile(damaged(unseal_pfile(image), input.second), 0));
  });
}

}  // namespace
}  // namespace fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::run(fuzz::Input(data, size));
  return 0;
}
