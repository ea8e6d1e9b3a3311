// Every fixed text of the argument parser's error reports, with the styles of their parts.
#include "cli/parse_error.h"

#include <string>

#include "cli/help_page.h"

namespace quillmar {

// A report with one note and no usage renders as "error: <message>", a blank line, "  note:
// <note>", a blank line and "For more information, try '--help'.", each ending in a line feed.
StyledText report_text(const ErrorReport& report) {
  StyledText out;
  append(out, Style::Error, "error:");
  append(out, " ");
  append(out, report.message);
  append(out, "\n");
  // The blank line before the notes appears only when there is at least one note.
  if (!report.notes.empty()) {
    append(out, "\n");
    for (const StyledText& note : report.notes) {
      append(out, "  ");
      append(out, Style::Good, "note: ");
      append(out, note);
      append(out, "\n");
    }
  }
  // Usage gets its own blank line and heading only when it is set.
  if (report.usage) {
    append(out, "\n");
    append(out, Style::Heading, "Usage:");
    append(out, " ");
    append(out, *report.usage);
    append(out, "\n");
  }
  append(out, "\nFor more information, try '");
  append(out, Style::Literal, "--help");
  append(out, "'.\n");
  return out;
}

// The word is shown as the user typed it; an empty word adds no piece, leaving "unrecognized
// subcommand ''".
StyledText unrecognized_subcommand(std::string_view word) {
  StyledText out;
  append(out, "unrecognized subcommand '");
  append(out, Style::Warning, word);
  append(out, "'");
  return out;
}

StyledText unexpected_argument(std::string_view argument) {
  StyledText out;
  append(out, "unexpected argument '");
  append(out, Style::Warning, argument);
  append(out, "' found");
  return out;
}

StyledText unexpected_value(std::string_view value, const OptionDefinition& option) {
  StyledText out;
  append(out, "unexpected value '");
  append(out, Style::Warning, value);
  append(out, "' for '");
  // Builds the flag from long_name directly, not through long_form as the messages below do.
  append(out, Style::Literal, "--" + option.long_name);
  append(out, "' found; no more were expected");
  return out;
}

// Each option stands on its own line, indented by two spaces; long_form is rendered without colour
// and restyled whole, so any styles inside it become one Good piece.
StyledText missing_required(const std::vector<const OptionDefinition*>& options) {
  StyledText out;
  append(out, "the following required arguments were not provided:");
  for (const OptionDefinition* option : options) {
    append(out, "\n  ");
    append(out, Style::Good, render(long_form(*option), false));
  }
  return out;
}

StyledText value_required(const OptionDefinition& option) {
  StyledText out;
  append(out, "a value is required for '");
  append(out, Style::Warning, render(long_form(option), false));
  append(out, "' but none was supplied");
  return out;
}

StyledText used_multiple_times(const OptionDefinition& option) {
  StyledText out;
  append(out, "the argument '");
  append(out, Style::Warning, render(long_form(option), false));
  append(out, "' cannot be used multiple times");
  return out;
}

StyledText invalid_utf8() {
  StyledText out;
  append(out, "invalid UTF-8 was detected in one or more arguments");
  return out;
}

// One name gives "subcommand 'a' exists"; two give "subcommands 'a', 'b' exist", with the names in
// the order given.
StyledText note_similar_subcommands(const std::vector<std::string_view>& names) {
  StyledText out;
  append(out, names.size() == 1 ? "subcommand '" : "subcommands '");
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) append(out, "', '");
    append(out, Style::Good, names[i]);
  }
  append(out, names.size() == 1 ? "' exists" : "' exist");
  return out;
}

// With usage_name "app" and word "x", the suggestion reads "app -- x" as one Good piece.
StyledText note_pass_as_value(std::string_view usage_name, std::string_view word) {
  StyledText out;
  append(out, "to pass '");
  append(out, Style::Warning, word);
  append(out, "' as a value, use '");
  append(out, Style::Good, std::string(usage_name) + " -- " + std::string(word));
  append(out, "'");
  return out;
}

StyledText note_similar_option(std::string_view long_name) {
  StyledText out;
  append(out, "argument '");
  append(out, Style::Good, "--" + std::string(long_name));
  append(out, "' exists");
  return out;
}

// Subcommand and option join as one piece, such as "compile --input".
StyledText note_similar_subcommand_option(std::string_view subcommand, std::string_view long_name) {
  StyledText out;
  append(out, "'");
  append(out, Style::Good, std::string(subcommand) + " --" + std::string(long_name));
  append(out, "' exists");
  return out;
}

StyledText note_remove_double_dash(std::string_view word) {
  StyledText out;
  append(out, "subcommand '");
  append(out, Style::Good, word);
  append(out, "' exists; to use it, remove the '");
  append(out, Style::Warning, "--");
  append(out, "' before it");
  return out;
}

}  // namespace quillmar
