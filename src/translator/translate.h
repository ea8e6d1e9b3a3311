// The translator: rewrites the tokens of a Pascal source into those of a JavaScript program.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "scanner/token.h"
#include "translator/token_window.h"

namespace quillmar {

/// The result of expect_token.
struct TokenMatch {
  bool matched;
  Token token;  ///< the expected token when matched, else a copy of what is there (Nil outside)
};

/// A counting loop between its "to" (or "downto") and its "do".
struct CountingLoop {
  Token variable;  ///< a copy of the loop variable, which may stand far behind the "do"
  bool counts_down;
};

/// Everything the pass remembers from one token to the next. What lies beyond the
/// window is kept as a copy of the token, never as a position.
struct PassState {
  bool first_semicolon_done = false;  ///< only the first ";" of the text is a bare line break
  bool until_open = false;            ///< a repeat condition waits for its closing "))"
  bool join_open = false;             ///< an output statement's argument list is being joined
  std::size_t join_depth = 0;         ///< parentheses open in the joined list, its own included
  std::size_t parameter_depth = 0;    ///< parentheses open in a function head's parameter list
  std::optional<Token> for_variable;  ///< the identifier right after the last "for"
  std::optional<CountingLoop> loop;   ///< the loop whose "do" still has to close its head
};

/// One translation in progress: the input window, the pass's memory, and the output
/// tokens of the input token rewritten last.
struct Translation {
  TokenWindow input;
  PassState state;
  TokenList output;
};

/// A translation of `source`, before its first token.
Translation start_translation(std::string_view source);

/// Rewrites the next input token, its output tokens replacing those of the one before
/// (there may be none); false, with no output, once the input is exhausted.
bool translate_next(Translation& translation);

/// Scans `source` and rewrites it in one pass into the JavaScript program's tokens:
/// the output of translate_next, collected.
TokenList translate(std::string_view source);

/// The rewrite pass alone: the JavaScript program's tokens for a scanned input list.
TokenList rewrite(const TokenList& input);

/// Rewrites the window's current token by the rule of its kind, appending to `output`.
void rewrite_current(const TokenWindow& input, PassState& state, TokenList& output);

/// Tests whether the token at `position` equals `expected`; outside the list nothing matches.
TokenMatch expect_token(const TokenList& list, std::size_t position, Token expected);

}  // namespace quillmar
