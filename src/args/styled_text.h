// Text made of styled pieces, shown with or without terminal colour.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"

namespace quillmar {

/// How a piece of the parser's output looks on a terminal.
enum class Style { Plain, Heading, Literal, Error, Warning, Good };

/// One piece of text in one style.
struct StyledPiece {
  Style style;
  std::string text;
};

/// A whole page or report, piece by piece.
struct StyledText {
  std::vector<StyledPiece> pieces;
};

/// Appends `text` in `style`.
void append(StyledText& out, Style style, std::string_view text);

/// Appends `text` without style.
void append(StyledText& out, std::string_view text);

/// Appends every piece of `more`.
void append(StyledText& out, const StyledText& more);

/// The text with ANSI escapes around styled pieces when `colour` is set, else the bare text.
std::string render(const StyledText& text, bool colour);

/// True when output to `stream` may be coloured: a terminal, TERM not "dumb", NO_COLOR unset.
bool colour_wanted(platform::Stream stream);

}  // namespace quillmar
