// Character properties looked up in the generated range tables.
#include <algorithm>

#include "unicode/tables.h"
#include "unicode/unicode.h"

namespace quillmar::unicode {

bool in_ranges(std::span<const CodePointRange> table, char32_t code_point) {
  const auto after = std::upper_bound(
      table.begin(), table.end(), code_point,
      [](char32_t point, const CodePointRange& range) { return point < range.first; });
  return after != table.begin() && code_point <= std::prev(after)->last;
}

bool is_white_space(char32_t code_point) {
  // Most calls see ASCII; spare them the search.
  if (code_point < 0x80) return code_point == ' ' || (code_point >= 0x09 && code_point <= 0x0D);
  return in_ranges(white_space_ranges(), code_point);
}

bool is_grapheme_extend(char32_t code_point) {
  return in_ranges(grapheme_extend_ranges(), code_point);
}

bool is_unprintable_category(char32_t code_point) {
  return in_ranges(unprintable_ranges(), code_point);
}

}  // namespace quillmar::unicode
