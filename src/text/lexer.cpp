#include "qorvel/parser/lexer.h"

#include <algorithm>
#include <string_view>

#include "diagnostics/messages.h"
#include "qorvel/host/locations.h"
#include "qorvel/host/printing.h"
#include "qorvel/host/tokenizer.h"
#include "qorvel/parser/unicode_tables.h"
#include "text/context_array.h"
#include "text/names.h"
#include "text/narrowing.h"
#include "text/on_exit.h"
#include "text/pcode/reader.h"
#include "text/text_traits.h"
#include "text/token_collector.h"
#include "text/token_table.h"

using namespace q_parser_ns;

namespace {

template <class T>
constexpr bool is_utf16 = std::is_same_v<T, char16_t>;

// Ordinary source has a piece for about every two and a half units.
constexpr std::size_t expected_pieces(std::size_t units) { return units / 2; }

bool names_pcode(std::u16string_view file) { return file.ends_with(u".p") || file.ends_with(u".P"); }

template <class T>
std::basic_string_view<T> text_of(const QTOK_T<T>& tokenizer) {
  return {tokenizer.buffer, static_cast<std::size_t>(tokenizer.length)};
}

template <class T>
[[gnu::cold]] void warn_of_long_name(const std::u16string& location, std::basic_string_view<T> name) {
  const NarrowConverter converter = make_narrow_converter();
  qxWarningMsgId(legacy::namelengthmaxexceeded(location, narrowed(name, converter), std::int64_t{max_name_length},
                                               narrowed(name.substr(0, max_name_length), converter)));
}

}  // namespace

template <class T>
LEXER_T<T>::LEXER_T() : LEXER_T(hxGetMemoryContext(), hxGetWarningContext(), nullptr) {}

template <class T>
LEXER_T<T>::LEXER_T(_memory_context* memory, _warning_context* warning, _namehash_context* namehash)
    : namehash_ctx(namehash), memory_ctx(memory), warning_ctx(warning), tokenizer(std::make_unique<QTOK_T<T>>()) {
  tokenizer->initialize_state(&tokenizer->lex_state);
  if constexpr (is_utf16<T>) {
    bidi_map = std::make_shared<uchar_bidi_map>();
  } else {
    pfile = std::make_unique<pfile_reader>();
  }
}

template <class T>
LEXER_T<T>::~LEXER_T() = default;

// Buffers

template <class T>
void LEXER_T<T>::set_buffer(const T* buffer, std::size_t length, const std::u16string& file, ParserGoal goal) {
  reset_buffer(buffer, length, file);
  initial_lstate(goal);
}

template <class T>
void LEXER_T<T>::reset_buffer(const T* buffer, std::size_t length, const std::u16string& file) {
  pcode_mode = pcode_line_info = names_pcode(file);
  tokenizer->initialize(buffer, pcode_mode ? 0 : length, false);
  position = 0;
  eoi_reported = false;
  reset_char_buffer();
  filename = file;
  if (!pcode_mode) return;
  if constexpr (is_utf16<T>) {
    qxErrMsgId(legacy::badPfileVersion());
  } else {
    pfile->load_pfile({buffer, length});
  }
}

template <class T>
void LEXER_T<T>::initial_lstate(ParserGoal goal) {
  if (goal == GOAL_EXPR) tokenizer->set_expr_state();
  if (goal == GOAL_ARRAY) tokenizer->set_array_state();
}

// The ASCII shadow of UTF-16 text

template <class T>
void LEXER_T<T>::init_symbol_maps() {
  ascii_shadow_data = nullptr;
  ascii_shadow.reset();
  bidi_map->reset();
}

template <class T>
void LEXER_T<T>::reset_char_buffer() {
  if constexpr (is_utf16<T>) {
    init_symbol_maps();
    if (pcode_mode) return;
    std::u16string_view text = text_of(*tokenizer);
    text = text.substr(0, text.find(u'\0'));
    ascii_shadow =
        std::make_shared<std::string>(kv::i18n::codecvt_ustring_to_ascii().do_convert(text.data(), text.size()));
    ascii_shadow_data = ascii_shadow->data();
    bidi_map->reserve(expected_pieces(text.size()));
    insert_tok_id();
  }
}

template <class T>
void LEXER_T<T>::insert_tok_id() {
  if constexpr (is_utf16<T>) {
    if (ascii_shadow_data && position <= ascii_shadow->size()) {
      bidi_map->insert(tokenizer->buffer + position, ascii_shadow_data + position);
    }
  }
}

// Tokens

// The caller's record changes only when a token is handed out: a name step that throws leaves it as it was.
template <class T>
std::size_t LEXER_T<T>::next_token(Q_token_T<T>* token) {
  Q_token_T<T> piece;
  for (;; position += piece.length) {
    read_piece(&piece);
    const std::size_t length = piece.length;
    switch (token_handling[piece.id]) {
      case Handling::Silent: continue;
      case Handling::Continuation: piece.length += read_rest_of_continuation(); [[fallthrough]];
      case Handling::Reported: report_comment(piece); continue;
      case Handling::Interned: uniquify(&piece); break;
      case Handling::EndOfInput: check_end_of_input(&piece); break;
      case Handling::Returned: break;
    }
    *token = piece;
    // From where the token was said to start, which for an unclosed block comment is not where the lexer stood.
    position = piece.position + length;
    return piece.position;
  }
}

template <class T>
inline void LEXER_T<T>::read_piece(Q_token_T<T>* piece) {
  if constexpr (!is_utf16<T>) {
    if (pcode_mode) return pfile->next_pfile_token(piece);
  }
  insert_tok_id();
  const qtok::Piece next = tokenizer->next_token();
  *piece = {tokenizer->buffer + position, position, qtok::length_of(next), token_id_of(qtok::kind_of(next))};
}

// The length of what follows `...`: perhaps a comment, then the line end.
template <class T>
std::size_t LEXER_T<T>::read_rest_of_continuation() {
  const qtok::Piece next = tokenizer->next_token();
  const bool is_comment = token_id_of(qtok::kind_of(next)) == Q_COMMENT;
  return qtok::length_of(next) + (is_comment ? qtok::length_of(tokenizer->next_token()) : 0);
}

template <class T>
void LEXER_T<T>::report_comment(const Q_token_T<T>& piece) const {
  if (comment_fcn_enabled && comment_fcn) comment_fcn(comment_ctx, piece.text, piece.length, piece.id, piece.position);
}

template <class T>
void LEXER_T<T>::check_end_of_input(Q_token_T<T>* token) {
  if (eoi_reported || !tokenizer->in_block_comment(nullptr)) return;
  eoi_reported = true;
  const auto text = text_of(*tokenizer);
  token->id = Q_INCOMPLETE_COMMENT;
  token->position = text.ends_with(T{}) ? text.size() - 1 : text.size();
}

template <class T>
inline void LEXER_T<T>::uniquify(Q_token_T<T>* token) {
  if (token->length > max_name_length && !pcode_mode) {
    if constexpr (is_utf16<T>) {
      warn_of_long_name<T>(getFileLineColumnSpecifier(position), {token->text, token->length});
    } else {
      // The whole name ends in a NUL in a block of the lexer's own context, which may run out there.
      const ContextArray<char> name = allocate_array<char>(memory_ctx, token->length + 1);
      *std::copy_n(token->text, token->length, name.get()) = '\0';
      warn_of_long_name<T>(getFileLineColumnSpecifier(position), {name.get(), token->length});
    }
    token->length = max_name_length;
  }
  token->text = intern_name(namehash_ctx, std::basic_string_view<T>(token->text, token->length));
}

template <class T>
auto LEXER_T<T>::tokenize(unsigned* count, const std::u16string& file, const T* buffer, std::size_t length) -> Tokens {
  const OnExit forget_collector([this] { clear_comment_fcn(); });
  TokenCollector<T> tokens(memory_ctx, length);
  set_buffer(buffer, length, file, GOAL_STMT);
  set_comment_fcn(collect_comment_token<T>, &tokens);
  Q_token_T<T> token{};
  do {
    next_token(&token);
    tokens.append(token);
  } while (token.id != Q_EOI);
  *count = static_cast<unsigned>(tokens.size());
  return tokens.release();
}

// Questions

template <class T>
bool LEXER_T<T>::is_continued() const {
  return tokenizer->is_continued();
}

template <class T>
bool LEXER_T<T>::are_parens_unbal() const {
  return tokenizer->is_unbalanced();
}

template <class T>
std::u16string LEXER_T<T>::getFileLineColumnSpecifier(unsigned long token_position) const {
  using namespace jn::util;
  const auto place = static_cast<unsigned>(token_position);
  if (pcode_line_info) {
    return fileLineColumnSpecifier(hxPrintfIsHot(), filename, std::make_shared<PCodeLineInfo>(), place);
  }
  // The host counts positions from 1.
  const auto lines = std::make_shared<SourceCodeLineInfo>(text_of(*tokenizer));
  return fileLineColumnSpecifier(hxPrintfIsHot(), filename, lines, place + 1);
}

template <class T>
void LEXER_T<T>::dump_state() const {
  hxPrintf("\n                   %s", tokenizer->dumpLastState().c_str());
}

template <class T>
bool LEXER_T<T>::is_keyword(const T* word) {
  return QTOK_T<T>::is_reserved_word(word, text_traits<T>::strlen(word), false);
}

template <class T>
const char* LEXER_T<T>::tokname(int id) {
  return token_names[static_cast<std::size_t>(id)];
}

template <class T>
const char* LEXER_T<T>::tokenStringLiteral(unsigned short id) {
  return token_spellings[id];
}

template <class T>
void LEXER_T<T>::out_of_memory_DEPRECATED() {
  qxErrMsgId(legacy::nomem());
}

// The comment callback

template <class T>
void LEXER_T<T>::set_comment_fcn(CommentFunction function, void* context) {
  comment_fcn = function;
  comment_ctx = context;
  resume_comment_fcn();
}

template <class T>
void LEXER_T<T>::suspend_comment_fcn() {
  comment_fcn_enabled = false;
}

template <class T>
void LEXER_T<T>::resume_comment_fcn() {
  comment_fcn_enabled = true;
}

template <class T>
void LEXER_T<T>::clear_comment_fcn() {
  set_comment_fcn(nullptr, nullptr);
  suspend_comment_fcn();
}

template class LEXER_T<char>;
template class LEXER_T<char16_t>;
