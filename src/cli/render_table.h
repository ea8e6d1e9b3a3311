// What the renderer writes for each token kind: the one table of the JavaScript texts.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "cli/javascript_text.h"
#include "scanner/token.h"

namespace quillmar {

struct RenderEntry {
  TokenKind kind;
  std::string_view text;
};

// What each kind appends, in the order of TokenKind. The rows of Comment,
// Identifier, NumberLiteral and StringLiteral are empty: their text comes from
// the payload (render_token).
inline constexpr std::array<RenderEntry, kTokenKindCount> kRenderTable = {{
    {TokenKind::Newline, "\n"},
    {TokenKind::JoinCall, ".join('')"},
    {TokenKind::ProgramLine, "function "},
    {TokenKind::ProgramEnd, "};"},
    {TokenKind::Begin, "{"},
    {TokenKind::End, "}"},
    {TokenKind::Function, "function "},
    {TokenKind::Comment, ""},
    {TokenKind::Var, "let "},
    {TokenKind::Const, "const "},
    {TokenKind::Assign, " = "},
    {TokenKind::StringType, ""},
    {TokenKind::NumberType, ""},
    {TokenKind::BooleanType, ""},
    {TokenKind::ArrayLine, ""},
    {TokenKind::LeftParen, "("},
    {TokenKind::RightParen, ")"},
    {TokenKind::LeftBracket, "["},
    {TokenKind::RightBracket, "]"},
    {TokenKind::Semicolon, ";"},
    {TokenKind::Colon, ""},
    {TokenKind::Comma, ", "},
    {TokenKind::Greater, " > "},
    {TokenKind::GreaterEqual, " >= "},
    {TokenKind::Less, " < "},
    {TokenKind::LessEqual, " <= "},
    {TokenKind::Equal, " == "},
    {TokenKind::NotEqual, " != "},
    {TokenKind::Tilde, " ~"},
    {TokenKind::And, " && "},
    {TokenKind::Or, " || "},
    {TokenKind::Not, " !"},
    {TokenKind::Plus, "+"},
    {TokenKind::Minus, "-"},
    {TokenKind::Multiply, " * "},
    {TokenKind::Divide, " / "},
    {TokenKind::Modulo, " % "},
    {TokenKind::If, "if"},
    {TokenKind::Then, ""},
    {TokenKind::Else, "else "},
    {TokenKind::For, "for"},
    {TokenKind::To, ""},
    {TokenKind::DownTo, ""},
    {TokenKind::Do, ""},
    {TokenKind::While, "while "},
    {TokenKind::Repeat, "do"},
    {TokenKind::Until, "while "},
    {TokenKind::Nil, "null"},
    {TokenKind::Write, "alert"},
    {TokenKind::Read, "prompt"},
    {TokenKind::Html, "document.body.innerHTML += "},
    {TokenKind::Text, "document.body.innerText += "},
    {TokenKind::Clear, "document.body.innerHTML = ''"},
    {TokenKind::Identifier, ""},
    {TokenKind::NumberLiteral, ""},
    {TokenKind::StringLiteral, ""},
    {TokenKind::True, "true"},
    {TokenKind::False, "false"},
    {TokenKind::Error, ""},
}};

constexpr bool table_in_kind_order() {
  for (std::size_t i = 0; i < kRenderTable.size(); ++i) {
    if (static_cast<std::size_t>(kRenderTable[i].kind) != i) return false;
  }
  return true;
}
static_assert(table_in_kind_order(), "kRenderTable must list every kind in the order of TokenKind");

// The table's texts padded for copying whole (append_fixed), in the same order.
inline constexpr std::array<FixedText, kTokenKindCount> kFixedTexts = [] {
  std::array<FixedText, kTokenKindCount> fixed{};
  for (std::size_t i = 0; i < fixed.size(); ++i) fixed[i] = fixed_text_of(kRenderTable[i].text);
  return fixed;
}();

/// The fixed text of `kind`; empty for the kinds whose text comes from the payload.
inline const FixedText& fixed_text(TokenKind kind) { return kFixedTexts[static_cast<std::size_t>(kind)]; }

}  // namespace quillmar
