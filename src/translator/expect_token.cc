// expect_token: the test of one position of a list against an expected token.
#include <utility>

#include "translator/translate.h"

namespace quillmar {

TokenMatch expect_token(const TokenList& list, std::size_t position, Token expected) {
  if (position >= list.size()) return {false, Token(TokenKind::Nil)};
  const Token& there = list[position];
  if (there == expected) return {true, std::move(expected)};
  return {false, there};
}

}  // namespace quillmar
