// Tokens that begin with a letter: keywords, the "program" and "array" lines, "end.",
// the clearing words with "()", and identifiers.
#include <algorithm>
#include <optional>

#include "scanner/char_class.h"
#include "scanner/keywords.h"
#include "scanner/patterns.h"

namespace quillmar {
namespace {

constexpr std::string_view kProgram = "program";
constexpr std::string_view kArray = "array";

bool equals_ignoring_case(std::string_view text, std::string_view lower) {
  return text.size() == lower.size() &&
         std::ranges::equal(text, lower, [](char a, char b) { return (a | 0x20) == b; });
}

// The end of the run of identifier characters that begins at `start`.
std::size_t word_end(std::string_view source, std::size_t start) {
  std::size_t end = start;
  while (end < source.size() && is_identifier_char(source[end])) ++end;
  return end;
}

// "end" directly followed by "." is the end marker.
bool has_period_at(std::string_view source, std::size_t at) {
  return at < source.size() && source[at] == '.';
}

// A clearing word counts only with "()" directly after it.
bool has_empty_parens_at(std::string_view source, std::size_t at) {
  return source.substr(at, 2) == "()";
}

}  // namespace

Match scan_word(std::string_view source, std::size_t start) {
  const std::size_t end = word_end(source, start);
  if (char_class(source[start]) == CharClass::NameStart) return {TokenKind::Identifier, end};

  // "program" in any case takes its whole line, however the word goes on.
  if (equals_ignoring_case(source.substr(start, kProgram.size()), kProgram)) {
    return {TokenKind::ProgramLine, line_end(source, start)};
  }
  // Lower-case "array" takes its line unless the run ends the text or the line.
  if (source.substr(start, kArray.size()) == kArray) {
    if (end == source.size() || source[end] == '\n') return {TokenKind::Identifier, end};
    return {TokenKind::ArrayLine, line_end(source, end)};
  }

  const std::optional<TokenKind> keyword = keyword_kind(source.substr(start, end - start));
  if (!keyword) return {TokenKind::Identifier, end};
  if (*keyword == TokenKind::End && has_period_at(source, end)) return {TokenKind::ProgramEnd, end + 1};
  if (*keyword == TokenKind::Clear) {
    if (has_empty_parens_at(source, end)) return {TokenKind::Clear, end + 2};
    return {TokenKind::Identifier, end};
  }
  // Only the lower-case "array" above is the line; any other case of it is a name.
  if (*keyword == TokenKind::ArrayLine) return {TokenKind::Identifier, end};
  return {*keyword, end};
}

}  // namespace quillmar
