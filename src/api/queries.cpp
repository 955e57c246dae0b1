#include "qorvel/parser/queries.h"

#include "parser/qparser.h"
#include "text/text_traits.h"

namespace {

template <class T>
bool is_syntactically_legal(const T* text) {
  q_parser_ns::QPARSER_T<T> parser(hxGetMemoryContext(), hxGetWarningContext(),
                                   jn::features::FeatureLang::getCurrentLanguageOptions());
  parser.set_buffer(text, q_parser_ns::text_traits<T>::strlen(text), {}, GOAL_EXPR);
  return parser.parse(GOAL_EXPR) != nullptr;
}

}  // namespace

int inIsKeyword(const char* word) { return LEXER_T<char>::is_keyword(word) ? 1 : 0; }

int inIsKeyword(const std::u16string& word) {
  try {
    return inIsKeyword(kv::i18n::codecvt_ustring_to_ascii().do_convert(word.data(), word.size()).c_str());
  } catch (...) {
    return 0;
  }
}

bool qps_is_syntactically_legal_Q(const char* text) { return is_syntactically_legal(text); }

bool qps_is_syntactically_legal_Q(const char16_t* text) { return is_syntactically_legal(text); }
