// Reserved words in any letter case, the line tokens, "end." and the clearing words.
#include "scanner/keywords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "scan_text.h"
#include "scanner/scanner.h"

namespace quillmar {
namespace {

using testing::escaped;
using testing::expect_scans;

// Every reserved word as a source text, with the kind it scans as.
struct Word {
  // The text handed to the scanner, which for "end.", "array x" and the clearing words holds more
  // than the bare spelling; the table test cuts it at the first '.', '(' or space to compare it
  // with the keyword table.
  std::string_view source;
  TokenKind kind;
};

// Several spellings share one kind, such as procedure and function as Function or the four
// clearing words as Clear, so the kind alone does not say which word was scanned.
constexpr Word kWords[] = {
    {"program", TokenKind::ProgramLine}, {"end.", TokenKind::ProgramEnd},
    {"begin", TokenKind::Begin},         {"end", TokenKind::End},
    {"function", TokenKind::Function},   {"procedure", TokenKind::Function},
    {"var", TokenKind::Var},             {"const", TokenKind::Const},
    {"char", TokenKind::StringType},     {"string", TokenKind::StringType},
    {"integer", TokenKind::NumberType},  {"longint", TokenKind::NumberType},
    {"number", TokenKind::NumberType},   {"real", TokenKind::NumberType},
    {"shortint", TokenKind::NumberType}, {"smallint", TokenKind::NumberType},
    {"boolean", TokenKind::BooleanType}, {"array x", TokenKind::ArrayLine},
    {"and", TokenKind::And},             {"or", TokenKind::Or},
    {"not", TokenKind::Not},             {"mul", TokenKind::Multiply},
    {"div", TokenKind::Divide},          {"mod", TokenKind::Modulo},
    {"if", TokenKind::If},               {"then", TokenKind::Then},
    {"else", TokenKind::Else},           {"for", TokenKind::For},
    {"to", TokenKind::To},               {"downto", TokenKind::DownTo},
    {"do", TokenKind::Do},               {"while", TokenKind::While},
    {"repeat", TokenKind::Repeat},       {"until", TokenKind::Until},
    {"nil", TokenKind::Nil},             {"write", TokenKind::Write},
    {"writeln", TokenKind::Write},       {"read", TokenKind::Read},
    {"readln", TokenKind::Read},         {"html", TokenKind::Html},
    {"htmlln", TokenKind::Html},         {"htmln", TokenKind::Html},
    {"text", TokenKind::Text},           {"textln", TokenKind::Text},
    {"clear()", TokenKind::Clear},       {"clearln()", TokenKind::Clear},
    {"clean()", TokenKind::Clear},       {"cleanln()", TokenKind::Clear},
    {"true", TokenKind::True},           {"false", TokenKind::False},
};
// Adding or dropping a row without changing this count fails the build, which keeps the table and
// the count in step.
static_assert(std::size(kWords) == 50);

// Folds only ASCII a to z, so punctuation stays as it is: "clear()" becomes "CLEAR()" and "end."
// becomes "END.".
std::string upper(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  return out;
}

// Upper-cases the bytes at even positions only, so "begin" becomes "BeGiN" (0, 2 and 4 raised) and
// "clear()" becomes "ClEaR()".
std::string alternating(std::string_view text) {
  std::string out(text);
  for (std::size_t i = 0; i < out.size(); i += 2) out[i] = upper(out.substr(i, 1))[0];
  return out;
}

// The one token of `source`, or an Error token when there is not exactly one.
TokenKind only_kind(std::string_view source) {
  // Both offsets start at 0, so the single call below scans from the first byte of source.
  Scanner scanner{.token = std::nullopt, .source = source, .token_start = 0, .token_end = 0};
  next_token(scanner);
  // A word that scans as more than one token, or leaves bytes after its token, ends short of
  // source.size() and so compares as Error.
  if (!scanner.token || scanner.token_end != source.size()) return TokenKind::Error;
  return scanner.token->kind();
}

TEST(Keywords, EveryWordScansAsItsKindInAnyCase) {
  for (const Word& word : kWords) {
    SCOPED_TRACE(word.source);
    // Kinds are compared through their printed names.
    EXPECT_EQ(token_name(only_kind(word.source)), token_name(word.kind));
    // "array" is a line only in lower case: in any other case the word alone is a name.
    const bool is_array = word.kind == TokenKind::ArrayLine;
    // Only the bare five letters are tried in other cases, because "ARRAY x" scans as two names
    // and would not be a single token at all.
    const std::string_view spelling = is_array ? word.source.substr(0, 5) : word.source;
    const TokenKind folded = is_array ? TokenKind::Identifier : word.kind;
    // Every other word keeps its kind when folded, for example "END." as ProgramEnd and "ClEaR()"
    // as Clear.
    EXPECT_EQ(token_name(only_kind(upper(spelling))), token_name(folded)) << "upper case";
    EXPECT_EQ(token_name(only_kind(alternating(spelling))), token_name(folded)) << "mixed case";
  }
}

TEST(Keywords, TheTableHoldsTheseWordsAndNoOthers) {
  // Checks one direction: each spelling in the scanner's table must appear among kWords, after the
  // punctuation and the "x" are cut away.
  for (const Keyword& keyword : keywords()) {
    SCOPED_TRACE(keyword.spelling);
    const bool listed = std::ranges::any_of(kWords, [&](const Word& word) {
      // find_first_of gives npos for plain words, and substr(0, npos) keeps the whole text; "end."
      // becomes "end" and "clear()" becomes "clear".
      return word.source.substr(0, word.source.find_first_of(".( ")) == keyword.spelling;
    });
    EXPECT_TRUE(listed);
  }
  // Lookup needs the whole spelling: a prefix ("progra") or a longer run ("procedures") finds
  // nothing, while "ThEn" shows that letter case is ignored.
  EXPECT_FALSE(keyword_kind("progra"));
  EXPECT_FALSE(keyword_kind("procedures"));
  EXPECT_EQ(keyword_kind("ThEn"), TokenKind::Then);
}

TEST(Keywords, AreWholeRunsOnly) {
  // A keyword must be the whole run of word bytes. '?' and '_' extend the run, so "then?" is a
  // name, while a digit ends it, so "end1" is End followed by 1. A CR is not skipped and scans as
  // its own Error token.
  expect_scans({
      {"And AND aNd An AN an", "And And And Identifier(An) Identifier(AN) Identifier(an)"},
      {"dow downt htmll writel textl readl clearl procedur progra",
       "Identifier(dow) Identifier(downt) Identifier(htmll) Identifier(writel) Identifier(textl) "
       "Identifier(readl) Identifier(clearl) Identifier(procedur) Identifier(progra)"},
      {"do htmln read number", "Do Html Read NumberType"},
      {"end1 1then", "End NumberLiteral(1) NumberLiteral(1) Then"},
      {"then? then_x", "Identifier(then?) Identifier(then_x)"},
      {"begin\r\n", R"(Begin Error[\r])"},
      {"end", "End"},
  });
}

TEST(Keywords, WordsThatShareTheirFirstEightLettersWithAKeywordAreNames) {
  // "procedurx" differs from "procedure" only at its ninth letter and is still a name, so the
  // comparison covers every letter and not only a fixed prefix.
  expect_scans({
      {"procedure PROCEDURE procedurx procedures",
       "Function Function Identifier(procedurx) Identifier(procedures)"},
      {"shortint shortints smallint_ functionx",
       "NumberType Identifier(shortints) Identifier(smallint_) Identifier(functionx)"},
      {"x writeln", "Identifier(x) Write"},
      {"x procedure", "Identifier(x) Function"},
  });
}

TEST(Keywords, EndFollowedByAPeriodIsTheEndMarker) {
  // The period must follow directly, and only one is taken. "end ." gives End and a comment that
  // starts at the period, "end.." leaves a second "." comment, and "ends." stays a name.
  expect_scans({
      {"end.", "ProgramEnd"},
      {"end.x", "ProgramEnd Identifier(x)"},
      {"END. end.", "ProgramEnd ProgramEnd"},
      {"end .", "End Comment(.)"},
      {"end . x\nend", "End Comment(. x) End"},
      {"end..", "ProgramEnd Comment(.)"},
      {"end.1", "ProgramEnd NumberLiteral(1)"},
      {"ends.", "Identifier(ends) Comment(.)"},
  });
}

TEST(Keywords, ProgramTakesTheRestOfItsLine) {
  // "program" is matched as a prefix, unlike the other words, so "programmer" and "program_x" also
  // open a line. The line runs up to the LF but not through it, and it keeps a CR in its stretch.
  expect_scans({
      {"program", "ProgramLine[program]"},
      {"program x\nbegin", R"(ProgramLine[program x] Begin)"},
      {"PROGRAM x\r\nbegin", R"(ProgramLine[PROGRAM x\r] Begin)"},
      {"programmer := 1\nx", "ProgramLine[programmer := 1] Identifier(x)"},
      {"program p; var x: integer;\n", "ProgramLine[program p; var x: integer;]"},
      {"x program_x y\nz", "Identifier(x) ProgramLine[program_x y] Identifier(z)"},
  });
}

TEST(Keywords, LowerCaseArrayTakesItsLineUnlessTheLineOrTextEndsTheRun) {
  // A run that starts with lower-case "array" becomes a line only when something other than LF or
  // the end of the text follows the run. "arrayx\n" is a name, but "arrays := 5;", "array1" (the
  // digit ends the run) and "array\r" (the CR follows) take their line.
  expect_scans({
      {"array x: integer;\ny", "ArrayLine[array x: integer;] Identifier(y)"},
      {"array\nx", "Identifier(array) Identifier(x)"},
      {"array", "Identifier(array)"},
      {"arrayx\n", "Identifier(arrayx)"},
      {"arrays := 5;", "ArrayLine[arrays := 5;]"},
      {"array1", "ArrayLine[array1]"},
      {"array?", "Identifier(array?)"},
      {"array\r\nx", R"(ArrayLine[array\r] Identifier(x))"},
      {"Array x", "Identifier(Array) Identifier(x)"},
      {"ARRAY x", "Identifier(ARRAY) Identifier(x)"},
  });
}

TEST(Keywords, ClearingWordsNeedParenthesesDirectlyAfterThem) {
  // Only an empty pair directly after the word is taken, so "clearln()()" leaves the second pair
  // as separate tokens, and any space or argument turns the word back into a name.
  expect_scans({
      {"clear()x", "Clear Identifier(x)"},
      {"clear ()", "Identifier(clear) LeftParen RightParen"},
      {"clear(x)", "Identifier(clear) LeftParen Identifier(x) RightParen"},
      {"clear(", "Identifier(clear) LeftParen"},
      {"clearln()()", "Clear LeftParen RightParen"},
      {"clean() CLEANLN()", "Clear Clear"},
      {"clear", "Identifier(clear)"},
  });
}

}  // namespace
}  // namespace quillmar
