// The parser against a definition of its own: every name and text it shows comes from the definition.
#include "args/argument_parser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/parse_summary.h"

namespace quillmar {
namespace {

// tool() builds a definition unlike the program's own, so every name, flag, alias, default,
// version and text in the expected output below can only have come from here.
CommandDefinition tool() {
  // Reachable as --level, -l or the hidden --depth; with none of them given, "3" is filled in.
  OptionDefinition level{.id = "level",
                         .long_name = "level",
                         .short_flag = U'l',
                         .hidden_aliases = {"depth"},
                         .default_value = "3",
                         .help = "How deep to go."};
  // Chosen by "run", by the hidden alias "go" or by -r.
  CommandDefinition run{.name = "run",
                        .short_flag = U'r',
                        .hidden_aliases = {"go"},
                        .about = "Runs the thing.",
                        .options = {level}};
  // Usage lines show the name "tool", while -V prints display_name and version together, as "Tool
  // v9".
  return {.name = "tool",
          .about = "A tool for tests",
          .subcommands = {run},
          .display_name = "Tool",
          .version = "v9"};
}

// The first word stands for the program's path and is never parsed, so the words under test start
// at the second.
std::string printed(std::vector<std::string> words) {
  words.insert(words.begin(), "tool.exe");
  return testing::summary(parse_arguments(tool(), words));
}

TEST(ArgumentParser, TakesEveryNameAndTextFromTheDefinition) {
  EXPECT_EQ(printed({"go", "--depth", "5"}), "run level=5");
  EXPECT_EQ(printed({"-r"}), "run level=3");
  EXPECT_EQ(printed({"-V"}), "[version] Tool v9\n");
  EXPECT_EQ(printed({"--help"}),
            "[help] A tool for tests\n\n"
            "Usage: tool [COMMAND]\n\n"
            "Commands:\n"
            "  run, -r  Runs the thing.\n"
            "  help     Print this message or the help of the given subcommand(s)\n\n"
            "Options:\n"
            "  -h, --help     Print help\n"
            "  -V, --version  Print version\n");
  // The misspelt --levl is close enough to --level to be suggested, and the usage line shows the
  // subcommand with its flag as {run|-r}.
  EXPECT_EQ(printed({"run", "--levl", "1"}),
            "[error] error: unexpected argument '--levl' found\n\n"
            "  note: argument '--level' exists\n\n"
            "Usage: tool {run|-r} --level <level>\n\n"
            "For more information, try '--help'.\n");
}

}  // namespace
}  // namespace quillmar
