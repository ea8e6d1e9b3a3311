// Look-around reads of the rewrite pass, and expect_token.
#include "translator/look_around.h"

#include <utility>

#include "translator/translate.h"

namespace quillmar {

// Reads through token_at, so positions past the last token, or wrapped below zero, give Nil.
TokenKind kind_at(const TokenWindow& window, std::size_t position) {
  return token_at(window, position).kind();
}

bool matches(const TokenWindow& window, std::size_t position, TokenKind kind) {
  // Tested first so that an outside position never matches, not even Nil.
  return position < window.filled && token_at(window, position) == Token(kind);
}

TokenMatch expect_token(const TokenList& list, std::size_t position, Token expected) {
  if (position >= list.size()) return {false, Token(TokenKind::Nil)};
  const Token& there = list[position];
  // A hit hands back `expected` itself; a miss copies the token found there.
  if (there == expected) return {true, std::move(expected)};
  return {false, there};
}

}  // namespace quillmar
