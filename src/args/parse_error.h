// The argument parser's error reports: every message and note, and their layout.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "args/definition.h"
#include "args/styled_text.h"

namespace quillmar {

/// One usage error: its message, its notes and the usage shown with it.
struct ErrorReport {
  StyledText message;
  std::vector<StyledText> notes;
  std::optional<StyledText> usage;
};

/// The whole report: "error:", the notes, the usage and the closing line on help.
StyledText report_text(const ErrorReport& report);

/// A word in the place of a subcommand that names none.
StyledText unrecognized_subcommand(std::string_view word);

/// An option, a flag or a word that the command does not take.
StyledText unexpected_argument(std::string_view argument);

/// A value attached to an option that takes none.
StyledText unexpected_value(std::string_view value, const OptionDefinition& option);

/// Required options missing from the command line.
StyledText missing_required(const std::vector<const OptionDefinition*>& options);

/// An option with nothing after it to be its value.
StyledText value_required(const OptionDefinition& option);

/// An option given a second time.
StyledText used_multiple_times(const OptionDefinition& option);

/// An argument that is not valid UTF-8.
StyledText invalid_utf8();

/// Names the similar subcommands, least similar first.
StyledText note_similar_subcommands(const std::vector<std::string_view>& names);

/// How to pass a word that is no subcommand as a value.
StyledText note_pass_as_value(std::string_view usage_name, std::string_view word);

/// Names a similar option of the current command.
StyledText note_similar_option(std::string_view long_name);

/// Names a similar option of a subcommand that stands later on the command line.
StyledText note_similar_subcommand_option(std::string_view subcommand, std::string_view long_name);

/// A subcommand name written after "--".
StyledText note_remove_double_dash(std::string_view word);

}  // namespace quillmar
