// Every fixed text of the argument parser's error reports, with the styles of their parts.
#include "args/parse_error.h"

#include <string>

#include "args/help_page.h"

namespace quillmar {
namespace {

// The common shape of a message: a plain text, one styled part, a plain text.
StyledText around(std::string_view before, Style style, std::string_view part,
                  std::string_view after) {
  // Either end may be empty, for a message that starts or ends with the styled part.
  StyledText out;
  append(out, before);
  append(out, style, part);
  append(out, after);
  return out;
}

}  // namespace

// A report reads "error: message", then a blank line and one indented note per line when there are
// notes, then a blank line and the usage when there is one, and always ends with the --help hint.
StyledText report_text(const ErrorReport& report) {
  StyledText out;
  append(out, Style::Error, "error:");
  append(out, " ");
  append(out, report.message);
  append(out, "\n");
  // With no notes, the blank line before them is left out as well.
  if (!report.notes.empty()) {
    append(out, "\n");
    for (const StyledText& note : report.notes) {
      append(out, "  ");
      append(out, Style::Good, "note: ");
      append(out, note);
      append(out, "\n");
    }
  }
  // Reports from value_required carry no usage, so they lack this section.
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

StyledText unrecognized_subcommand(std::string_view word) {
  return around("unrecognized subcommand '", Style::Warning, word, "'");
}

StyledText unexpected_argument(std::string_view argument) {
  return around("unexpected argument '", Style::Warning, argument, "' found");
}

StyledText unexpected_value(std::string_view value, const OptionDefinition& option) {
  // The option is shown as "--" and its long name only, with no value placeholder.
  StyledText out = around("unexpected value '", Style::Warning, value, "' for '");
  append(out, around("", Style::Literal, "--" + option.long_name, "' found; no more were expected"));
  return out;
}

StyledText missing_required(const std::vector<const OptionDefinition*>& options) {
  StyledText out;
  append(out, "the following required arguments were not provided:");
  for (const OptionDefinition* option : options) {
    append(out, "\n  ");
    // The long form is rendered plain and styled as one part, so its own Literal style gives way
    // to Style::Good.
    append(out, Style::Good, render(long_form(*option), false));
  }
  return out;
}

StyledText value_required(const OptionDefinition& option) {
  return around("a value is required for '", Style::Warning, render(long_form(option), false),
                "' but none was supplied");
}

StyledText used_multiple_times(const OptionDefinition& option) {
  return around("the argument '", Style::Warning, render(long_form(option), false),
                "' cannot be used multiple times");
}

StyledText invalid_utf8() {
  StyledText out;
  append(out, "invalid UTF-8 was detected in one or more arguments");
  return out;
}

StyledText note_similar_subcommands(const std::vector<std::string_view>& names) {
  StyledText out;
  // Singular or plural by count: {"run", "rm"} gives "subcommands 'run', 'rm' exist".
  append(out, names.size() == 1 ? "subcommand '" : "subcommands '");
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) append(out, "', '");
    append(out, Style::Good, names[i]);
  }
  append(out, names.size() == 1 ? "' exists" : "' exist");
  return out;
}

StyledText note_pass_as_value(std::string_view usage_name, std::string_view word) {
  StyledText out = around("to pass '", Style::Warning, word, "' as a value, use '");
  // With the usage name "tool" and the word "rn", the suggested text is "tool -- rn".
  append(out, around("", Style::Good, std::string(usage_name) + " -- " + std::string(word), "'"));
  return out;
}

StyledText note_similar_option(std::string_view long_name) {
  return around("argument '", Style::Good, "--" + std::string(long_name), "' exists");
}

StyledText note_similar_subcommand_option(std::string_view subcommand, std::string_view long_name) {
  return around("'", Style::Good, std::string(subcommand) + " --" + std::string(long_name),
                "' exists");
}

StyledText note_remove_double_dash(std::string_view word) {
  // The word is named as an existing subcommand, and the "--" standing before it as what to
  // remove.
  StyledText out = around("subcommand '", Style::Good, word, "' exists; to use it, remove the '");
  append(out, around("", Style::Warning, "--", "' before it"));
  return out;
}

}  // namespace quillmar
