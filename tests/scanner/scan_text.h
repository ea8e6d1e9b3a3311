// Test helper: scans a whole text and prints its tokens as one compact line.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace quillmar::testing {

/// The tokens of `source`, space-separated: Kind, Kind(text or number) or Kind[stretch].
/// A text or number whose stretch differs from it gets the stretch too, in brackets;
/// Error, ProgramLine and ArrayLine always show their stretch. A broken scanner
/// contract shows as "!" and what broke it.
std::string scan_text(std::string_view source);

/// One source text and the tokens scan_text should print for it.
struct ScanCase {
  std::string_view source;
  std::string_view tokens;
};

/// Expects each source to scan as its tokens.
void expect_scans(std::initializer_list<ScanCase> cases);

/// Control and non-ASCII bytes as \r, \n, \t and \xHH; the rest unchanged.
std::string escaped(std::string_view bytes);

}  // namespace quillmar::testing
