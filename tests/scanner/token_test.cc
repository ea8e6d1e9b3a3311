// Token payloads, copying and equality; list growth.
#include "scanner/token.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace quillmar {
namespace {

// Equality compares kind, then payload: identifier text case-sensitively and numbers as doubles,
// so 0.0 equals -0.0 while a NaN token differs even from its own copy, since NaN never compares
// equal to itself.
TEST(Token, EqualityByKindThenPayload) {
  EXPECT_EQ(Token(TokenKind::Begin), Token(TokenKind::Begin));
  EXPECT_NE(Token(TokenKind::Begin), Token(TokenKind::End));
  EXPECT_NE(Token(TokenKind::Identifier, "x"), Token(TokenKind::Identifier, "X"));
  EXPECT_EQ(Token(TokenKind::Identifier, "name"), Token(TokenKind::Identifier, "name"));
  EXPECT_NE(Token(TokenKind::Identifier, "'a'"), Token(TokenKind::StringLiteral, "'a'"));
  EXPECT_EQ(Token::number_literal(0.5), Token::number_literal(0.50));
  EXPECT_EQ(Token::number_literal(0.0), Token::number_literal(-0.0));
  const Token nan = Token::number_literal(std::numeric_limits<double>::quiet_NaN());
  const Token copy = nan;
  EXPECT_NE(nan, copy);
}

TEST(Token, TextsInlineAndOnTheHeapSurviveCopiesAndMoves) {
  // Each text is copied, the original is overwritten and the copy is then moved; every read must
  // still give the full text, so a copy has to own its text rather than point into the original's.
  for (const std::string& text : {std::string("{ short"), std::string(14, 'a'),
                                 std::string(15, 'b'), std::string(1000, 'c')}) {
    SCOPED_TRACE(text.size());
    std::string copied_text;
    {
      Token original(TokenKind::Comment, text);
      Token copy = original;
      original = Token(TokenKind::Begin);  // releases the original's text
      EXPECT_EQ(copy.text(), text);
      Token moved = std::move(copy);
      EXPECT_EQ(moved.text(), text);
      // Taken out as a std::string before the block ends, so the check below runs after every
      // token that held the text is gone.
      copied_text = std::string(moved.text());
    }
    EXPECT_EQ(copied_text, text);
  }
}

TEST(Token, PayloadsOfOtherKindsAreEmpty) {
  EXPECT_EQ(Token(TokenKind::Begin, "ignored").text(), "");
  EXPECT_EQ(Token(TokenKind::Identifier, "x").number(), 0);
  EXPECT_TRUE(std::isinf(Token::number_literal(INFINITY).number()));
}

// The first append sets the room to 4 and the fifth doubles it to 8; the last entry's 20-byte text
// must still read back after the tokens are carried into the larger room.
TEST(TokenList, RoomStartsAtFourAndDoubles) {
  TokenList list;
  EXPECT_EQ(list.capacity(), 0u);
  list.append(Token(TokenKind::Begin));
  EXPECT_EQ(list.capacity(), 4u);
  for (int i = 0; i < 4; ++i) list.append(Token(TokenKind::Identifier, std::string(20, 'x')));
  EXPECT_EQ(list.capacity(), 8u);
  EXPECT_EQ(list.size(), 5u);
  EXPECT_EQ(list[4].text(), std::string(20, 'x'));
}

}  // namespace
}  // namespace quillmar
