// Number literals and their values, string literals, comments and the asterisk.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <string_view>

#include "scan_text.h"
#include "scanner/scanner.h"

namespace quillmar {
namespace {

using testing::escaped;
using testing::expect_scans;

// 2^1024 - 2^970: halfway between the largest double and 2^1024.
constexpr std::string_view kOverflowMidpoint =
    "179769313486231580793728971405303415079934132710037826936173778980444968292764750946649017"
    "977587207096330286416692887910946555547851940402630657488671505820681908902000708383676273"
    "854845817711531764475730270069855571366959622842914819860834936475292719074168444365510704"
    "342711559699508093042880177904174497792";

// The digits of 5^1075; 2^-1075, half the smallest subnormal, is 0.(323 zeros) and these.
constexpr std::string_view kFivePower1075 =
    "247032822920623272088284396434110686182529901307162382212792841250337753635104375932649918"
    "180817996189898282347722858865463328355177969898199387398005390939063150356595155702263922"
    "908583924491051844359318028499365361525003193704576782492193656236698636584807570015857692"
    "699037063119282795585513329278343384093519780155312465972635795746227664652728272200563740"
    "064854999770965994704540208281662262378573934507363390079677619305775067401763246736009689"
    "513405355374585166611342237666786041621596804619144672918403005300575308490487653917113865"
    "916462395249126236538818796362393732804238910186723484976682350898633885879256283027559956"
    "575244555072551893136908362547791869486679949683240497058210285131854513962138377228261454"
    "37693412532098591327667236328125";

// Replaces the last byte, so digits must not be empty. Changing the 2 that ends kOverflowMidpoint
// to 1 moves the value just below the midpoint, and it then rounds down to the largest double
// rather than up to infinity.
std::string with_last_digit(std::string_view digits, char last) {
  std::string out(digits);
  out.back() = last;
  return out;
}

// 2^-1075 is 5^1075 / 10^1075. 5^1075 has 752 digits, so 1075 - 752 = 323 zeros come first. This
// value is exactly halfway between 0 and the smallest subnormal, and the tie goes to the even
// neighbour, 0.
const std::string kHalfSmallestSubnormal = "0." + std::string(323, '0') + std::string(kFivePower1075);

TEST(Numbers, ValuesAreCorrectlyRoundedOverEveryDigit) {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  constexpr double kTwoTo53 = 9007199254740992.0;
  // Each value must be exact, because EXPECT_EQ below compares doubles without tolerance. "2"
  // followed by 309 zeros (2e309) is above the largest double and gives infinity, while 1e-401 is
  // far below half the smallest subnormal and gives 0.
  const struct {
    std::string source;
    double value;
  } cases[] = {
      {"0001", 1},
      {"0000", 0},
      {"0.000", 0},
      {"0.1", 0.1},
      // Around fifteen digits, where an exact quotient gives way to the full conversion.
      {"999999999999999", 999999999999999.0},
      {"12345678.1234567", 12345678.1234567},
      {"0.00000000000001", 1e-14},
      {"0.000000000000001", 1e-15},
      {"1234567890123456", 1234567890123456.0},
      {"9.87654321098765", 9.87654321098765},
      {"9007199254740993", kTwoTo53},  // 2^53 + 1: the tie goes to the even neighbour
      {"9007199254740993." + std::string(30, '0') + "1", kTwoTo53 + 2},
      // A digit far past any fixed-width reading still breaks the tie.
      {"9007199254740993." + std::string(5000, '0'), kTwoTo53},
      {"9007199254740993." + std::string(5000, '0') + "1", kTwoTo53 + 2},
      {std::string(22, '9'), 1e22},
      {"1" + std::string(308, '0'), 1e308},
      {"2" + std::string(309, '0'), kInfinity},
      {std::string(kOverflowMidpoint), kInfinity},
      {with_last_digit(kOverflowMidpoint, '1'), std::numeric_limits<double>::max()},
      {"0." + std::string(400, '0') + "1", 0},
      {kHalfSmallestSubnormal, 0},
      {kHalfSmallestSubnormal + "1", std::numeric_limits<double>::denorm_min()},
      {with_last_digit(kHalfSmallestSubnormal, '4'), 0},
      {"0." + std::string(323, '0') + "49406564584124654", std::numeric_limits<double>::denorm_min()},
  };
  // Each row must scan as one NumberLiteral that covers the whole source, so no digits may be left
  // for a second token.
  for (const auto& row : cases) {
    // Keeps the 5000-zero rows from flooding the failure output.
    SCOPED_TRACE(row.source.size() > 40 ? row.source.substr(0, 40) + "..." : row.source);
    Scanner scanner{.token = std::nullopt, .source = row.source, .token_start = 0, .token_end = 0};
    next_token(scanner);
    ASSERT_TRUE(scanner.token);
    EXPECT_EQ(token_name(scanner.token->kind()), "NumberLiteral");
    EXPECT_EQ(scanner.token_end, row.source.size());
    EXPECT_EQ(scanner.token->number(), row.value);
  }
}

// Without a digit after it, the period starts a comment that runs to the line end. "0.50" also
// shows its stretch, because its printed value 0.5 differs from the source text, and "1e5" shows
// that there is no exponent form.
TEST(Numbers, AFractionNeedsADigitAfterThePeriod) {
  expect_scans({
      {"1.\n", "NumberLiteral(1) Comment(.)"},
      {"2.", "NumberLiteral(2) Comment(.)"},
      {"1.5.2", "NumberLiteral(1.5) Comment(.2)"},
      {".5", "Comment(.5)"},
      {"1..2", "NumberLiteral(1) Comment(..2)"},
      {"0.50", "NumberLiteral(0.5)[0.50]"},
      {"12abc", "NumberLiteral(12) Identifier(abc)"},
      {"1e5", "NumberLiteral(1) Identifier(e) NumberLiteral(5)"},
      {"x.y", "Identifier(x) Comment(.y)"},
  });
}

TEST(Strings, RunToTheSameQuoteWithBackslashPairs) {
  // A literal ends at the next unescaped copy of its opening quote, so a doubled quote closes one
  // literal and opens the next. A backslash pairs with exactly one byte, which in "\é" is only the
  // first byte of the two.
  expect_scans({
      {R"("" '')", R"(StringLiteral("") StringLiteral(''))"},
      {R"('it''s')", R"(StringLiteral('it') StringLiteral('s'))"},
      {R"("it's" 'say "hi"')", R"(StringLiteral("it's") StringLiteral('say "hi"'))"},
      {R"('a\'b' "\\")", R"(StringLiteral('a\'b') StringLiteral("\\"))"},
      {"'a\r\nb'", R"(StringLiteral('a\r\nb'))"},
      {"'\\\xC3\xA9'", R"(StringLiteral('\\xC3\xA9'))"},  // the pair takes the first byte only
      {R"("a"b")", R"(StringLiteral("a") Identifier(b) Error["])"},
  });
}

TEST(Strings, UnfinishedOnesAreErrors) {
  // An unfinished literal becomes an Error that runs to the end of the text, through any line
  // feeds. A backslash followed by a LF or by the end of the text does not pair: the Error stops
  // before the backslash, and the backslash becomes its own Error.
  expect_scans({
      {R"(")", R"(Error["])"},
      {R"("abc)", R"(Error["abc])"},
      {"'a\n\nb", R"(Error['a\n\nb])"},
      {R"("a\)", R"(Error["a] Error[\])"},
      {R"("a\")", R"(Error["a\"])"},  // the only closing quote is escaped
      {"\"a\\\nb\" x", R"(Error["a] Error[\] Identifier(b) Error[" x])"},
      // With CR LF line ends the backslash pairs with the CR and the literal goes on.
      {"\"a\\\r\nb\" x", R"(StringLiteral("a\\r\nb") Identifier(x))"},
      {"\"a\\\r", R"(Error["a\\r])"},
  });
}

TEST(Comments, RunToTheLineEndAndLoseTrailingWhiteSpace) {
  // A '{' or '}' starts a comment that runs to the line end. Trailing tab, CR, U+3000 and U+00A0
  // are dropped from its text but stay in its stretch, which is why the bracketed form appears.
  expect_scans({
      {"{ note } x := 1;\ny", "Comment({ note } x := 1;) Identifier(y)"},
      {"{\n", "Comment({)"},
      {"}x", "Comment(}x)"},
      {"{ a  \t\r\nb", R"(Comment({ a)[{ a  \t\r] Identifier(b))"},
      {"{ a\xE3\x80\x80\xC2\xA0", R"(Comment({ a)[{ a\xE3\x80\x80\xC2\xA0])"},
      {"{ a\xE2\x80\x8B\n", R"(Comment({ a\xE2\x80\x8B))"},  // a zero-width space stays
  });
}

TEST(Comments, AnAsteriskMultipliesOnlyBeforeLineFeedOrAtTheEnd) {
  // "*" multiplies only when a LF follows it or the text ends there; any other next byte, even a
  // CR, makes it start a comment to the line end.
  expect_scans({
      {"*", "Multiply"},
      {"x *\ny", "Identifier(x) Multiply Identifier(y)"},
      {"**", "Comment(**)"},
      {"(* x\ny", "LeftParen Comment(* x) Identifier(y)"},
      {"*\r\n", R"(Comment(*)[*\r])"},
      {"a * b", "Identifier(a) Comment(* b)"},
      {"2*3", "NumberLiteral(2) Comment(*3)"},
      {"*\xC3\xA9x", R"(Comment(*\xC3\xA9x))"},
      {"a mul b", "Identifier(a) Multiply Identifier(b)"},
  });
}

}  // namespace
}  // namespace quillmar
