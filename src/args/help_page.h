// Help pages and usage lines, laid out from a command's definition.
#pragma once

#include <vector>

#include "args/definition.h"
#include "args/styled_text.h"

namespace quillmar {

/// The commands from the top level down to the one in question.
using CommandPath = std::vector<const CommandDefinition*>;

/// How usage lines name the command: "tool" at the top, "tool {run|-r}" for a subcommand.
StyledText usage_name(const CommandPath& path);

/// The command's usage: its name, "[OPTIONS]", required options and placeholders.
StyledText usage_line(const CommandPath& path);

/// "--" and the long name, and for an option with a value " <id>".
StyledText long_form(const OptionDefinition& option);

/// The whole help page of the last command on `path`, ending in one line break.
StyledText help_page(const CommandPath& path);

}  // namespace quillmar
