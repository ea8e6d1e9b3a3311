// Token lists written out in a test, token by token or kind by kind.
#pragma once

#include <initializer_list>

#include "scanner/token.h"

namespace quillmar::testing {

/// A list holding copies of `tokens`, in order.
inline TokenList list_of(std::initializer_list<Token> tokens) {
  TokenList list;
  for (const Token& token : tokens) list.append(token);
  return list;
}

/// A list of payload-free tokens of `kinds`, in order.
inline TokenList kinds(std::initializer_list<TokenKind> kinds) {
  TokenList list;
  for (const TokenKind kind : kinds) list.append(Token(kind));
  return list;
}

}  // namespace quillmar::testing
