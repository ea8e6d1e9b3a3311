// What the argument parser hands to the program: the chosen subcommand and its values.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillmar {

/// One option's value under its argument identifier.
struct ParsedValue {
  std::string id;
  std::string value;
};

/// The values of the chosen subcommand, defaults filled in.
struct ParsedValues {
  std::vector<ParsedValue> values;
};

/// The value stored under `id`, if any.
std::optional<std::string_view> value_of(const ParsedValues& values, std::string_view id);

/// A successful parse: no subcommand, or one with its values.
struct ParsedCommandLine {
  std::optional<std::string> subcommand;  ///< the chosen subcommand's own name, never an alias
  ParsedValues values;
};

}  // namespace quillmar
