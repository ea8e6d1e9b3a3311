// Reading the input list around the current position, where every outside position reads as Nil.
#pragma once

#include <cstddef>

#include "scanner/token.h"

namespace quillmar {

/// The token at `position`, or the outside Nil token when the position is not less than the size
/// (a position wrapped below 0 by unsigned subtraction is far past the end).
const Token& token_at(const TokenList& list, std::size_t position);

/// The kind at `position`; Nil outside the list.
TokenKind kind_at(const TokenList& list, std::size_t position);

/// Whether expect_token matches a token of `kind` (a kind without payload) at `position`.
bool matches(const TokenList& list, std::size_t position, TokenKind kind);

}  // namespace quillmar
