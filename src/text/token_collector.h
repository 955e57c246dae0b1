// The growing result of `LEXER_T::tokenize`.
#pragma once

#include <utility>
#include <vector>

#include "qorvel/parser/token.h"
#include "text/context_array.h"

namespace q_parser_ns {

// For UTF-16 text, a vector.
template <class T>
class TokenCollector {
 public:
  TokenCollector(_memory_context*, std::size_t) {}

  void append(const Q_token_T<T>& token) { tokens.push_back(token); }
  std::size_t size() const { return tokens.size(); }
  std::vector<Q_token_T<T>> release() { return std::move(tokens); }

 private:
  std::vector<Q_token_T<T>> tokens;
};

// For 8-bit text, an array from the memory context.
template <>
class TokenCollector<char> {
 public:
  TokenCollector(_memory_context* context, std::size_t text_length)
      : memory(context),
        capacity(text_length / guessed_token_length + 1),
        tokens(allocate_array<Q_token_T<char>>(memory, capacity)) {}

  void append(const Q_token_T<char>& token) {
    if (count == capacity) resize_array(memory, tokens, capacity *= 2);
    tokens[count++] = token;
  }
  std::size_t size() const { return count; }
  Q_token_T<char>* release() { return tokens.release(); }

 private:
  static constexpr std::size_t guessed_token_length = 10;

  _memory_context* memory;
  std::size_t count = 0;
  std::size_t capacity;
  ContextArray<Q_token_T<char>> tokens;
};

// A comment callback whose context is a TokenCollector.
template <class T>
void collect_comment_token(void* collector, const T* text, unsigned long length, unsigned short id,
                           unsigned long position) {
  static_cast<TokenCollector<T>*>(collector)->append({text, position, length, static_cast<Q_token_kind>(id)});
}

}  // namespace q_parser_ns
