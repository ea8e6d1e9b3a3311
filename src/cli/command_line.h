// The command line that the program accepts, as data for the argument parser.
#pragma once

#include "args/definition.h"

namespace quillmar {

/// The program's command line: subcommands new (alias create), init and compile with their options.
CommandDefinition build_command_line();

}  // namespace quillmar
