// Look-around reads of the rewrite pass, and expect_token.
#include "translator/look_around.h"

#include <utility>

#include "translator/translate.h"

namespace quillmar {

const Token& token_at(const TokenList& list, std::size_t position) {
  static const Token kOutside(TokenKind::Nil);
  return position < list.size() ? list[position] : kOutside;
}

TokenKind kind_at(const TokenList& list, std::size_t position) { return token_at(list, position).kind(); }

bool matches(const TokenList& list, std::size_t position, TokenKind kind) {
  return expect_token(list, position, Token(kind)).matched;
}

TokenMatch expect_token(const TokenList& list, std::size_t position, Token expected) {
  if (position >= list.size()) return {false, Token(TokenKind::Nil)};
  const Token& there = list[position];
  if (there == expected) return {true, std::move(expected)};
  return {false, there};
}

}  // namespace quillmar
