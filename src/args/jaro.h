// The similarity of two words, for suggesting a name the user may have meant.
#pragma once

#include <compare>
#include <cstdint>
#include <string_view>

namespace quillmar {

/// A similarity kept as an exact fraction, so that ties and the threshold are decided exactly:
/// in floating point 2.1 / 3 comes out just above 0.7.
struct Similarity {
  std::uint64_t numerator = 0;    ///< at most the denominator
  std::uint64_t denominator = 1;  ///< never 0
};

/// Orders similarities by their exact value.
std::strong_ordering operator<=>(Similarity a, Similarity b);

/// True when the two fractions have the same value.
bool operator==(Similarity a, Similarity b);

/// The Jaro similarity of two valid UTF-8 words, counted in characters: 0 (nothing alike) to 1.
Similarity jaro_similarity(std::string_view typed, std::string_view candidate);

/// Suggestions need a similarity above this; the value itself does not qualify.
inline constexpr Similarity kSuggestionThreshold{7, 10};

/// The similarity as a floating-point number, for showing it.
double to_double(Similarity similarity);

}  // namespace quillmar
