// The scanner: cuts a Pascal source text into tokens, one per call of next_token.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "scanner/token.h"

namespace quillmar {

/// The scanning state over one source text.
struct Scanner {
  std::optional<Token> token;  ///< the last answer; empty means the text is exhausted
  std::string_view source;     ///< the whole text, borrowed from the caller
  std::size_t token_start = 0;
  std::size_t token_end = 0;
};

/// Scans the token that begins at token_end (white space skipped) into `token`,
/// or empties `token` at the end of the text. The caller sets token_start to
/// token_end before each call.
void next_token(Scanner& scanner);

/// next_token for a reader that keeps the tokens itself: the token goes into `slot` (the
/// scanner's own slot is left as it is), and the answer is false, `slot` untouched, at the
/// end of the text.
bool next_token_into(Scanner& scanner, Token& slot);

/// next_token_into for each slot in turn, the caller's step between tokens (token_start set
/// to token_end) included; how many slots it filled, fewer than all at the end of the text.
std::size_t next_tokens_into(Scanner& scanner, std::span<Token> slots);

/// The current stretch with Unicode white space trimmed from both ends.
std::string_view token_text(const Scanner& scanner);

/// The correctly rounded value of the current stretch, a number literal.
double number_value(const Scanner& scanner);

}  // namespace quillmar
