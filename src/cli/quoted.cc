// The quoted form of a text: quotes and backslashes escaped, the usual controls by letter,
// and every character that would not show, combining marks included, by its code point.
#include "cli/quoted.h"

#include "unicode/unicode.h"

namespace quillmar {
namespace {

bool needs_code_point_escape(char32_t code_point) {
  if (code_point < 0x20) return true;
  if (unicode::is_grapheme_extend(code_point)) return true;
  return code_point >= 0x7F && unicode::is_unprintable_category(code_point);
}

// "\u{301}": lower-case hexadecimal without leading zeros.
void append_code_point_escape(std::string& out, char32_t code_point) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string digits;
  do {
    digits.insert(digits.begin(), kDigits[code_point % 16]);
    code_point /= 16;
  } while (code_point != 0);
  out += "\\u{";
  out += digits;
  out += '}';
}

void append_quoted_character(std::string& out, char32_t code_point, std::string_view bytes) {
  switch (code_point) {
    case U'"': out += "\\\""; return;
    case U'\\': out += "\\\\"; return;
    case U'\0': out += "\\0"; return;
    case U'\t': out += "\\t"; return;
    case U'\n': out += "\\n"; return;
    case U'\r': out += "\\r"; return;
    default: break;
  }
  if (needs_code_point_escape(code_point)) {
    append_code_point_escape(out, code_point);
  } else {
    out += bytes;
  }
}

}  // namespace

std::string quoted(std::string_view text) {
  std::string out = "\"";
  for (std::size_t offset = 0; offset < text.size();) {
    unicode::Decoded character = unicode::decode_at(text, offset);
    append_quoted_character(out, character.code_point, text.substr(offset, character.length));
    offset += character.length;
  }
  out += '"';
  return out;
}

}  // namespace quillmar
