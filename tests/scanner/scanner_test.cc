// next_token's contract, white space, signs, identifiers and Error characters; token_text.
#include "scanner/scanner.h"

#include <gtest/gtest.h>

#include <string_view>

#include "scan_text.h"

namespace quillmar {
namespace {

using namespace std::literals;
using testing::escaped;
using testing::expect_scans;

TEST(Scanner, AnswersEndOfTextAgainAndAgain) {
  Scanner scanner{.token = std::nullopt, .source = "x \n", .token_start = 0, .token_end = 0};
  next_token(scanner);
  ASSERT_TRUE(scanner.token);
  EXPECT_EQ(scanner.token->text(), "x");
  EXPECT_EQ(scanner.token_end, 1u);
  for (int call = 0; call < 3; ++call) {
    scanner.token_start = scanner.token_end;
    next_token(scanner);
    EXPECT_FALSE(scanner.token);
    EXPECT_EQ(scanner.token_start, 3u);
    EXPECT_EQ(scanner.token_end, 3u);
  }
}

TEST(Scanner, SkipsTabLineFeedFormFeedAndSpaceOnly) {
  expect_scans({
      {"", ""},
      {" \t\n\f ", ""},
      {"x \n", "Identifier(x)"},
      {"x := 1;\r\n", R"(Identifier(x) Assign NumberLiteral(1) Semicolon Error[\r])"},
      {"\v\0\x7F"sv, R"(Error[\x0B] Error[\x00] Error[\x7F])"},
      {"a\r\n\r\nb", R"(Identifier(a) Error[\r] Error[\r] Identifier(b))"},
  });
}

TEST(Scanner, ErrorTokensCoverOneWholeCharacter) {
  expect_scans({
      {"!#$%&@^\\|`", R"(Error[!] Error[#] Error[$] Error[%] Error[&] Error[@] Error[^] Error[\] Error[|] Error[`])"},
      {"\xC2\xA0", R"(Error[\xC2\xA0])"},                                  // no-break space
      {"\xEF\xBB\xBFprogram", R"(Error[\xEF\xBB\xBF] ProgramLine[program])"},  // byte-order mark
      {"\xF0\x9F\x98\x80\xF0\x9F\x98\x80", R"(Error[\xF0\x9F\x98\x80] Error[\xF0\x9F\x98\x80])"},
      {"e\xCC\x81", R"(Identifier(e) Error[\xCC\x81])"},  // combining accent
      {"then\xC3\xA9", R"(Then Error[\xC3\xA9])"},
      // Broken UTF-8: a stray continuation run, and a character cut off by the end.
      {"\x80\xBFx", R"(Error[\x80\xBF] Identifier(x))"},
      {"x\xE2\x82", R"(Identifier(x) Error[\xE2\x82])"},
  });
}

TEST(Scanner, IdentifiersAreRunsOfLettersUnderscoresAndQuestionMarks) {
  expect_scans({
      {"?", "Identifier(?)"},
      {"a?b _a Zq", "Identifier(a?b) Identifier(_a) Identifier(Zq)"},
      {"X9Y", "Identifier(X) NumberLiteral(9) Identifier(Y)"},
      {"begin1", "Begin NumberLiteral(1)"},
      {"beginx begin_ begin?", "Identifier(beginx) Identifier(begin_) Identifier(begin?)"},
  });
}

// Runs are measured eight bytes at a time and byte by byte near the end of the text:
// runs that cross eight bytes, and runs that end the text.
TEST(Scanner, LongRunsEndAtTheirFirstOtherByte) {
  expect_scans({
      {"abcdefgh_?ABCDEFGHijk\xC3\xA9x", R"(Identifier(abcdefgh_?ABCDEFGHijk) Error[\xC3\xA9] Identifier(x))"},
      {"abcdefghijklmnopq", "Identifier(abcdefghijklmnopq)"},
      {"x         \t\f\n         \r", R"(Identifier(x) Error[\r])"},
      {"12345678901234567.5x", "NumberLiteral(12345678901234568)[12345678901234567.5] Identifier(x)"},
      {"1234567890123456789", "NumberLiteral(1234567890123456768)[1234567890123456789]"},
      {"x\x7F\x1F", R"(Identifier(x) Error[\x7F] Error[\x1F])"},
  });
}

TEST(Scanner, SignsTakeTheLongerFormWhenItsSecondByteIsThere) {
  expect_scans({
      {"([]);,+-/=~", "LeftParen LeftBracket RightBracket RightParen Semicolon Comma Plus Minus Divide Equal Tilde"},
      {"== //", "Equal Equal Divide Divide"},
      {"<>=", "NotEqual Equal"},
      {":==", "Assign Equal"},
      {">>=", "Greater GreaterEqual"},
      {"<< <=", "Less Less LessEqual"},
      {": =", "Colon Equal"},
      {"-5+2", "Minus NumberLiteral(5) Plus NumberLiteral(2)"},
      {":", "Colon"},
      {"<", "Less"},
      {">", "Greater"},
  });
}

TEST(TokenText, TrimsUnicodeWhiteSpaceAsWholeCharacters) {
  const struct {
    std::string_view stretch;
    std::string_view text;
  } cases[] = {
      {"{ note \t\r", "{ note"},
      {"{ a\xC2\xA0", "{ a"},                       // U+00A0
      {"{ a\xE3\x80\x80", "{ a"},                   // U+3000
      {"\xE2\x80\x83x\xE2\x80\xA8\v", "x"},         // U+2003 and U+2028, VT
      {"\xC2\x85x\xE1\x9A\x80", "x"},               // U+0085 and U+1680
      {" \t ", ""},
      {"{ a\xE2\x80\x8B", "{ a\xE2\x80\x8B"},       // U+200B is no white space
      {"\xEF\xBB\xBFx", "\xEF\xBB\xBFx"},           // nor U+FEFF
      // Broken UTF-8 is never white space, and trimming stops at it.
      {"{\xE3\x80", "{\xE3\x80"},                   // U+3000 cut short
      {"\x80 x", "\x80 x"},
      {"{ \xC0\xA0", "{ \xC0\xA0"},                 // an overlong space
      {"{ \x85", "{ \x85"},                         // the byte 0x85, not U+0085
      {"\xF8 ", "\xF8"},
      {"x\xA0\xA0\xA0\xA0 ", "x\xA0\xA0\xA0\xA0"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(escaped(row.stretch));
    const Scanner scanner{.token = std::nullopt, .source = row.stretch, .token_start = 0,
                          .token_end = row.stretch.size()};
    EXPECT_EQ(escaped(token_text(scanner)), escaped(row.text));
  }
}

TEST(TokenText, ReadsOnlyTheCurrentStretch) {
  const Scanner scanner{.token = std::nullopt, .source = "ab  cd", .token_start = 1, .token_end = 5};
  EXPECT_EQ(token_text(scanner), "b  c");
}

}  // namespace
}  // namespace quillmar
