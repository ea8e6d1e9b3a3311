// The input side of the rewrite pass: a small window of neighbouring tokens that slides
// over the scanner's output (or over a list already scanned), so that no list of the whole
// program's tokens is ever built.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <string_view>

#include "scanner/scanner.h"
#include "scanner/token.h"

namespace quillmar {

/// How far the rules look around the current token: at most three places back and four ahead.
inline constexpr std::size_t kLookBehind = 3;
inline constexpr std::size_t kLookAhead = 4;

/// The tokens from `current - kLookBehind` on, as many as the slots hold (always past
/// `current + kLookAhead` while the input lasts), each at its position modulo the slot count,
/// and where they come from.
struct TokenWindow {
  // A power of two of at least 3 + 1 + 4; more let the scanner cut a run of tokens at a time.
  static constexpr std::size_t kSlots = 64;
  static_assert(kSlots >= kLookBehind + 1 + kLookAhead && (kSlots & (kSlots - 1)) == 0);

  Scanner scanner;                    ///< the feed when `list` is null
  const TokenList* list = nullptr;    ///< the feed of a list already scanned
  std::array<Token, kSlots> slots;    ///< position p is in slots[p % kSlots]
  std::size_t current = 0;            ///< the position being rewritten
  std::size_t filled = 0;             ///< positions below this have been read in
  bool exhausted = false;             ///< the feed has answered that nothing follows
  Token outside{TokenKind::Nil};      ///< what every position outside the input reads as
};

/// A window over the tokens that the scanner cuts from `source`, at the first position.
TokenWindow window_over_source(std::string_view source);

/// A window over the tokens of `list`, at the first position.
TokenWindow window_over_list(const TokenList& list);

/// Reads in as many tokens as the slots hold without dropping one the rules may still read.
void fill(TokenWindow& window);

/// True while the current position holds a token.
inline bool has_current(const TokenWindow& window) { return window.current < window.filled; }

/// Moves to the next position and reads in what now comes within reach.
inline void advance(TokenWindow& window) {
  ++window.current;
  if (!window.exhausted && window.filled <= window.current + kLookAhead) fill(window);
}

/// The token at `position`, or the outside Nil token past the last token (a position wrapped
/// below 0 by unsigned subtraction is far past it). Only positions within the window's reach
/// of the current one may be asked for.
inline const Token& token_at(const TokenWindow& window, std::size_t position) {
  if (position >= window.filled) return window.outside;
  assert(position + kLookBehind >= window.current && "read behind the window");
  return window.slots[position % TokenWindow::kSlots];
}

}  // namespace quillmar
