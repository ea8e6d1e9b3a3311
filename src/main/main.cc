// The process entry: parse the command line, then run the road its subcommand names.
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "args/argument_parser.h"
#include "cli/command_line.h"
#include "cli/compile.h"
#include "cli/dispatch.h"
#include "cli/project.h"
#include "platform/platform.h"
#include "platform/startup.h"

namespace quillmar {
namespace {

// Parses the process arguments; the definition and the argument list are gone when it returns.
ParseOutcome parse_process_arguments() {
  std::optional<CommandDefinition> definition = build_command_line();
  std::optional<std::vector<std::string>> arguments = platform::process_arguments();
  ParseOutcome outcome = parse_arguments(*definition, *arguments);
  arguments.reset();
  definition.reset();
  return outcome;
}

void run_road(const std::string& lower_cased, const ParsedValues& values) {
  switch (road_for(lower_cased)) {
    case Road::None: return;
    case Road::Compile: compile_file(values); return;
    case Road::Project:
      // The parser requires a name for new and init; without one there is nothing to create.
      if (std::optional<std::string_view> name = value_of(values, "name")) new_project(*name);
      return;
  }
}

}  // namespace

void main() {
  ParseOutcome outcome = parse_process_arguments();
  if (const ParseFailure* failure = std::get_if<ParseFailure>(&outcome)) {
    exit_after_failure(*failure);
  }
  const ParsedCommandLine& parsed = std::get<ParsedCommandLine>(outcome);
  if (!parsed.subcommand) return;
  const std::string lower_cased = lower_cased_name(*parsed.subcommand);
  run_road(lower_cased, parsed.values);
}

}  // namespace quillmar

int main(int argc, char** argv) {
  return quillmar::platform::run_program(argc, argv, &quillmar::main);
}
