// The similarity of two words, for suggesting a name the user may have meant.
#pragma once

#include <string_view>

namespace quillmar {

/// The Jaro similarity of two valid UTF-8 words, counted in characters: 0 (nothing alike) to 1.
double jaro_similarity(std::string_view typed, std::string_view candidate);

/// Suggestions need a similarity above this; the value itself does not qualify.
inline constexpr double kSuggestionThreshold = 0.7;

}  // namespace quillmar
