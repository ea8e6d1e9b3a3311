// The translator: rewrites the tokens of a Pascal source into those of a JavaScript program.
#pragma once

#include <cstddef>
#include <string_view>

#include "scanner/token.h"

namespace quillmar {

/// The result of expect_token.
struct TokenMatch {
  bool matched;
  Token token;  ///< the expected token when matched, else a copy of what is there (Nil outside)
};

/// Scans `source` and rewrites it in one pass into the JavaScript program's tokens. The
/// compile road runs the same pass (translator/rewrite.h) straight into the renderer.
TokenList translate(std::string_view source);

/// The rewrite pass alone: the JavaScript program's tokens for a scanned input list.
TokenList rewrite(const TokenList& input);

/// Tests whether the token at `position` equals `expected`; outside the list nothing matches.
TokenMatch expect_token(const TokenList& list, std::size_t position, Token expected);

}  // namespace quillmar
