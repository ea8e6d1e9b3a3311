// Laying out help pages and usage lines; no text is wrapped, whatever its length.
#include "args/help_page.h"

#include <algorithm>
#include <string>

#include "unicode/unicode.h"

namespace quillmar {
namespace {

// What a usage line shows where a subcommand may follow.
constexpr std::string_view kSubcommandPlaceholder = "[COMMAND]";
// Entries of a section are cut in columns at least this wide.
constexpr std::size_t kMinimumEntryWidth = 2;
// "-x, " before a long option name, or as many spaces when there is no short flag.
constexpr std::size_t kShortFlagWidth = 4;

// The number of characters, not bytes, of valid UTF-8 text.
std::size_t character_count(std::string_view text) {
  // Every character has exactly one byte that is not a continuation byte.
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
  }));
}

std::string flag_text(char32_t flag) {
  std::string text = "-";
  unicode::append_utf8(text, flag);
  return text;
}

bool takes_value(const OptionDefinition& option) {
  return option.action == OptionAction::TakeValue;
}

std::string plain_text(const StyledText& text) { return render(text, false); }

void append_padding(StyledText& out, std::size_t used, std::size_t column) {
  append(out, std::string(column > used ? column - used : 0, ' '));
}

// A command entry: "new, -n".
StyledText command_entry(const CommandDefinition& command) {
  StyledText entry;
  append(entry, Style::Literal, command.name);
  if (command.short_flag) {
    append(entry, ", ");
    append(entry, Style::Literal, flag_text(*command.short_flag));
  }
  return entry;
}

// Lines of a section: entry texts, then their descriptions starting in one column.
struct SectionLine {
  StyledText entry;
  std::string description;
};

void append_section(StyledText& page, std::string_view heading,
                    const std::vector<SectionLine>& lines) {
  std::size_t widest = kMinimumEntryWidth;
  for (const SectionLine& line : lines) {
    widest = std::max(widest, character_count(plain_text(line.entry)));
  }
  append(page, Style::Heading, heading);
  append(page, "\n");
  for (const SectionLine& line : lines) {
    append(page, "  ");
    append(page, line.entry);
    append_padding(page, character_count(plain_text(line.entry)), widest + 2);
    append(page, line.description);
    append(page, "\n");
  }
}

std::vector<SectionLine> command_lines(const CommandDefinition& command) {
  std::vector<SectionLine> lines;
  for (const CommandDefinition& subcommand : command.subcommands) {
    lines.push_back({command_entry(subcommand), subcommand.about});
  }
  return lines;
}

// Option entries carry their short flag in the lead, so only the long forms are aligned.
void append_option_section(StyledText& page, const CommandDefinition& command) {
  std::size_t widest = kMinimumEntryWidth;
  for (const OptionDefinition& option : command.options) {
    widest = std::max(widest, character_count(plain_text(long_form(option))));
  }
  append(page, Style::Heading, "Options:");
  append(page, "\n");
  for (const OptionDefinition& option : command.options) {
    append(page, "  ");
    if (option.short_flag) {
      append(page, Style::Literal, flag_text(*option.short_flag));
      append(page, ", ");
    } else {
      append(page, std::string(kShortFlagWidth, ' '));
    }
    const StyledText entry = long_form(option);
    append(page, entry);
    append_padding(page, character_count(plain_text(entry)), widest + 2);
    append(page, option.help);
    if (option.default_value) append(page, " [default: " + *option.default_value + "]");
    append(page, "\n");
  }
}

bool has_defined_subcommand(const CommandDefinition& command) {
  return std::any_of(command.subcommands.begin(), command.subcommands.end(),
                     [](const CommandDefinition& sub) { return sub.kind == CommandKind::Defined; });
}

std::string positional_placeholder(const PositionalDefinition& positional) {
  return "[" + positional.value_name + "]...";
}

}  // namespace

StyledText usage_name(const CommandPath& path) {
  std::string name = path.front()->name;
  for (std::size_t depth = 1; depth < path.size(); ++depth) {
    const CommandDefinition& command = *path[depth];
    name += " ";
    if (command.short_flag) {
      name += "{" + command.name + "|" + flag_text(*command.short_flag) + "}";
    } else {
      name += command.name;
    }
  }
  StyledText out;
  append(out, Style::Literal, name);
  return out;
}

StyledText long_form(const OptionDefinition& option) {
  StyledText out;
  append(out, Style::Literal, "--" + option.long_name);
  if (takes_value(option)) append(out, " <" + option.id + ">");
  return out;
}

StyledText usage_line(const CommandPath& path) {
  const CommandDefinition& command = *path.back();
  StyledText out = usage_name(path);
  if (std::any_of(command.options.begin(), command.options.end(),
                  [](const OptionDefinition& option) {
                    return takes_value(option) && !option.required;
                  })) {
    append(out, " [OPTIONS]");
  }
  for (const OptionDefinition& option : command.options) {
    if (!option.required) continue;
    append(out, " ");
    append(out, long_form(option));
  }
  if (command.positional) append(out, " " + positional_placeholder(*command.positional));
  if (!command.subcommands.empty()) append(out, " " + std::string(kSubcommandPlaceholder));
  return out;
}

StyledText help_page(const CommandPath& path) {
  const CommandDefinition& command = *path.back();
  StyledText page;
  if (!command.about.empty()) append(page, command.about + "\n\n");
  append(page, Style::Heading, "Usage:");
  append(page, " ");
  append(page, usage_line(path));
  append(page, "\n");
  if (has_defined_subcommand(command)) {
    append(page, "\n");
    append_section(page, "Commands:", command_lines(command));
  }
  if (command.positional) {
    StyledText entry;
    append(entry, positional_placeholder(*command.positional));
    append(page, "\n");
    append_section(page, "Arguments:", {{entry, command.positional->help}});
  }
  if (!command.options.empty()) {
    append(page, "\n");
    append_option_section(page, command);
  }
  return page;
}

}  // namespace quillmar
