/*
 * Creates the parser behind the public interface and answers the few questions that need no
 * grammar. The shorter form of create passes the options current in FeatureLang to the longer one.
 * The constructor copies the options, so later changes to the caller's object do not reach the
 * parser; set_options is there for that.
 */
#include "qorvel/parser/parser.h"

#include <algorithm>
#include <limits>

#include "parser/qparser.h"
#include "parser/tree/walk.h"

using jn::util::LanguageOptions;

template <class T>
PARSER_T<T>* PARSER_T<T>::create(_memory_context* memory, _warning_context* warning, const LanguageOptions& language) {
  return new q_parser_ns::QPARSER_T<T>(memory, warning, language);
}

template <class T>
PARSER_T<T>* PARSER_T<T>::create(_memory_context* memory, _warning_context* warning) {
  return create(memory, warning, jn::features::FeatureLang::getCurrentLanguageOptions());
}

template <class T>
PARSER_T<T>::PARSER_T(_memory_context* memory, _warning_context* warning, const LanguageOptions& language)
    : LEXER_T<T>(memory, warning, nullptr), options(std::make_unique<LanguageOptions>(language)) {}

template <class T>
PARSER_T<T>::~PARSER_T() = default;

template <class T>
void PARSER_T<T>::set_options(const LanguageOptions& language) {
  *options = language;
}

template <class T>
LanguageOptions PARSER_T<T>::get_options() const {
  return *options;
}

template <class T>
bool PARSER_T<T>::is_a_script() const {
  return script_flag;
}

template <class T>
void PARSER_T<T>::tree_span(std::size_t* start, std::size_t* end, const Tree* tree) {
  constexpr std::size_t none = std::numeric_limits<std::size_t>::max();
  *start = *end = none;
  if (!tree) return;
  // The end has to count as 0 at the first leaf, or its initial maximum would win. Leaves at 4 and
  // 8 with lengths 3 and 2 give 4 and 10; a tree without leaves keeps both maxima.
  q_parser_ns::for_each_leaf(*tree, [&](const Tree& leaf) {
    *start = std::min(*start, leaf.token.position);
    *end = std::max(*end == none ? 0 : *end, leaf.token.position + leaf.token.length);
  });
}

template class PARSER_T<char>;
template class PARSER_T<char16_t>;
