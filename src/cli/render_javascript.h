// The renderer: turns the translator's tokens into JavaScript text, token by token.
#pragma once

#include <string>

#include "scanner/token.h"

namespace quillmar {

/// The JavaScript text of the tokens, each rendered alone and run together.
std::string render_javascript(const TokenList& tokens);

/// Appends the JavaScript text of one token to `out`; render_javascript does this for each.
void render_token(std::string& out, const Token& token);

/// The decimal text of a number as the renderer writes it inside "parseFloat(...)".
std::string number_text(double value);

}  // namespace quillmar
