// Reading the input around the current position, where every outside position reads as Nil.
#pragma once

#include <cstddef>

#include "scanner/token.h"
#include "translator/token_window.h"

namespace quillmar {

/// The kind at `position`; Nil outside the input.
inline TokenKind kind_at(const TokenWindow& window, std::size_t position) {
  return token_at(window, position).kind();
}

/// Whether the token at `position` is one of `kind`, a kind without payload, as expect_token
/// tests it (such a token equals every other of its kind); outside the input nothing matches.
inline bool matches(const TokenWindow& window, std::size_t position, TokenKind kind) {
  return position < window.filled && kind_at(window, position) == kind;
}

}  // namespace quillmar
