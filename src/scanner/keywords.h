// The reserved words of the Pascal dialect.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "scanner/token.h"

namespace quillmar {

/// One reserved word in lower case and the kind it scans as.
struct Keyword {
  std::string_view spelling;
  TokenKind kind;
};

/// Every reserved word, sorted by spelling ("end" also stands for "end.").
std::span<const Keyword> keywords();

/// The kind of a run of identifier characters that spells a reserved word in any letter case.
std::optional<TokenKind> keyword_kind(std::string_view word);

/// The longest reserved word has nine letters ("procedure").
inline constexpr std::size_t kLongestKeyword = 9;

/// The first eight bytes of `word` as one number, byte i at bits 8i, zero past its end.
constexpr std::uint64_t word_head(std::string_view word) {
  std::uint64_t head = 0;
  for (std::size_t i = 0; i < word.size() && i < 8; ++i) {
    head |= std::uint64_t{static_cast<unsigned char>(word[i])} << (8 * i);
  }
  return head;
}

/// keyword_kind of a word given as its word_head, its ninth byte (0 when shorter) and its
/// length, which the scanner has at hand without copying the word; Identifier for no keyword.
TokenKind keyword_or_identifier(std::uint64_t head, char ninth, std::size_t length);

}  // namespace quillmar
