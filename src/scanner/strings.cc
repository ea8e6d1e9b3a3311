// String literals in either quote, with backslash pairs, and the Error spans of unfinished ones.
#include "scanner/patterns.h"

namespace quillmar {

Match scan_string(std::string_view source, std::size_t start) {
  const char quote = source[start];
  std::size_t at = start + 1;
  while (at < source.size()) {
    const char byte = source[at];
    if (byte == quote) return {TokenKind::StringLiteral, at + 1};
    if (byte != '\\') {
      ++at;  // any other byte, line breaks and the other quote included, is content
      continue;
    }
    // A backslash pairs with the next byte, unless that is LF or the text ends:
    // the literal is then cut short before the backslash, which scans on its own.
    if (at + 1 == source.size() || source[at + 1] == '\n') return {TokenKind::Error, at};
    at += 2;
  }
  return {TokenKind::Error, source.size()};  // unfinished: the rest of the text
}

}  // namespace quillmar
