// The reserved words as one sorted table, looked up in any letter case.
#include "scanner/keywords.h"

#include <algorithm>
#include <array>

namespace quillmar {
namespace {

using enum TokenKind;

// Sorted by spelling for the binary search. The line tokens ("program", "array")
// and the words that need what follows them ("end.", the clearing words with "()")
// are here too; scan_word applies their extra rules.
constexpr std::array<Keyword, 49> kKeywords{{
    {"and", And},
    {"array", ArrayLine},
    {"begin", Begin},
    {"boolean", BooleanType},
    {"char", StringType},
    {"clean", Clear},
    {"cleanln", Clear},
    {"clear", Clear},
    {"clearln", Clear},
    {"const", Const},
    {"div", Divide},
    {"do", Do},
    {"downto", DownTo},
    {"else", Else},
    {"end", End},
    {"false", False},
    {"for", For},
    {"function", Function},
    {"html", Html},
    {"htmlln", Html},
    {"htmln", Html},
    {"if", If},
    {"integer", NumberType},
    {"longint", NumberType},
    {"mod", Modulo},
    {"mul", Multiply},
    {"nil", Nil},
    {"not", Not},
    {"number", NumberType},
    {"or", Or},
    {"procedure", Function},
    {"program", ProgramLine},
    {"read", Read},
    {"readln", Read},
    {"real", NumberType},
    {"repeat", Repeat},
    {"shortint", NumberType},
    {"smallint", NumberType},
    {"string", StringType},
    {"text", Text},
    {"textln", Text},
    {"then", Then},
    {"to", To},
    {"true", True},
    {"until", Until},
    {"var", Var},
    {"while", While},
    {"write", Write},
    {"writeln", Write},
}};

constexpr std::size_t kLongestKeyword = 9;  // "procedure"

constexpr bool is_lower_word(std::string_view spelling) {
  return !spelling.empty() && spelling.size() <= kLongestKeyword &&
         std::ranges::all_of(spelling, [](char c) { return c >= 'a' && c <= 'z'; });
}

static_assert(std::ranges::is_sorted(kKeywords, {}, &Keyword::spelling));
static_assert(std::ranges::adjacent_find(kKeywords, {}, &Keyword::spelling) == kKeywords.end());
static_assert(std::ranges::all_of(kKeywords, is_lower_word, &Keyword::spelling));

constexpr char to_lower_ascii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::span<const Keyword> keywords() { return kKeywords; }

std::optional<TokenKind> keyword_kind(std::string_view word) {
  if (word.empty() || word.size() > kLongestKeyword) return std::nullopt;
  std::array<char, kLongestKeyword> folded{};
  std::ranges::transform(word, folded.begin(), to_lower_ascii);
  const std::string_view lower(folded.data(), word.size());
  const auto found = std::ranges::lower_bound(kKeywords, lower, {}, &Keyword::spelling);
  if (found == kKeywords.end() || found->spelling != lower) return std::nullopt;
  return found->kind;
}

}  // namespace quillmar
