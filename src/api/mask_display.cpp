#include "qorvel/parser/mask_display.h"

#include <string_view>
#include <vector>

#include "api/handle.h"
#include "diagnostics/messages.h"
#include "qorvel/host/tokenizer.h"
#include "text/context_array.h"
#include "text/token_table.h"

namespace q_parser_ns {
namespace {

struct Span {
  std::uint32_t start;
  std::uint32_t end;
};

_Q_parse_tree_T<char>* parse(hParser& handle, std::string_view text, ParserGoal goal) {
  handle.parser->set_buffer(text.data(), text.size(), {}, goal);
  return handle.parser->parse(goal);
}

char* describe_error(hParser& handle) {
  bputs_sink sink = handle.error_sink;
  if (!sink.cursor) return const_cast<char*>("");
  handle.parser->report_error(&sink, nullptr);
  return handle.error_sink.cursor;
}

// The tree cannot tell where an element stands, since rewrites move and drop leaves. But in a list that parses, the
// elements are just the runs of tokens between the separators outside brackets.
std::vector<Span> element_spans(std::string_view list) {
  QTOK_T<char> tokenizer;
  tokenizer.initialize_state(&tokenizer.lex_state);
  tokenizer.initialize(list.data(), list.size(), false);
  tokenizer.set_array_state();

  std::vector<Span> spans;
  bool in_element = false;
  int depth = 0;
  std::uint32_t end = 0;
  while (const qtok::Piece piece = tokenizer.next_token()) {
    const std::uint32_t start = end;
    end += static_cast<std::uint32_t>(qtok::length_of(piece));
    const Q_token_kind id = token_id_of(qtok::kind_of(piece));
    if (is_skipped(id)) continue;
    if (depth == 0 && (id == Q_COMMA || id == Q_SEMI || id == Q_EOL)) {
      in_element = false;
      continue;
    }
    if (id == Q_LRB || id == Q_LSB || id == Q_LCB) ++depth;
    if (id == Q_RRB || id == Q_RSB || id == Q_RCB) --depth;
    if (!in_element) spans.push_back({start, end});
    spans.back().end = end;
    in_element = true;
  }
  return spans;
}

qcNonTermStrs to_arrays(_memory_context* memory, const std::vector<Span>& spans) {
  if (spans.empty()) return {};
  auto starts = allocate_array<std::uint32_t>(memory, spans.size());
  auto lengths = allocate_array<std::uint32_t>(memory, spans.size());
  for (std::size_t i = 0; i < spans.size(); ++i) {
    starts[i] = spans[i].start;
    lengths[i] = spans[i].end - spans[i].start;
  }
  return {static_cast<std::uint32_t>(spans.size()), starts.release(), lengths.release()};
}

}  // namespace
}  // namespace q_parser_ns

_Q_parse_tree_T<char>* qpsKinGenerateParseTree(hParser* handle, const char*, const char* text) {
  return handle->parser->copy_tree_out(q_parser_ns::parse(*handle, text, GOAL_EXPR));
}

void qpsKinDeleteParseTree(hParser* handle, _Q_parse_tree_T<char>* tree) { handle->parser->free_tree_copy(tree); }

char* qpsKinFindTopLevelExprInString(hParser* handle, const char* name, const char* text, qcNonTermStrs* out) {
  using namespace q_parser_ns;
  *out = {};
  const _Q_parse_tree_T<char>* root = parse(*handle, text, GOAL_ARRAY);
  if (!root) return describe_error(*handle);
  if (!root->is(NonTerminal::Kinetrax)) qxErrMsgId(legacy::kinetrax_error_illegal_expression(name));
  *out = to_arrays(handle->memory, element_spans(text));
  return nullptr;
}
