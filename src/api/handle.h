// The inside of a parser handle.
#pragma once

#include <memory>

#include "qorvel/host/printing.h"
#include "qorvel/host/warnings.h"
#include "qorvel/parser/handle.h"
#include "qorvel/parser/parser.h"

struct hParser {
  hParser(const ParserInfo& info, _memory_context* context, hxWarningManagerContext* manager);

  // Initialised for as long as it lives.
  struct WarningContext : _warning_context {
    WarningContext(_memory_context* memory, hxWarningManagerContext* warning_manager);
    ~WarningContext();
    WarningContext(const WarningContext&) = delete;
    WarningContext& operator=(const WarningContext&) = delete;
  };

  _memory_context* memory;
  bputs_sink error_sink;
  WarningContext warning_context;
  std::unique_ptr<PARSER_T<char>> parser;
};
