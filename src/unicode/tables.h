// The generated Unicode tables (tables.cc), as sorted arrays for binary search.
#pragma once

#include <span>

namespace quillmar::unicode {

/// An inclusive run of code points that share a property.
struct CodePointRange {
  char32_t first;
  char32_t last;
};

/// A full lower-case mapping; unused places of `to` are 0.
struct LowerMapping {
  char32_t from;
  char32_t to[3];
};

/// Code points with the White_Space property.
std::span<const CodePointRange> white_space_ranges();
/// Code points with the Grapheme_Extend property.
std::span<const CodePointRange> grapheme_extend_ranges();
/// Code points with the Cased property.
std::span<const CodePointRange> cased_ranges();
/// Code points with the Case_Ignorable property.
std::span<const CodePointRange> case_ignorable_ranges();
/// Code points of category Cc, Cf, Cs, Co, Cn, Zl, Zp or Zs.
std::span<const CodePointRange> unprintable_ranges();
/// Lower-case mappings that change the character, sorted by `from`.
std::span<const LowerMapping> lower_mappings();

/// True when `code_point` lies in one of the sorted `table` ranges.
bool in_ranges(std::span<const CodePointRange> table, char32_t code_point);

}  // namespace quillmar::unicode
