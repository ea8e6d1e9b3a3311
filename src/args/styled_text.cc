// Rendering styled text, and the rule for when a stream gets colour.
#include "args/styled_text.h"

namespace quillmar {
namespace {

// Appended after every piece that got a non-empty escape, so each piece's style ends with that
// piece and does not run into the next one.
constexpr std::string_view kReset = "\x1b[0m";

// Plain maps to the empty escape, which render takes as no escape and no reset; the final return
// is reached only for a value outside the enumerators.
std::string_view escape_for(Style style) {
  switch (style) {
    case Style::Plain: return "";
    case Style::Heading: return "\x1b[1m\x1b[4m";
    case Style::Literal: return "\x1b[1m";
    case Style::Error: return "\x1b[1m\x1b[31m";
    case Style::Warning: return "\x1b[33m";
    case Style::Good: return "\x1b[32m";
  }
  return "";
}

}  // namespace

// Empty text adds no piece, so this overload never stores an empty one.
void append(StyledText& out, Style style, std::string_view text) {
  if (text.empty()) return;
  out.pieces.push_back({style, std::string(text)});
}

void append(StyledText& out, std::string_view text) { append(out, Style::Plain, text); }

void append(StyledText& out, const StyledText& more) {
  out.pieces.insert(out.pieces.end(), more.pieces.begin(), more.pieces.end());
}

std::string render(const StyledText& text, bool colour) {
  std::string out;
  for (const StyledPiece& piece : text.pieces) {
    const std::string_view escape = colour ? escape_for(piece.style) : "";
    out += escape;
    out += piece.text;
    if (!escape.empty()) out += kReset;
  }
  return out;
}

bool colour_wanted(platform::Stream stream) {
  // Any value of NO_COLOR, the empty one too, turns colour off.
  if (platform::environment("NO_COLOR")) return false;
  // environment gives an optional, so this holds only when TERM is set and equals "dumb"; NO_COLOR
  // is checked first and wins even on a terminal.
  if (platform::environment("TERM") == "dumb") return false;
  return platform::is_terminal(stream);
}

}  // namespace quillmar
