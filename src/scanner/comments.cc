// Line comments from "{", "}", "." or an asterisk, and the asterisk that multiplies.
#include "scanner/patterns.h"

namespace quillmar {

std::size_t line_end(std::string_view source, std::size_t from) {
  const std::size_t newline = source.find('\n', from);
  return newline == std::string_view::npos ? source.size() : newline;
}

Match scan_comment(std::string_view source, std::size_t start) {
  // Every byte up to the line end belongs to the comment: a "}" closes nothing.
  return {TokenKind::Comment, line_end(source, start)};
}

Match scan_asterisk(std::string_view source, std::size_t start) {
  const std::size_t next = start + 1;
  if (next == source.size() || source[next] == '\n') return {TokenKind::Multiply, next};
  return scan_comment(source, start);
}

}  // namespace quillmar
