#include "api/handle.h"

#include <exception>
#include <new>

#include "api/message_buffer.h"
#include "text/on_exit.h"

hParser::WarningContext::WarningContext(_memory_context* memory, hxWarningManagerContext* warning_manager) {
  const auto& words = memory->record->words;
  hx_initialize_warning_context_with_warning_manager(this, words[1], memory->record, memory, warning_manager, words[2],
                                                     words[3]);
}

hParser::WarningContext::~WarningContext() {
  try {
    hx_clear_warning_context(this);
  } catch (const std::exception&) {
    // The handle is going away, and nobody could act on this.
  }
}

hParser::hParser(const ParserInfo& info, _memory_context* context, hxWarningManagerContext* manager)
    : memory(context),
      error_sink(q_parser_ns::sink_over(info.error_buffer, info.error_buffer_size)),
      warning_context(context, manager),
      parser(PARSER_T<char>::create(context, &warning_context)) {}

hParser* qpsInitQorvelParser(const ParserInfo* info, _memory_context* memory, hxWarningManagerContext* manager) {
  void* block = info->allocate(sizeof(hParser));
  hParser* handle = nullptr;
  const q_parser_ns::OnExit give_back_on_failure([&] {
    if (!handle) info->free(block);
  });
  try {
    if (block) handle = new (block) hParser(*info, memory, manager);
  } catch (const std::exception&) {
    // A null handle is all that callers are told.
  }
  return handle;
}

void qpsTermQorvelParser(hParser* handle) {
  if (!handle) return;
  const auto give_back = handle->memory->free;
  handle->~hParser();
  give_back(handle);
}
