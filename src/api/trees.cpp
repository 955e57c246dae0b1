#include "parser/grammar_symbols.h"
#include "qorvel/parser/tree.h"

const char* qps_Q_non_terminal_name(int kind) {
  return q_parser_ns::symbol_names[q_parser_ns::grammar_symbol_count + static_cast<std::size_t>(kind)];
}

template <class T>
void ptDump(_Q_parse_tree_T<T>*, int, int) {}

template <class T>
void ptDump(_Q_parse_tree_T<T>*, int, int, std::ostream&) {}

template void ptDump(_Q_parse_tree_T<char>*, int, int);
template void ptDump(_Q_parse_tree_T<char16_t>*, int, int);
template void ptDump(_Q_parse_tree_T<char>*, int, int, std::ostream&);
template void ptDump(_Q_parse_tree_T<char16_t>*, int, int, std::ostream&);
