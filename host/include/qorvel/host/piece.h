// What the tokenizer cuts text into. docs/lexical-rules.md tells when each kind comes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace qtok {

/// The kind of a piece.
enum class Kind : std::uint8_t {
#define QTOK_KIND(number, enumerator, name) enumerator = (number),
#define QTOK_UNUSED(number)
#include "qorvel/host/piece_kinds.def"
};

/// A piece in one word: its kind in the low 8 bits, its length in code units above them.
using Piece = std::uint32_t;

inline constexpr unsigned kind_bits = 8;
inline constexpr std::size_t max_piece_length = 0xFFFFFF;

constexpr Kind kind_of(Piece piece) { return static_cast<Kind>(static_cast<std::uint8_t>(piece)); }
constexpr std::size_t length_of(Piece piece) { return piece >> kind_bits; }

}  // namespace qtok

/// The name of each kind, by number. For keywords and operators it is mostly their spelling.
inline constexpr std::array qtok_kind_names{
#define QTOK_KIND(number, enumerator, name) name,
#define QTOK_UNUSED(number) "not reserved " #number,
#include "qorvel/host/piece_kinds.def"
};
