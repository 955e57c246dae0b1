// Whether some lines are complete statements.
#include <memory>
#include <string_view>
#include <vector>

#include "api/message_buffer.h"
#include "qorvel/host/vm_scope.h"
#include "qorvel/host/warnings.h"
#include "qorvel/parser/parser.h"
#include "qorvel/parser/queries.h"
#include "text/on_exit.h"

namespace q_parser_ns {
namespace {

// The 8-bit parsers of one VM scope. They are lent as a stack, so that a test can be run from inside another.
class QparserStack {
 public:
  int lend_to(auto work) {
    if (in_use == parsers.size()) {
      std::unique_ptr<PARSER_T<char>> parser(PARSER_T<char>::create(memory, warning));
      parsers.push_back(std::move(parser));
    }
    PARSER_T<char>& parser = *parsers[in_use++];
    const OnExit take_back([this] { --in_use; });
    return work(parser);
  }

 private:
  _memory_context* memory = hxGetMemoryContext();
  _warning_context* warning = hxGetWarningContext();
  std::size_t in_use = 0;
  std::vector<std::unique_ptr<PARSER_T<char>>> parsers;
};

// The pool goes with its scope, and its parsers with it.
void destroy_parser_stack(void* stack) { delete static_cast<QparserStack*>(stack); }

template <class T>
int test_block(PARSER_T<T>& parser, std::basic_string_view<T> text, typename PARSER_T<T>::MessageSink* sink,
               char* message_id, unsigned long* error_pos) {
  hxWarningManagerContext* warnings = hxGetWarningContext()->manager;
  const OnExit restore_mode([=, was_on = hxIsWarningModeOn(warnings, hx_quiet_warning_mode)] {
    hxSetWarningMode(warnings, hx_quiet_warning_mode, was_on);
  });
  hxSetWarningMode(warnings, hx_quiet_warning_mode, true);

  bool incomplete = false;
  const int status = parser.is_block_complete(&incomplete, error_pos, sink, message_id, text.data(), text.size());
  if (incomplete) return CODE_BLOCK_INCOMPLETE;
  return status == 0 ? CODE_BLOCK_COMPLETE : CODE_BLOCK_ERROR;
}

}  // namespace
}  // namespace q_parser_ns

int inIsCodeBlockComplete(const char* text, char* message_id, char* error_buffer, int error_buffer_size,
                          unsigned long* error_pos) {
  using namespace q_parser_ns;
  bputs_sink sink = sink_over(error_buffer, error_buffer_size);
  return foundation::vqm::thisthread::findOrInsert<QparserStack>(destroy_parser_stack)
      ->lend_to([&](PARSER_T<char>& parser) { return test_block<char>(parser, text, &sink, message_id, error_pos); });
}

int inIsCodeBlockComplete(const std::u16string& text, char* message_id, std::u16string& error_text,
                          unsigned long* error_pos) {
  const std::unique_ptr<PARSER_T<char16_t>> parser(
      PARSER_T<char16_t>::create(hxGetMemoryContext(), hxGetWarningContext()));
  return q_parser_ns::test_block<char16_t>(*parser, text, &error_text, message_id, error_pos);
}
