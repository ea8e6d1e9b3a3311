// Jaro similarity over Unicode characters.
#include "cli/jaro.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "unicode/unicode.h"

namespace quillmar {
namespace {

std::u32string characters_of(std::string_view text) {
  std::u32string characters;
  for (std::size_t offset = 0; offset < text.size();) {
    const unicode::Decoded decoded = unicode::decode_at(text, offset);
    characters.push_back(decoded.code_point);
    offset += decoded.length;
  }
  return characters;
}

}  // namespace

double jaro_similarity(std::string_view typed, std::string_view candidate) {
  const std::u32string a = characters_of(typed);
  const std::u32string b = characters_of(candidate);
  if (a.empty() && b.empty()) return 1;
  if (a.empty() || b.empty()) return 0;
  if (a.size() == 1 && b.size() == 1) return a == b ? 1 : 0;

  // The window may be negative for short words; positions are compared as signed.
  const std::ptrdiff_t reach = static_cast<std::ptrdiff_t>(std::max(a.size(), b.size()) / 2) - 1;
  const std::ptrdiff_t b_last = static_cast<std::ptrdiff_t>(b.size()) - 1;
  std::vector<bool> matched(b.size(), false);
  std::size_t matches = 0;
  // Counts each match found to the left of the one before it, not half the
  // characters out of order: "mpco" against "compile" gives one.
  std::size_t leftward = 0;
  std::ptrdiff_t previous = 0;
  for (std::ptrdiff_t i = 0; i < static_cast<std::ptrdiff_t>(a.size()); ++i) {
    const std::ptrdiff_t last = std::min(b_last, i + reach);
    for (std::ptrdiff_t j = std::max<std::ptrdiff_t>(0, i - reach); j <= last; ++j) {
      if (matched[j] || b[j] != a[i]) continue;
      matched[j] = true;
      ++matches;
      if (j < previous) ++leftward;
      previous = j;
      break;
    }
  }
  if (matches == 0) return 0;
  const double m = static_cast<double>(matches);
  return (m / static_cast<double>(a.size()) + m / static_cast<double>(b.size()) +
          (m - static_cast<double>(leftward)) / m) /
         3;
}

}  // namespace quillmar
