// The reserved words as one sorted table, looked up in any letter case.
#include "scanner/keywords.h"

#include <algorithm>
#include <array>
#include <cstdint>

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

// A word of at most kLongestKeyword bytes, lower-cased and padded with zero bytes, so that
// comparing two is comparing a few machine words rather than a search of the sorted table.
struct PackedWord {
  std::array<char, 16> bytes{};
  bool operator==(const PackedWord&) const = default;
};
static_assert(kLongestKeyword < sizeof(PackedWord{}.bytes));

constexpr PackedWord pack_lower(std::string_view word) {
  PackedWord packed;
  for (std::size_t i = 0; i < word.size(); ++i) packed.bytes[i] = to_lower_ascii(word[i]);
  return packed;
}

constexpr std::array<PackedWord, kKeywords.size()> kPackedKeywords = [] {
  std::array<PackedWord, kKeywords.size()> packed{};
  for (std::size_t i = 0; i < kKeywords.size(); ++i) packed[i] = pack_lower(kKeywords[i].spelling);
  return packed;
}();

// The keywords that begin with each byte: a stretch of the sorted table, empty for most bytes.
struct LetterRange {
  std::uint8_t first = 0;
  std::uint8_t end = 0;
};

constexpr std::array<LetterRange, 256> kByFirstLetter = [] {
  std::array<LetterRange, 256> ranges{};
  for (std::size_t i = kKeywords.size(); i-- > 0;) {
    LetterRange& range = ranges[static_cast<unsigned char>(kKeywords[i].spelling[0])];
    if (range.end == 0) range.end = static_cast<std::uint8_t>(i + 1);
    range.first = static_cast<std::uint8_t>(i);
  }
  return ranges;
}();

}  // namespace

std::span<const Keyword> keywords() { return kKeywords; }

std::optional<TokenKind> keyword_kind(std::string_view word) {
  if (word.empty() || word.size() > kLongestKeyword) return std::nullopt;
  const PackedWord folded = pack_lower(word);
  const LetterRange range = kByFirstLetter[static_cast<unsigned char>(folded.bytes[0])];
  for (std::size_t at = range.first; at < range.end; ++at) {
    if (kPackedKeywords[at] == folded) return kKeywords[at].kind;
  }
  return std::nullopt;
}

}  // namespace quillmar
