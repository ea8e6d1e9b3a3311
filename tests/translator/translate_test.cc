// The translation pass: scanning into the input list, look-around at the list's ends, expect_token.
#include "translator/translate.h"

#include <gtest/gtest.h>

#include "support/token_lists.h"

#include <charconv>
#include <cstddef>
#include <initializer_list>
#include <string>

namespace quillmar {
namespace {

using K = TokenKind;
using testing::list_of;
using testing::kinds;

Token word(std::string_view text) { return Token(K::Identifier, text); }

// "Kind Kind(text) Kind(number) ...", one compact line that shows a whole stream.
std::string describe(const TokenList& list) {
  // Kinds for which has_text holds show their text in parentheses, and number literals show the
  // shortest decimal that reads back as the same double, so 0.5 prints as (0.5); every other kind
  // shows only its name.
  std::string text;
  for (const Token& token : list) {
    if (!text.empty()) text += ' ';
    text += token_name(token.kind());
    if (has_text(token.kind())) {
      text += '(';
      text += token.text();
      text += ')';
    } else if (token.kind() == K::NumberLiteral) {
      char digits[32];
      const auto end = std::to_chars(digits, digits + sizeof digits, token.number()).ptr;
      text += '(';
      text.append(digits, end);
      text += ')';
    }
  }
  return text;
}

constexpr std::string_view kStarterProgram =
    "program Quillmar(input, output);\n"
    "var name: string;\n"
    "begin\n"
    "  name := \"Quillmar\";\n"
    "  writeln(\"Future of web is \", name);\n"
    "end;\n";

TEST(Rewrite, RewritesTheStarterProgramTokenByToken) {
  const TokenList input = list_of({
      Token(K::ProgramLine), Token(K::Var), word("name"), Token(K::Colon), Token(K::StringType),
      Token(K::Semicolon), Token(K::Begin), word("name"), Token(K::Assign),
      Token(K::StringLiteral, "\"Quillmar\""), Token(K::Semicolon), Token(K::Write), Token(K::LeftParen),
      Token(K::StringLiteral, "\"Future of web is \""), Token(K::Comma), word("name"),
      Token(K::RightParen), Token(K::Semicolon), Token(K::End), Token(K::Semicolon),
  });
  ASSERT_EQ(input.size(), 20u);
  const TokenList output = rewrite(input);
  // 27 tokens: 5 for the var line, whose colon and type become an assignment of a one-space
  // string, 3 for begin with a Newline on each side, 5 for the assignment, 11 for the write call,
  // whose arguments are wrapped in brackets and followed by JoinCall, and 3 for end; the program
  // line yields nothing.
  EXPECT_EQ(output.size(), 27u);
  EXPECT_EQ(describe(output),
            "Var Identifier(name) Assign StringLiteral(\" \") Newline "
            "Newline Begin Newline "
            "Identifier(name) Assign StringLiteral(\"Quillmar\") Semicolon Newline "
            "Write LeftParen LeftBracket StringLiteral(\"Future of web is \") Comma Identifier(name) "
            "RightBracket JoinCall RightParen Semicolon Newline "
            "End Semicolon Newline");
  // Scanning the text gives the same list.
  EXPECT_EQ(describe(translate(kStarterProgram)), describe(output));
}

// A program header line yields no tokens, not even its semicolon; a character that begins no token
// becomes Comment(Error) on its own line, and end. becomes ProgramEnd followed by a fixed comment
// line.
TEST(Translate, KeepsEveryScannedToken) {
  const struct {
    std::string_view source;
    const char* want;
  } cases[] = {
      {"", ""},
      {" \t\n\f ", ""},
      {"program Hello(output);", ""},
      {";", "Newline"},
      // An identifier and a comment on one line, then a line of a character that begins no token.
      {"x { note }\n#\n", "Identifier(x) Comment({ note }) Newline Comment(Error)"},
      {"end.",
       "ProgramEnd Newline Comment(Developed using 'Quillmar' \xF0\x9F\x8C\x9F\xE2\x9C\xA8\xF0\x9F\x8C\x9F) "
       "Newline"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    EXPECT_EQ(describe(translate(c.source)), c.want);
  }
}

// Only the first ";" of the text is a bare line break: also before begin, and a ";"
// between parameters does not count as that first one.
TEST(Translate, BreaksTheLineAtTheFirstSemicolonOnly) {
  // The semicolon after p is the first, so it becomes a Newline, and begin then adds its own
  // Newline before and after, giving two in a row.
  EXPECT_EQ(describe(translate("p; begin")), "Identifier(p) Newline Newline Begin Newline");
  // In the parameter list the semicolon becomes a Comma and each colon with its type is dropped;
  // the semicolon after the closing parenthesis becomes the Newline, and the one after x stays a
  // Semicolon followed by a Newline.
  EXPECT_EQ(describe(translate("function f(a: integer; b: string); x;")),
            "Function Identifier(f) LeftParen Identifier(a) Comma Identifier(b) RightParen Newline "
            "Identifier(x) Semicolon Newline");
}

// Reads before the first token and after the last see the outside Nil token and satisfy nothing.
TEST(Rewrite, SeesNothingBeyondEitherEnd) {
  // Each case puts a token whose rule reads a neighbour at an end of the list: Else first still
  // gets a Newline before it, a last Read or type word vanishes, the To after x yields two
  // Semicolons, and Function with its name last gets an empty parameter list.
  const struct {
    const char* name;
    TokenList input;
    const char* want;
  } cases[] = {
      {"else first", kinds({K::Else}), "Newline Else"},
      {"equal first", kinds({K::Equal}), "Equal"},
      {"to second", list_of({word("x"), Token(K::To)}), "Identifier(x) Semicolon Semicolon"},
      {"read last", kinds({K::Read}), ""},
      {"read last but one", kinds({K::Read, K::LeftParen}), "LeftParen"},
      {"type word last", kinds({K::NumberType}), ""},
      {"semicolons at the end", kinds({K::Semicolon, K::Semicolon}), "Newline Semicolon Newline"},
      {"write last", kinds({K::Write}), "Write"},
      {"identifier after function, last", list_of({Token(K::Function), word("p")}),
       "Function Identifier(p) LeftParen RightParen"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(describe(rewrite(c.input)), c.want);
  }
}

// The var rule reads position i-3, held at 0 for the first four positions.
TEST(Rewrite, ClampsTheVarLookBackToTheFirstToken) {
  // Var at position 1, 2 or 3 would look back before the list; the index is held at 0, where
  // Function sits, so Var is dropped each time.
  for (std::size_t position = 1; position <= 3; ++position) {
    SCOPED_TRACE(position);
    TokenList input = kinds({K::Function});
    for (std::size_t filler = 1; filler < position; ++filler) input.append(Token(K::Comma));
    input.append(Token(K::Var));
    EXPECT_EQ(describe(rewrite(input)).find("Var"), std::string::npos);
  }
  // At position 4 the look-back reads index 1, a Comma, so Var stays.
  EXPECT_EQ(describe(rewrite(kinds({K::Function, K::Comma, K::Comma, K::Comma, K::Var}))),
            "Function Comma Comma Comma Var");
  // Var at index 0 looks back at itself, not at the Function after it, so it is kept.
  EXPECT_EQ(describe(rewrite(kinds({K::Var, K::Function}))), "Var Function");
  EXPECT_EQ(describe(rewrite(kinds({K::Var}))), "Var");
}

TEST(ExpectToken, NeverMatchesOutsideTheList) {
  const TokenList list = list_of({word("x")});
  // One past the end, and the wrapped values that 0 - 1 and 0 - 4 give in size_t, as an index
  // computed by subtracting from position 0 would produce.
  for (const std::size_t position : {std::size_t{1}, std::size_t{0} - 1, std::size_t{0} - 4}) {
    SCOPED_TRACE(position);
    const TokenMatch match = expect_token(list, position, word("x"));
    EXPECT_FALSE(match.matched);
    EXPECT_EQ(match.token.kind(), K::Nil);
  }
  const TokenList empty;
  // Even a Nil expectation fails on an empty list, so the Nil returned from outside the list never
  // counts as a match.
  EXPECT_FALSE(expect_token(empty, 0, Token(K::Nil)).matched);
}

TEST(ExpectToken, ComparesPayloadsAndReturnsWhatIsThere) {
  const TokenList list = list_of({word("Name"), Token::number_literal(0.5), Token(K::Begin)});

  // The comparison is case-sensitive, and on a miss the token actually in the list is returned,
  // not the expected one.
  const TokenMatch other_case = expect_token(list, 0, word("name"));
  EXPECT_FALSE(other_case.matched);
  EXPECT_EQ(other_case.token.kind(), K::Identifier);
  EXPECT_EQ(other_case.token.text(), "Name");

  const TokenMatch same = expect_token(list, 0, word("Name"));
  EXPECT_TRUE(same.matched);
  EXPECT_EQ(same.token.text(), "Name");

  EXPECT_TRUE(expect_token(list, 1, Token::number_literal(0.50)).matched);
  EXPECT_TRUE(expect_token(list, 2, Token(K::Begin)).matched);
  const TokenMatch wrong_kind = expect_token(list, 2, Token(K::End));
  EXPECT_FALSE(wrong_kind.matched);
  EXPECT_EQ(wrong_kind.token.kind(), K::Begin);
}

}  // namespace
}  // namespace quillmar
