// The quoted form of a text: between double quotes, with escapes for what would not show.
#pragma once

#include <string>
#include <string_view>

namespace quillmar {

/// `text` (valid UTF-8) between double quotes, each character written as it shows or escaped.
std::string quoted(std::string_view text);

}  // namespace quillmar
