// Tokens that begin with a letter: keywords, the "program" and "array" lines, "end.",
// the clearing words with "()", and identifiers.
#include "scanner/byte_runs.h"
#include "scanner/char_class.h"
#include "scanner/keywords.h"
#include "scanner/patterns.h"

namespace quillmar {
namespace {

constexpr std::uint64_t kProgram = word_head("program");
constexpr std::uint64_t kArray = word_head("array");
constexpr std::uint64_t kFirstFive = 0xFF'FFFF'FFFF;
constexpr std::uint64_t kFirstSeven = 0xFF'FFFF'FFFF'FFFF;

// word_head of the run of `length` bytes at `start`, read as one load where the text
// holds eight bytes from there.
std::uint64_t head_at(std::string_view source, std::size_t start, std::size_t length) {
  if (source.size() - start < 8) return word_head(source.substr(start, length));
  const std::uint64_t bytes = byte_runs::load_eight(source, start);
  return length >= 8 ? bytes : bytes & ((std::uint64_t{1} << (8 * length)) - 1);
}

// "program" in any case, as the first seven letters of the run.
bool starts_with_program(std::uint64_t head, std::size_t length) {
  return length >= 7 && ((head | 0x20'2020'2020'2020) & kFirstSeven) == kProgram;
}

// Lower-case "array" as the first five letters of the run.
bool starts_with_array(std::uint64_t head, std::size_t length) {
  return length >= 5 && (head & kFirstFive) == kArray;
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
  const std::size_t end = identifier_end(source, start + 1);
  const std::size_t length = end - start;
  const std::uint64_t head = head_at(source, start, length);
  // "program" in any case takes its whole line, however the word goes on.
  if (starts_with_program(head, length)) return {TokenKind::ProgramLine, line_end(source, start)};
  // Lower-case "array" takes its line unless the run ends the text or the line.
  if (starts_with_array(head, length)) {
    if (end == source.size() || source[end] == '\n') return {TokenKind::Identifier, end};
    return {TokenKind::ArrayLine, line_end(source, end)};
  }

  const char ninth = length > 8 ? source[start + 8] : '\0';
  const TokenKind kind = keyword_or_identifier(head, ninth, length);
  if (kind == TokenKind::End && has_period_at(source, end)) return {TokenKind::ProgramEnd, end + 1};
  if (kind == TokenKind::Clear) {
    if (has_empty_parens_at(source, end)) return {TokenKind::Clear, end + 2};
    return {TokenKind::Identifier, end};
  }
  // Only the lower-case "array" above is the line; any other case of it is a name.
  if (kind == TokenKind::ArrayLine) return {TokenKind::Identifier, end};
  return {kind, end};
}

}  // namespace quillmar
