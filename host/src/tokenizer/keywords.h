// The words that are, or can be, keywords.
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

#include "qorvel/host/piece.h"

namespace qtok {

struct Keyword {
  std::string_view spelling;
  Kind kind = Kind::Name;
};

inline constexpr auto keywords = std::to_array<Keyword>({
    {"arguments", Kind::Arguments},
    {"break", Kind::Break},
    {"case", Kind::Case},
    {"catch", Kind::Catch},
    {"classdef", Kind::Classdef},
    {"continue", Kind::Continue},
    {"else", Kind::Else},
    {"elseif", Kind::Elseif},
    {"end", Kind::End},
    {"events", Kind::Events},
    {"enumeration", Kind::Enumeration},
    {"for", Kind::For},
    {"function", Kind::Function},
    {"global", Kind::Global},
    {"if", Kind::If},
    {"methods", Kind::Methods},
    {"otherwise", Kind::Otherwise},
    {"parfor", Kind::Parfor},
    {"persistent", Kind::Persistent},
    {"properties", Kind::Properties},
    {"return", Kind::Return},
    {"spmd", Kind::Spmd},
    {"switch", Kind::Switch},
    {"try", Kind::Try},
    {"while", Kind::While},
});

inline constexpr std::size_t keyword_slots = 128;

// The weights give each keyword a slot of its own.
template <class T>
constexpr std::size_t keyword_slot(std::basic_string_view<T> word) {
  return (static_cast<std::size_t>(word.front()) + 4 * static_cast<std::size_t>(word.back()) + 10 * word.size()) %
         keyword_slots;
}

inline constexpr auto keyword_table = [] {
  std::array<Keyword, keyword_slots> table{};
  for (const Keyword& keyword : keywords) table[keyword_slot(keyword.spelling)] = keyword;
  return table;
}();

// The kind of keyword that a word, which is not empty, spells; else Name.
template <class T>
constexpr Kind find_keyword(std::basic_string_view<T> word) {
  const Keyword& candidate = keyword_table[keyword_slot(word)];
  return std::ranges::equal(word, candidate.spelling) ? candidate.kind : Kind::Name;
}

static_assert(std::ranges::all_of(keywords, [](const Keyword& k) { return find_keyword(k.spelling) == k.kind; }),
              "two keywords share a slot: choose other weights");

constexpr bool is_section_word(Kind kind) {
  return kind == Kind::Properties || kind == Kind::Methods || kind == Kind::Events || kind == Kind::Enumeration;
}

// Such a word is a name, except in its own place.
constexpr bool is_context_keyword(Kind kind) { return is_section_word(kind) || kind == Kind::Arguments; }

// Such a word ends a list of statements.
constexpr bool is_closing_word(Kind kind) {
  using enum Kind;
  return kind == End || kind == Else || kind == Elseif || kind == Case || kind == Otherwise || kind == Catch;
}

}  // namespace qtok
