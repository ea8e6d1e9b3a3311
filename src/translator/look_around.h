// Reading the input around the current position, where every outside position reads as Nil.
#pragma once

#include <cstddef>

#include "scanner/token.h"
#include "translator/token_window.h"

namespace quillmar {

/// The kind at `position`; Nil outside the input.
TokenKind kind_at(const TokenWindow& window, std::size_t position);

/// Whether the token at `position` equals a token of `kind` (a kind without payload), as
/// expect_token tests it; outside the input nothing matches.
bool matches(const TokenWindow& window, std::size_t position, TokenKind kind);

}  // namespace quillmar
