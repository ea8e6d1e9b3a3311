// Jaro similarity over Unicode characters.
#include "args/jaro.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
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

// Compares a/b with c/d without multiplying them out, which could overflow: by their whole
// parts, then by the reciprocals of what is left.
std::strong_ordering compare_fractions(std::uint64_t a, std::uint64_t b, std::uint64_t c,
                                       std::uint64_t d) {
  for (;;) {
    if (const std::strong_ordering whole = a / b <=> c / d; whole != 0) return whole;
    a %= b;
    c %= d;
    if (a == 0 || c == 0) return a <=> c;
    // a/b < c/d exactly when d/c < b/a.
    std::swap(a, d);
    std::swap(b, c);
  }
}

}  // namespace

std::strong_ordering operator<=>(Similarity a, Similarity b) {
  return compare_fractions(a.numerator, a.denominator, b.numerator, b.denominator);
}

bool operator==(Similarity a, Similarity b) { return (a <=> b) == 0; }

double to_double(Similarity similarity) {
  return static_cast<double>(similarity.numerator) / static_cast<double>(similarity.denominator);
}

Similarity jaro_similarity(std::string_view typed, std::string_view candidate) {
  const std::u32string a = characters_of(typed);
  const std::u32string b = characters_of(candidate);
  constexpr Similarity kSame{1, 1};
  constexpr Similarity kNothingAlike{0, 1};
  if (a.empty() && b.empty()) return kSame;
  if (a.empty() || b.empty()) return kNothingAlike;
  if (a.size() == 1 && b.size() == 1) return a == b ? kSame : kNothingAlike;

  // The window may be negative for short words; positions are compared as signed.
  const std::ptrdiff_t reach = static_cast<std::ptrdiff_t>(std::max(a.size(), b.size()) / 2) - 1;
  const std::ptrdiff_t b_last = static_cast<std::ptrdiff_t>(b.size()) - 1;
  std::vector<bool> matched(b.size(), false);
  std::size_t matches = 0;
  // Counts each match found to the left of the one before it, not half the
  // characters out of order: "yzwx" against "wxyzabc" gives one.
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
  if (matches == 0) return kNothingAlike;
  // (m/|a| + m/|b| + (m-t)/m) / 3 over the common denominator 3·|a|·|b|·m; with m at most
  // the shorter length, command-line words keep these products far below 2^64.
  const std::uint64_t m = matches;
  const std::uint64_t a_size = a.size();
  const std::uint64_t b_size = b.size();
  return {m * m * b_size + m * m * a_size + (m - leftward) * a_size * b_size,
          3 * a_size * b_size * m};
}

}  // namespace quillmar
