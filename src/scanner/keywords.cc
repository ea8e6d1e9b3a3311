// The reserved words as one sorted table, looked up in any letter case through a perfect hash.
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

constexpr bool is_lower_word(std::string_view spelling) {
  return !spelling.empty() && spelling.size() <= kLongestKeyword &&
         std::ranges::all_of(spelling, [](char c) { return c >= 'a' && c <= 'z'; });
}

static_assert(std::ranges::is_sorted(kKeywords, {}, &Keyword::spelling));
static_assert(std::ranges::adjacent_find(kKeywords, {}, &Keyword::spelling) == kKeywords.end());
static_assert(std::ranges::all_of(kKeywords, is_lower_word, &Keyword::spelling));

// Setting bit 5 of a byte folds an ASCII letter to lower case; no other byte becomes a
// lower-case letter by it, so a folded word equals a keyword exactly when the word
// spells it in some letter case.
constexpr std::uint64_t kLowerCaseBits = 0x2020202020202020;

constexpr std::uint64_t folded_head(std::uint64_t head, std::size_t length) {
  const std::uint64_t real_bytes = length >= 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << (8 * length)) - 1;
  return head | (kLowerCaseBits & real_bytes);
}

// One keyword in the hash table: its first eight letters, its ninth (0 when shorter) and
// its kind. An empty slot has head 0 and the kind Identifier, so a word that lands on
// one, the empty word included, is no keyword.
struct Slot {
  std::uint64_t head = 0;
  char ninth = 0;
  TokenKind kind = TokenKind::Identifier;
};

// A multiplier, found by trying, that gives each keyword's head its own slot of 128.
constexpr std::uint64_t kHashMultiplier = 0x3184a0d3a50bedcf;
constexpr int kSlotBits = 7;

constexpr std::size_t slot_of(std::uint64_t head) {
  return static_cast<std::size_t>((head * kHashMultiplier) >> (64 - kSlotBits));
}

constexpr char ninth_letter(std::string_view spelling) {
  return spelling.size() > 8 ? spelling[8] : '\0';
}

constexpr std::array<Slot, std::size_t{1} << kSlotBits> kSlots = [] {
  std::array<Slot, std::size_t{1} << kSlotBits> slots{};
  for (const Keyword& keyword : kKeywords) {
    Slot& slot = slots[slot_of(word_head(keyword.spelling))];
    if (slot.head != 0) throw "two keywords share a slot: choose another multiplier";
    slot = {word_head(keyword.spelling), ninth_letter(keyword.spelling), keyword.kind};
  }
  return slots;
}();

}  // namespace

std::span<const Keyword> keywords() { return kKeywords; }

std::optional<TokenKind> keyword_kind(std::string_view word) {
  const TokenKind kind = keyword_or_identifier(word_head(word), word.size() > 8 ? word[8] : '\0', word.size());
  if (kind == TokenKind::Identifier) return std::nullopt;
  return kind;
}

TokenKind keyword_or_identifier(std::uint64_t head, char ninth, std::size_t length) {
  const std::uint64_t folded = folded_head(head, length);
  const Slot& slot = kSlots[slot_of(folded)];
  const char folded_ninth = length > 8 ? static_cast<char>(ninth | 0x20) : '\0';
  // Chosen without a branch: whether a word is a keyword is as unpredictable as the text.
  const bool found = (slot.head == folded) & (slot.ninth == folded_ninth) & (length <= kLongestKeyword);
  return found ? slot.kind : TokenKind::Identifier;
}

}  // namespace quillmar
