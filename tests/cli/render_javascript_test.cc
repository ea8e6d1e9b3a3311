// The renderer: fixed texts per kind, the comment and number forms, and the starter program's tokens.
#include "cli/render_javascript.h"

#include <gtest/gtest.h>

#include "support/token_lists.h"

#include <cmath>
#include <initializer_list>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace quillmar {
namespace {

using K = TokenKind;
using testing::list_of;

// Helpers for the kinds that carry text. number takes a double and goes through
// Token::number_literal.
Token word(std::string_view text) { return Token(K::Identifier, text); }
Token string_literal(std::string_view text) { return Token(K::StringLiteral, text); }
Token comment(std::string_view text) { return Token(K::Comment, text); }
Token number(double value) { return Token::number_literal(value); }

TEST(RenderJavascript, RendersTheStarterProgramAsSixLines) {
  // Var renders "let ", Assign " = ", Write "alert", and JoinCall supplies ".join('')" after the
  // bracket. String payloads are copied with their quotes.
  const TokenList tokens = list_of({
      Token(K::Var), word("name"), Token(K::Assign), string_literal("\" \""), Token(K::Newline),
      Token(K::Newline), Token(K::Begin), Token(K::Newline), word("name"), Token(K::Assign),
      string_literal("\"Quillmar\""), Token(K::Semicolon), Token(K::Newline), Token(K::Write),
      Token(K::LeftParen), Token(K::LeftBracket), string_literal("\"Future of web is \""),
      Token(K::Comma), word("name"), Token(K::RightBracket), Token(K::JoinCall), Token(K::RightParen),
      Token(K::Semicolon), Token(K::Newline), Token(K::End), Token(K::Semicolon), Token(K::Newline),
  });
  // Guards the hand-counted list, so a dropped or extra token fails here instead of inside the
  // longer text comparison.
  ASSERT_EQ(tokens.size(), 27u);
  // Line breaks come only from Newline tokens. The first line has no ";" because the list has no
  // Semicolon there.
  EXPECT_EQ(render_javascript(tokens),
            "let name = \" \"\n"
            "\n"
            "{\n"
            "name = \"Quillmar\";\n"
            "alert([\"Future of web is \", name].join(''));\n"
            "};\n");
}

TEST(RenderJavascript, RendersNumbersCommentsAndTheProgramEnd) {
  const TokenList tokens = list_of({
      Token(K::If), Token(K::LeftParen), word("x"), Token(K::Greater), number(0.5),
      Token(K::RightParen), comment("{ half }"), Token(K::Newline), Token(K::ProgramEnd),
      Token(K::Newline), comment("Developed using 'Quillmar' \xF0\x9F\x8C\x9F\xE2\x9C\xA8\xF0\x9F\x8C\x9F"),
      Token(K::Newline),
  });
  EXPECT_EQ(render_javascript(tokens),
            "if(x > parseFloat(0.5))/* { half } */\n"
            "};\n"
            "/* Developed using 'Quillmar' \xF0\x9F\x8C\x9F\xE2\x9C\xA8\xF0\x9F\x8C\x9F */\n");
}

// Every kind once, in the order of TokenKind, each text ended by "|" so that a
// wrong space or a missing text shows in place.
TEST(RenderJavascript, GivesEachKindItsText) {
  std::string rendered;
  // Walks the kinds by integer value from 0 up to kTokenKindCount, so it relies on TokenKind's
  // values being contiguous from zero.
  for (int value = 0; value < kTokenKindCount; ++value) {
    const auto kind = static_cast<TokenKind>(value);
    Token token(kind);
    // The payload kinds get a text, since a token built from a kind alone carries none.
    if (kind == K::Comment) token = comment("c");
    if (kind == K::Identifier) token = word("id");
    if (kind == K::StringLiteral) token = string_literal("'s'");
    if (kind == K::NumberLiteral) token = number(7);
    rendered += render_javascript(list_of({token}));
    rendered += '|';
  }
  // The fields follow TokenKind's order, so adding or reordering a kind changes this string. An
  // empty field marks a kind that renders nothing.
  EXPECT_EQ(rendered,
            "\n|.join('')|function |};|{|}|function |/* c */|let |const | = |||||(|)|[|]|;||, |"
            " > | >= | < | <= | == | != | ~| && | || | !|+|-| * | / | % |if||else |for||||while |do|"
            "while |null|alert|prompt|document.body.innerHTML += |document.body.innerText += |"
            "document.body.innerHTML = ''|id|parseFloat(7)|'s'|true|false||");
}

TEST(RenderJavascript, AddsNothingOfItsOwn) {
  // An empty list gives an empty string, with no prologue or final line feed.
  EXPECT_EQ(render_javascript(TokenList{}), "");
  // The kinds that render nothing, Error among them.
  EXPECT_EQ(render_javascript(list_of({Token(K::StringType), Token(K::NumberType), Token(K::BooleanType),
                                       Token(K::ArrayLine), Token(K::Colon), Token(K::Then), Token(K::To),
                                       Token(K::DownTo), Token(K::Do), Token(K::Error)})),
            "");
  // Neighbours run together without a separator.
  EXPECT_EQ(render_javascript(list_of({word("a"), word("b"), Token(K::Plus), Token(K::Minus)})), "ab+-");
}

TEST(RenderJavascript, CopiesPayloadTextsByteForByte) {
  // Escapes, quotes and UTF-8 inside a literal pass unchanged, because the renderer neither
  // re-escapes nor re-quotes.
  const std::string literal = "\"caf\xC3\xA9 \\\" \\n 'x'\"";
  EXPECT_EQ(render_javascript(list_of({string_literal(literal)})), literal);
  // The text "Error" in a comment is wrapped like any other; only a token of kind Error renders
  // nothing.
  EXPECT_EQ(render_javascript(list_of({comment("Error")})), "/* Error */");
  // Long enough to live on the heap rather than inline.
  const std::string long_name = "a_rather_long_identifier_name";
  EXPECT_EQ(render_javascript(list_of({word(long_name)})), long_name);
}

TEST(RenderJavascript, KeepsACommentFromEndingEarly) {
  const struct {
    const char* text;
    const char* want;
  } cases[] = {
      {"{ a */ b }", "/* { a * / b } */"},
      {"*/", "/* * / */"},
      {"**/ x */*/", "/* ** / x * /* / */"},
      {"{ a * / b }", "/* { a * / b } */"},
      {"{ ends with *", "/* { ends with * */"},
      {"/ * not a closer", "/* / * not a closer */"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(render_javascript(list_of({comment(c.text)})), c.want);
  }
}

TEST(NumberText, WritesShortestDigitsWithoutExponent) {
  const struct {
    double value;
    const char* want;
  } cases[] = {
      {0.5, "0.5"},
      {2, "2"},
      {0, "0"},
      {0.1, "0.1"},
      {12.5, "12.5"},
      {0.30000000000000004, "0.30000000000000004"},
      {3.14159265358979323846, "3.141592653589793"},
      {1e21, "1000000000000000000000"},
      {1e23, "100000000000000000000000"},
      {1.5e25, "15000000000000000000000000"},
      {1e-7, "0.0000001"},
      {2.5e-5, "0.000025"},
      {std::numeric_limits<double>::quiet_NaN(), "NaN"},
      {-std::numeric_limits<double>::quiet_NaN(), "NaN"},
      {std::numeric_limits<double>::infinity(), "inf"},
      {-std::numeric_limits<double>::infinity(), "-inf"},
      {-0.0, "-0"},
      // The layout's borders: all digits before the point, and the point right after the first.
      {123, "123"},
      {1.25, "1.25"},
      {-12.5, "-12.5"},
      {9007199254740993.0, "9007199254740992"},
  };
  // Output is plain decimal at every magnitude: large values are padded with zeros and small ones
  // start with "0.". Non-finite values use "NaN", "inf" and "-inf", and -0.0 keeps its sign.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.want);
    EXPECT_EQ(number_text(c.value), c.want);
  }
  // The smallest subnormal, 5 times 10^-324: the point, 323 zeros, the digit.
  EXPECT_EQ(number_text(std::numeric_limits<double>::denorm_min()), "0." + std::string(323, '0') + "5");
}

// The renderer writes whole numbers and those below 10^15 by ways of its own; they must write
// what number_text writes, at the borders of each way and over every magnitude.
TEST(RenderJavascript, WritesEveryNumberAsNumberTextDoes) {
  // Hand-picked borders: the values on both sides of 1e15, a value just past it with a fraction,
  // and the smallest subnormal.
  std::vector<double> values = {1, 0.5, 1e15, std::nextafter(1e15, 0.0), 999999999999999.0,
                                999999999999999.9, 0.000125, 6.02214076, 99999.999, 1e-300,
                                std::numeric_limits<double>::denorm_min(), 0.1 + 0.2, 1e15 + 0.5};
  // A fixed seed makes the 40000 random values the same on every run, so a failure can be
  // reproduced.
  std::mt19937_64 engine(15);
  for (int i = 0; i < 20000; ++i) {
    // engine() % 1125 lies in 0..1124, so the exponent spans -1074..50 and the magnitude runs from
    // the smallest subnormal's power of two up to 2^50.
    const double magnitude = std::ldexp(1.0, static_cast<int>(engine() % 1125) - 1074);
    // engine() >> 11 keeps 53 bits. Dividing by 2^53 gives a fraction in [0, 1), which spreads the
    // value across the whole binade above the magnitude.
    values.push_back(magnitude * (1.0 + static_cast<double>(engine() >> 11) / 9007199254740992.0));
    // Short decimals: a number below one million divided by 10^0..10^7, such as 123456 / 10^3 =
    // 123.456.
    values.push_back(static_cast<double>(engine() % 1000000) / std::pow(10.0, engine() % 8));
  }
  for (const double value : values) {
    SCOPED_TRACE(::testing::PrintToString(value));
    // A number token must render as parseFloat around exactly what number_text gives for the same
    // value.
    EXPECT_EQ(render_javascript(list_of({Token::number_literal(value)})),
              "parseFloat(" + number_text(value) + ")");
  }
}

TEST(NumberText, ReadsBackToTheSameValue) {
  const double max = std::numeric_limits<double>::max();
  const std::string text = number_text(max);
  // The largest double has 309 integer digits: its 17 significant digits followed by 292 zeros, as
  // the next two checks spell out.
  EXPECT_EQ(text.size(), 309u);
  EXPECT_EQ(text.substr(0, 17), "17976931348623157");
  EXPECT_EQ(text.find_first_not_of('0', 17), std::string::npos);
  for (const double value : {max, 0.1 + 0.2, 1.0 / 3.0, 123456.789e-300, 5e-324}) {
    // strtod must give back the identical double, which shows the shortest digits still
    // round-trip.
    EXPECT_EQ(std::strtod(number_text(value).c_str(), nullptr), value) << number_text(value);
  }
}

}  // namespace
}  // namespace quillmar
