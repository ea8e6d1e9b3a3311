// The renderer: turns the translator's tokens into JavaScript text, token by token.
#pragma once

#include <string>
#include <string_view>

#include "cli/javascript_text.h"
#include "cli/render_table.h"
#include "scanner/token.h"

namespace quillmar {

/// The JavaScript text of the tokens, each rendered alone and run together.
std::string render_javascript(const TokenList& tokens);

/// Appends "/* text */", with every "*/" of the text written "* /".
void render_comment(JavaScriptText& out, std::string_view text);

/// Appends "parseFloat(" and the number's decimal text (number_text), then ")".
void render_number(JavaScriptText& out, double value);

/// Appends the JavaScript text of one token to `out`; render_javascript does this for each.
/// Kept inline, so that each place that renders tokens of mostly one kind predicts its own.
inline void render_token(JavaScriptText& out, const Token& token) {
  const TokenKind kind = token.kind();
  if (kind == TokenKind::NumberLiteral) return render_number(out, token.number());
  if (kind == TokenKind::Comment) return render_comment(out, token.text());
  if (has_text(kind)) return append(out, token.text());
  append(out, fixed_text(kind));
}

/// Appends what render_token appends for Token(kind), a token of `kind` without its payload.
/// Most output tokens are such: kept inline, so that a rule's constant kind folds to one copy.
inline void render_kind(JavaScriptText& out, TokenKind kind) {
  if (has_text(kind) || kind == TokenKind::NumberLiteral) return render_token(out, Token(kind));
  append(out, fixed_text(kind));
}

/// The renderer as an output of the rewrite pass (translator/rewrite.h): each token's text
/// is appended as soon as its rule makes it.
inline void emit(JavaScriptText& out, TokenKind kind) { render_kind(out, kind); }
inline void emit(JavaScriptText& out, const Token& token) { render_token(out, token); }

/// The decimal text of a number as the renderer writes it inside "parseFloat(...)".
std::string number_text(double value);

}  // namespace quillmar
