// The parser against the program's definition: outcomes, values, and whole reports as printed.
#include "args/argument_parser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/command_line.h"
#include "support/parse_summary.h"

namespace quillmar {
namespace {

// Any path serves as the first word, since the parser never looks at it.
ParseOutcome parse(std::vector<std::string> words) {
  words.insert(words.begin(), "/any/path/to/program");
  return parse_arguments(build_command_line(), words);
}

using testing::summary;

// Each case pairs the words after the program path with their summary; "(none)" is what an empty
// parse gives.
TEST(CommandLineDefinition, ChoosesSubcommandsByNameAliasOrFlagAndFillsDefaults) {
  struct Case {
    std::vector<std::string> words;
    std::string want;
  };
  // "create" is a hidden alias of new, and --pas/--pascal and --javascript/--js are hidden aliases
  // of compile's input and output; -n names the new subcommand at the front but the name option
  // inside init, so {"-i", "-n", "q"} gives init name=q.
  const std::vector<Case> cases = {
      {{}, "(none)"},
      {{"new", "--name", "x"}, "new name=x"},
      {{"create", "--name", "x"}, "new name=x"},
      {{"-n", "--name", "x"}, "new name=x"},
      {{"-i", "-n", "q"}, "init name=q"},
      {{"compile"}, "compile input_file=./quillmar.pas output_file=./dist/index.js"},
      {{"-c"}, "compile input_file=./quillmar.pas output_file=./dist/index.js"},
      {{"compile", "--pas", "a", "--javascript", "b"}, "compile input_file=a output_file=b"},
      {{"compile", "--pascal", "a", "--js", "b"}, "compile input_file=a output_file=b"},
      {{"-c", "-o", "b"}, "compile input_file=./quillmar.pas output_file=b"},
      // The program's path is never parsed, and "--" with nothing after it takes nothing.
      {{"--"}, "(none)"},
      {{"new", "--name", "two words"}, "new name=two words"},
      // A value is taken as it stands, even when it spells an option's name.
      {{"new", "--name", "help"}, "new name=help"},
      {{"new", "--name", "-"}, "new name=-"},
  };
  // The trace prints the words, so a failure names its case.
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.words));
    EXPECT_EQ(summary(parse(c.words)), c.want);
  }
}

// Four ways to spell one value: joined to the long name by "=", joined straight to the short flag,
// joined to it by "=", or given as the next word.
TEST(CommandLineDefinition, TakesValuesAttachedWithEqualsOrToAShortFlag) {
  const std::vector<std::vector<std::string>> forms = {
      {"new", "--name=x"}, {"new", "-nx"}, {"new", "-n=x"}, {"new", "-n", "x"}};
  for (const auto& words : forms) {
    SCOPED_TRACE(::testing::PrintToString(words));
    EXPECT_EQ(summary(parse(words)), "new name=x");
  }
  // Only the first "=" separates; an empty attached value is a value.
  EXPECT_EQ(summary(parse({"compile", "--input=a=b"})),
            "compile input_file=a=b output_file=./dist/index.js");
  // "--name=" sets the name to the empty text rather than taking the next word or failing.
  EXPECT_EQ(summary(parse({"new", "--name="})), "new name=");
}

// Help or version ends the parse where it stands, so a later unknown option such as --bogus, or a
// subcommand named after -h, changes nothing.
TEST(CommandLineDefinition, HelpAndVersionEndTheParseWhereTheyStand) {
  const std::string top = summary(parse({"--help"}));
  EXPECT_EQ(top.substr(0, 7), "[help] ");
  EXPECT_EQ(summary(parse({"-h"})), top);
  EXPECT_EQ(summary(parse({"help"})), top);
  EXPECT_EQ(summary(parse({"-h", "compile"})), top);
  EXPECT_EQ(summary(parse({"--help", "--bogus"})), top);

  // Compile's help page is reached by "compile --help", "help compile", "-c -h", and by "-ch",
  // where the joined short flags choose compile and then ask for help; options given before -h do
  // not change the page.
  const std::string compile = summary(parse({"compile", "--help"}));
  for (const auto& words : std::vector<std::vector<std::string>>{
           {"help", "compile"}, {"-c", "-h"}, {"compile", "-i", "a", "-h", "--bogus"}, {"-ch"}}) {
    SCOPED_TRACE(::testing::PrintToString(words));
    EXPECT_EQ(summary(parse(words)), compile);
  }
  // "help" resolves the hidden alias "create" to new's page.
  EXPECT_EQ(summary(parse({"help", "create"})), summary(parse({"new", "-h"})));
  // Help inside new comes before the missing required name is noticed.
  EXPECT_EQ(summary(parse({"new", "-h"})).substr(0, 7), "[help] ");

  // The version line comes from the program's definition, and any words after it are ignored.
  EXPECT_EQ(summary(parse({"-V"})), "[version] Brevantor v0.0.3\n");
  EXPECT_EQ(summary(parse({"--version", "nonsense"})), "[version] Brevantor v0.0.3\n");
}

// The required --name is still missing here, yet only the unknown option is reported, and the
// usage line names --name because it is required.
TEST(CommandLineDefinition, TheFirstErrorEndsTheParse) {
  // The unknown option is reported, not the missing name nor the later help request.
  EXPECT_EQ(summary(parse({"new", "--bogus", "--help"})),
            "[error] error: unexpected argument '--bogus' found\n\n"
            "Usage: quillmar {new|-n} --name <name>\n\n"
            "For more information, try '--help'.\n");
}

// Bytes that are not UTF-8 are refused alike as a value, an attached value or a positional word;
// the usage line shows how far the parse had come, with compile when it was named and [COMMAND]
// when it was not.
TEST(CommandLineDefinition, RefusesAnArgumentThatIsNotUtf8) {
  const std::string bad = "\xff";
  const std::string compile_report =
      "[error] error: invalid UTF-8 was detected in one or more arguments\n\n"
      "Usage: quillmar {compile|-c} [OPTIONS]\n\n"
      "For more information, try '--help'.\n";
  EXPECT_EQ(summary(parse({"compile", "--input", bad})), compile_report);
  EXPECT_EQ(summary(parse({"compile", "--input=" + bad})), compile_report);
  EXPECT_EQ(summary(parse({"compile", bad})), compile_report);
  EXPECT_EQ(summary(parse({bad})),
            "[error] error: invalid UTF-8 was detected in one or more arguments\n\n"
            "Usage: quillmar [COMMAND]\n\n"
            "For more information, try '--help'.\n");
  // What follows a help option is never looked at.
  EXPECT_EQ(summary(parse({"-h", bad})), summary(parse({"-h"})));
}

// --input, -i, --pas and --pascal count as one option, so a second use by any of these names is
// refused, and the report names it by its long name and value name.
TEST(CommandLineDefinition, RefusesAnOptionGivenTwiceByAnyOfItsNames) {
  const std::string report =
      "[error] error: the argument '--input <input_file>' cannot be used multiple times\n\n"
      "Usage: quillmar {compile|-c} [OPTIONS]\n\n"
      "For more information, try '--help'.\n";
  EXPECT_EQ(summary(parse({"compile", "--input", "a", "-ib"})), report);
  EXPECT_EQ(summary(parse({"compile", "--pas=a", "--pascal", "b"})), report);
}

// A word that starts with "--" is not taken as a value, so --input has none; this report has no
// usage line.
TEST(CommandLineDefinition, AnOptionFollowedByAnotherOptionHasNoValue) {
  EXPECT_EQ(summary(parse({"compile", "--input", "--output", "b"})),
            "[error] error: a value is required for '--input <input_file>' but none was "
            "supplied\n\nFor more information, try '--help'.\n");
}

// The suggestion is found among the options of "create", which comes later; the note names it with
// its subcommand, and the usage line lists only the suggested option.
TEST(CommandLineDefinition, SuggestsAnOptionOfASubcommandNamedLater) {
  EXPECT_EQ(summary(parse({"--nam", "x", "create"})),
            "[error] error: unexpected argument '--nam' found\n\n"
            "  note: 'new --name' exists\n\n"
            "Usage: quillmar --name <name>\n\n"
            "For more information, try '--help'.\n");
}

// The usage line lists the options already given, each once, and then the suggested one.
TEST(CommandLineDefinition, SuggestionUsageListsGivenOptionsOnceAndTheSuggestedOne) {
  EXPECT_EQ(summary(parse({"compile", "-o", "b", "--inptu", "a"})),
            "[error] error: unexpected argument '--inptu' found\n\n"
            "  note: argument '--input' exists\n\n"
            "Usage: quillmar {compile|-c} --output <output_file> --input <input_file>\n\n"
            "For more information, try '--help'.\n");
  // The required name is listed first and only once.
  EXPECT_EQ(summary(parse({"new", "-n", "x", "--nmae"})),
            "[error] error: unexpected argument '--nmae' found\n\n"
            "  note: argument '--name' exists\n\n"
            "Usage: quillmar {new|-n} --name <name>\n\n"
            "For more information, try '--help'.\n");
}

// Rendering with true adds ANSI styles: the error label in bold red, the typed word in yellow,
// notes and suggested names in green, and the Usage heading in bold underline; "nei" is close
// enough to both init and new to name them both.
TEST(CommandLineDefinition, ColouredReportStylesEachPart) {
  const ParseOutcome outcome = parse({"nei"});
  // Help pages are carried as a ParseFailure too, so std::get holds for both this test and the
  // next.
  const std::string coloured = render(std::get<ParseFailure>(outcome).text, true);
  EXPECT_EQ(coloured,
            "\x1b[1m\x1b[31merror:\x1b[0m unrecognized subcommand '\x1b[33mnei\x1b[0m'\n\n"
            "  \x1b[32mnote: \x1b[0msubcommands '\x1b[32minit\x1b[0m', '\x1b[32mnew\x1b[0m' exist\n"
            "  \x1b[32mnote: \x1b[0mto pass '\x1b[33mnei\x1b[0m' as a value, use "
            "'\x1b[32mquillmar -- nei\x1b[0m'\n\n"
            "\x1b[1m\x1b[4mUsage:\x1b[0m \x1b[1mquillmar\x1b[0m [COMMAND]\n\n"
            "For more information, try '\x1b[1m--help\x1b[0m'.\n");
}

// Rendered directly, the page has no "[help] " tag in front; headings are bold and underlined, and
// option names are bold.
TEST(CommandLineDefinition, ColouredHelpPageStylesHeadingsAndNames) {
  const ParseOutcome outcome = parse({"new", "-h"});
  EXPECT_EQ(render(std::get<ParseFailure>(outcome).text, true),
            "Create new project folder with relevant files for quick start.\n\n"
            "\x1b[1m\x1b[4mUsage:\x1b[0m \x1b[1mquillmar {new|-n}\x1b[0m "
            "\x1b[1m--name\x1b[0m <name>\n\n"
            "\x1b[1m\x1b[4mOptions:\x1b[0m\n"
            "  \x1b[1m-n\x1b[0m, \x1b[1m--name\x1b[0m <name>  Enter your project name.\n"
            "  \x1b[1m-h\x1b[0m, \x1b[1m--help\x1b[0m         Print help\n");
}

// "--pas" is also part of "--pascal", so one search checks both hidden aliases; none of them may
// show on the top, new or compile page.
TEST(CommandLineDefinition, HelpPagesNeverShowHiddenAliases) {
  for (const auto& words : std::vector<std::vector<std::string>>{
           {"-h"}, {"help", "new"}, {"help", "compile"}}) {
    const std::string page = summary(parse(words));
    for (const char* hidden : {"create", "--pas", "--js"}) {
      EXPECT_EQ(page.find(hidden), std::string::npos) << hidden << " in\n" << page;
    }
  }
}

}  // namespace
}  // namespace quillmar
