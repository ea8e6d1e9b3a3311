// The argument parser: reads the process arguments against a command-line definition.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "args/definition.h"
#include "args/parsed_values.h"
#include "args/styled_text.h"

namespace quillmar {

/// Why a parse did not give the program a command line to act on.
enum class FailureKind { Help, Version, UsageError };

/// A help page, the version line or an error report, ready to be printed.
struct ParseFailure {
  FailureKind kind;
  StyledText text;
};

/// Either the chosen subcommand with its values, or what to print instead.
using ParseOutcome = std::variant<ParsedCommandLine, ParseFailure>;

/// Parses `arguments`, the program's path first, from left to right against `definition`.
ParseOutcome parse_arguments(const CommandDefinition& definition,
                             const std::vector<std::string>& arguments);

/// Prints the failure (help and version on stdout, errors on stderr), flushes and ends the
/// process with status 0 or 2; a failed write changes neither.
[[noreturn]] void exit_after_failure(const ParseFailure& failure);

}  // namespace quillmar
