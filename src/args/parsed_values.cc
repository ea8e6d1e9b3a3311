// Looking up a parsed value by its argument identifier.
#include "args/parsed_values.h"

namespace quillmar {

std::optional<std::string_view> value_of(const ParsedValues& values, std::string_view id) {
  for (const ParsedValue& entry : values.values) {
    if (entry.id == id) return entry.value;
  }
  return std::nullopt;
}

}  // namespace quillmar
