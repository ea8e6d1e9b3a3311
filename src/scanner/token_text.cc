// The text payload of a token: its stretch less Unicode white space at both ends.
#include "scanner/scanner.h"

#include "scanner/char_class.h"
#include "unicode/unicode.h"

namespace quillmar {
namespace {

// The length of the well-formed character that `text` begins with, or 0 when
// its first bytes are not one: the scanner accepts any bytes, so a stretch may
// hold broken UTF-8, which is never white space.
std::size_t leading_character_length(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text.front());
  if (lead < 0x80) return 1;
  const std::size_t length = lead < 0xC0 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  if (length == 0 || length > text.size() || !unicode::is_valid_utf8(text.substr(0, length))) return 0;
  return length;
}

// The length of the white space character that begins `text`, or 0.
std::size_t leading_white_space(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text.front());
  if (lead < 0x80) return unicode::is_white_space(lead) ? 1 : 0;  // most tokens: spare the decoding
  const std::size_t length = leading_character_length(text);
  if (length == 0 || !unicode::is_white_space(unicode::decode_at(text, 0).code_point)) return 0;
  return length;
}

// The length of the white space character that ends `text`, or 0.
std::size_t trailing_white_space(std::string_view text) {
  const auto last_byte = static_cast<unsigned char>(text.back());
  if (last_byte < 0x80) return unicode::is_white_space(last_byte) ? 1 : 0;
  std::size_t start = text.size() - 1;
  // A character has at most three continuation bytes after its lead.
  while (start > 0 && text.size() - start < 4 && is_continuation_byte(text[start])) --start;
  const std::string_view last = text.substr(start);
  if (leading_character_length(last) != last.size()) return 0;
  if (!unicode::is_white_space(unicode::decode_before(text, text.size()).code_point)) return 0;
  return last.size();
}

// A printable ASCII byte is no white space and no part of a longer character.
constexpr bool is_printable_ascii(char byte) { return byte > ' ' && byte < '\x7F'; }

}  // namespace

std::string_view token_text(const Scanner& scanner) {
  std::string_view text =
      scanner.source.substr(scanner.token_start, scanner.token_end - scanner.token_start);
  // Most stretches begin and end with a printable ASCII byte: nothing to trim.
  if (!text.empty() && is_printable_ascii(text.front()) && is_printable_ascii(text.back())) return text;
  while (!text.empty()) {
    const std::size_t length = leading_white_space(text);
    if (length == 0) break;
    text.remove_prefix(length);
  }
  while (!text.empty()) {
    const std::size_t length = trailing_white_space(text);
    if (length == 0) break;
    text.remove_suffix(length);
  }
  return text;
}

}  // namespace quillmar
