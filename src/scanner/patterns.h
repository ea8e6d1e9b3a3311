// The scanner's patterns: each reads one token from a start offset and says where it ends.
#pragma once

#include <cstddef>
#include <string_view>

#include "scanner/token.h"

namespace quillmar {

/// The token a pattern chose: its kind and the end (exclusive) of its stretch.
struct Match {
  TokenKind kind;
  std::size_t end;
};

/// A token that begins with a letter: a keyword, a line token or an Identifier.
Match scan_word(std::string_view source, std::size_t start);

/// A number literal: digits with an optional fraction.
Match scan_number(std::string_view source, std::size_t start);

/// A string literal in the quote at `start`, or the Error of an unfinished one.
Match scan_string(std::string_view source, std::size_t start);

/// A comment from its marker at `start` to the end of the line.
Match scan_comment(std::string_view source, std::size_t start);

/// The asterisk: Multiply before LF or at the end of the text, a comment otherwise.
Match scan_asterisk(std::string_view source, std::size_t start);

/// The end of the line that holds `from`: the offset of the next LF, or the end of the text.
std::size_t line_end(std::string_view source, std::size_t from);

}  // namespace quillmar
