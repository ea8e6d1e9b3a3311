// A command line described as data: the commands, options and texts that the parser reads.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quillmar {

/// What naming an option does: take a text value, or answer with the help page or version line.
enum class OptionAction { TakeValue, ShowHelp, ShowVersion };

/// One option of a command; its argument id is also the value name shown between "<" and ">".
struct OptionDefinition {
  std::string id{};                           ///< the key under which the value is stored
  std::string long_name{};                    ///< without the leading "--"
  std::optional<char32_t> short_flag{};       ///< without the leading "-"
  std::vector<std::string> hidden_aliases{};  ///< further long names, never shown
  std::optional<std::string> default_value{}; ///< filled in when the option is absent
  bool required = false;                    ///< the parse fails without it
  std::string help{};                         ///< the text on the help page
  OptionAction action = OptionAction::TakeValue;
};

/// Values given by position (only the automatic help subcommand has them).
struct PositionalDefinition {
  std::string id{};          ///< the key of the values
  std::string value_name{};  ///< shown between "[" and "]"
  std::string help{};        ///< the text on the help page
};

/// Which commands the parser answers itself rather than handing them to the program.
enum class CommandKind { Defined, HelpCommand };

/// A command: the top level or one of its subcommands, with every text shown about it.
struct CommandDefinition {
  std::string name{};                         ///< the subcommand's name; at the top, the usage name
  std::optional<char32_t> short_flag{};       ///< chooses the subcommand in the place of its name
  std::vector<std::string> hidden_aliases{};  ///< further names that choose it, never shown
  std::string about{};                        ///< opens its help page and labels it in listings
  std::vector<OptionDefinition> options{};    ///< in the order of definition
  std::vector<CommandDefinition> subcommands{};
  std::optional<PositionalDefinition> positional{};
  std::string display_name{};                 ///< the name in the version line
  std::string version{};                      ///< empty: the command has no version option
  CommandKind kind = CommandKind::Defined;
};

}  // namespace quillmar
