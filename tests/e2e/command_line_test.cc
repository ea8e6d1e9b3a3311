// The command line run as a user would: help pages, version, error reports, colour and dispatch.
//
// Each tests/golden/cli/NAME.case holds one run: "argument: " lines (one argument each), then
// "status: N", then "stdout:" and "stderr:" each followed by the exact bytes of that stream.
// UPDATE_GOLDEN=1 rewrites the expected part of every case from the program (review the diff).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "run_program.h"

namespace quillmar::testing {
namespace {

namespace fs = std::filesystem;

// Every entry in this folder is expected to be a .case file.
const fs::path kGoldenFolder = fs::path(QUILLMAR_SOURCE_DIR) / "tests/golden/cli";
constexpr std::string_view kArgumentPrefix = "argument: ";
constexpr std::string_view kStatusPrefix = "status: ";
constexpr std::string_view kStdoutMarker = "stdout:\n";
constexpr std::string_view kStderrMarker = "stderr:\n";

// One parsed case: the arguments passed, the exit status, and the exact stdout and stderr bytes.
struct GoldenCase {
  std::vector<std::string> arguments;
  int status = 0;
  std::string out;
  std::string err;
};

// The offset of the first line from `from` on that is exactly `line`.
std::size_t find_line(const std::string& text, std::string_view line, std::size_t from) {
  // A match counts only at `from` itself or right after a line feed. So "stderr:" appearing
  // mid-line in the stdout text is skipped, while an empty stdout, where the marker sits at
  // `from`, is still found.
  for (std::size_t at = text.find(line, from); at != std::string::npos;
       at = text.find(line, at + 1)) {
    if (at == from || text[at - 1] == '\n') return at;
  }
  return std::string::npos;
}

// Reads a case; the bytes of stdout run up to the "stderr:" line, those of stderr to the end.
std::optional<GoldenCase> read_case(const std::string& text) {
  GoldenCase golden;
  std::size_t at = 0;
  // Any number of argument lines may come first, zero included; each one's text runs to its line
  // feed.
  while (text.compare(at, kArgumentPrefix.size(), kArgumentPrefix) == 0) {
    const std::size_t end = text.find('\n', at);
    // An argument line without a closing line feed makes the case malformed.
    if (end == std::string::npos) return std::nullopt;
    golden.arguments.push_back(text.substr(at + kArgumentPrefix.size(),
                                           end - at - kArgumentPrefix.size()));
    at = end + 1;
  }
  if (text.compare(at, kStatusPrefix.size(), kStatusPrefix) != 0) return std::nullopt;
  const std::size_t status_end = text.find('\n', at);
  golden.status = std::stoi(text.substr(at + kStatusPrefix.size(), status_end - at));
  at = status_end + 1;
  if (text.compare(at, kStdoutMarker.size(), kStdoutMarker) != 0) return std::nullopt;
  at += kStdoutMarker.size();
  // stdout's bytes end where the first "stderr:" line starts, so stdout can hold any bytes except
  // such a line.
  const std::size_t stderr_at = find_line(text, kStderrMarker, at);
  if (stderr_at == std::string::npos) return std::nullopt;
  golden.out = text.substr(at, stderr_at - at);
  // stderr runs to the end of the file, so a case file ends exactly where the program's stderr
  // did.
  golden.err = text.substr(stderr_at + kStderrMarker.size());
  return golden;
}

// The inverse of read_case. The "stderr:" marker only starts a line when out ends in '\n', which
// is why the update path asserts that before writing.
std::string write_case(const GoldenCase& golden) {
  std::string text;
  for (const std::string& argument : golden.arguments) {
    text += std::string(kArgumentPrefix) + argument + "\n";
  }
  text += std::string(kStatusPrefix) + std::to_string(golden.status) + "\n";
  text += std::string(kStdoutMarker) + golden.out + std::string(kStderrMarker) + golden.err;
  return text;
}

// Lists every entry, not only .case files, so a stray file becomes a failing instance. Sorting
// fixes the order of the instances.
std::vector<std::string> golden_names() {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(kGoldenFolder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

class GoldenRun : public ::testing::TestWithParam<std::string> {};

TEST_P(GoldenRun, PrintsExactlyTheCase) {
  const fs::path path = kGoldenFolder / GetParam();
  // A non-.case file fails at once instead of being parsed.
  ASSERT_EQ(path.extension(), ".case") << "orphan file in the golden folder: " << path;
  const std::optional<std::string> text = read_bytes(path.string());
  ASSERT_TRUE(text);
  const std::optional<GoldenCase> golden = read_case(*text);
  ASSERT_TRUE(golden) << "malformed case " << path;

  const RunResult run = run_quillmar(golden->arguments);
  // In update mode the arguments are kept and the status and streams are replaced with what the
  // run produced.
  if (std::getenv("UPDATE_GOLDEN")) {
    ASSERT_TRUE(run.out.empty() || run.out.back() == '\n') << "stdout must end in a line break";
    write_bytes(path.string(), write_case({golden->arguments, run.status, run.out, run.err}));
    return;
  }
  EXPECT_EQ(run.out, golden->out);
  EXPECT_EQ(run.err, golden->err);
  EXPECT_EQ(run.status, golden->status);
}

INSTANTIATE_TEST_SUITE_P(Cli, GoldenRun, ::testing::ValuesIn(golden_names()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           // Test names allow only letters, digits and '_', so every other
                           // character of the stem becomes '_'; for example "no-args" becomes
                           // "no_args".
                           std::string name = fs::path(info.param).stem().string();
                           std::replace_if(name.begin(), name.end(),
                                           [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
                           return name;
                         });

// ---- Runs that a case file cannot express -----------------------------------------

TEST(CommandLine, NoArgumentsPrintNothing) {
  // No arguments at all means silence on both streams and status 0.
  const RunResult run = run_quillmar({});
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.status, 0);
}

TEST(CommandLine, UsageNamesTheProgramQuillmarWhateverItsFileIsCalled) {
  RunOptions options;
  // argv0 points at a file of another name, yet the usage line must still show "quillmar".
  options.argv0 = "/somewhere/else/brev.exe";
  options.arguments = {"nwe"};
  const RunResult run = run_program(options);
  EXPECT_EQ(run.err,
            "error: unrecognized subcommand 'nwe'\n\n"
            "Usage: quillmar [COMMAND]\n\n"
            "For more information, try '--help'.\n");
  EXPECT_EQ(run.status, 2);
}

TEST(CommandLine, RefusesAnArgumentThatIsNotUtf8) {
  // The byte 0xFF cannot occur in UTF-8, so the argument is rejected before any file is looked
  // for, with the usage status 2.
  const RunResult run = run_quillmar({"compile", "-i", "bad\xff.pas"});
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err,
            "error: invalid UTF-8 was detected in one or more arguments\n\n"
            "Usage: quillmar {compile|-c} [OPTIONS]\n\n"
            "For more information, try '--help'.\n");
  EXPECT_EQ(run.status, 2);
}

TEST(CommandLine, AFailedWriteOfThePageOrReportKeepsItsStatus) {
  RunOptions help;
  help.arguments = {"--help"};
  // With stdout closed the help page cannot be written, and the status must still be 0.
  help.output.mode = StreamMode::Closed;
  EXPECT_EQ(run_program(help).status, 0);

  RunOptions full;
  full.arguments = {"-V"};
  // Writes to /dev/full fail for lack of space. The version run must keep status 0 and report
  // nothing on stderr.
  full.output = {StreamMode::File, "/dev/full"};
  const RunResult version = run_program(full);
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.err, "");

  RunOptions error;
  error.arguments = {"nei"};
  // With stderr closed the unknown-subcommand report is lost, but the status stays 2.
  error.error.mode = StreamMode::Closed;
  EXPECT_EQ(run_program(error).status, 2);
}

// ---- Colour ------------------------------------------------------------------------

// Runs the program with both streams on a pseudo-terminal; what it printed comes back on `out`,
// with the terminal's line ends ("\r\n") as they are.
RunResult run_on_terminal(std::vector<std::string> arguments, std::vector<std::string> environment) {
  std::string command = QUILLMAR_BINARY;
  // Each argument is wrapped in single quotes for the shell that script starts.
  for (const std::string& argument : arguments) command += " '" + argument + "'";
  RunOptions options;
  options.program = "/usr/bin/script";
  // script -q drops its own banner, -e returns the child's exit status and -c runs the command.
  // /dev/null receives the typescript so no file is left behind.
  options.arguments = {"-qec", command, "/dev/null"};
  options.environment = std::move(environment);
  // script runs the command through $SHELL, so that variable is fixed to /bin/sh.
  options.environment.push_back("SHELL=/bin/sh");
  return run_program(options);
}

TEST(CommandLine, ColoursReportsAndPagesOnATerminal) {
  const RunResult error = run_on_terminal({"nei"}, {"TERM=xterm"});
  EXPECT_EQ(error.status, 2);
  EXPECT_NE(error.out.find("\x1b[1m\x1b[31merror:\x1b[0m unrecognized subcommand "
                           "'\x1b[33mnei\x1b[0m'\r\n"),
            std::string::npos)
      << error.out;

  // Empty environment, no TERM: colour still appears on a terminal, unlike with TERM=dumb below.
  const RunResult page = run_on_terminal({"compile", "-h"}, {});
  EXPECT_EQ(page.status, 0);
  EXPECT_NE(page.out.find("\x1b[1m\x1b[4mOptions:\x1b[0m\r\n"
                          "  \x1b[1m-i\x1b[0m, \x1b[1m--input\x1b[0m <input_file>    Pascal"),
            std::string::npos)
      << page.out;

  // The version line has nothing to style.
  EXPECT_EQ(run_on_terminal({"-V"}, {"TERM=xterm"}).out, "Brevantor v0.0.3\r\n");
}

TEST(CommandLine, NoColourWhenAskedOrRedirected) {
  const std::string plain =
      "error: unrecognized subcommand 'nwe'\r\n\r\n"
      "Usage: quillmar [COMMAND]\r\n\r\n"
      "For more information, try '--help'.\r\n";
  // An empty NO_COLOR counts as set, NO_COLOR wins over TERM=xterm, and TERM=dumb alone disables
  // colour.
  for (const std::vector<std::string>& environment : std::vector<std::vector<std::string>>{
           {"NO_COLOR="}, {"NO_COLOR=1", "TERM=xterm"}, {"TERM=dumb"}}) {
    SCOPED_TRACE(::testing::PrintToString(environment));
    const RunResult run = run_on_terminal({"nwe"}, environment);
    EXPECT_EQ(run.out, plain);
    EXPECT_EQ(run.status, 2);
  }
  // Standard error to a terminal but standard output to a pipe: only the terminal gets colour.
  const RunResult help = run_on_terminal({"-h"}, {"TERM=xterm"});
  EXPECT_NE(help.out.find("\x1b["), std::string::npos);
  RunOptions piped;
  piped.arguments = {"-h"};
  piped.environment = {"TERM=xterm"};
  // Without script stdout is a pipe, so the same page with the same TERM has no escape sequences.
  EXPECT_EQ(run_program(piped).out.find("\x1b["), std::string::npos);
}

// ---- Dispatch ----------------------------------------------------------------------

// What a run printed and did: its streams and status, and the files it left in its folder.
struct Effect {
  RunResult run;
  std::vector<std::string> files;
};

// Each run starts from an identical folder holding one Pascal file, so runs differ only by their
// arguments.
Effect run_in_fresh_folder(std::vector<std::string> arguments) {
  TemporaryFolder folder;
  write_bytes(folder / "quillmar.pas", "end.");
  Effect effect{run_quillmar(std::move(arguments), folder.path()), {}};
  // Lists files and folders recursively as relative paths, then sorts them so the traversal order
  // does not matter.
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder.path())) {
    effect.files.push_back(fs::relative(entry.path(), folder.path()).string());
  }
  std::sort(effect.files.begin(), effect.files.end());
  return effect;
}

// The lines of a text in sorted order: project creation prints from two threads in no fixed order.
std::vector<std::string> sorted_lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end = text.find('\n'); end != std::string::npos;
       start = end + 1, end = text.find('\n', start)) {
    lines.push_back(text.substr(start, end - start));
  }
  // The text after the last line feed is kept, as an empty string when the text ends with one.
  lines.push_back(text.substr(start));
  std::sort(lines.begin(), lines.end());
  return lines;
}

void expect_same_effect(const Effect& a, const Effect& b) {
  EXPECT_EQ(sorted_lines(a.run.out), sorted_lines(b.run.out));
  EXPECT_EQ(a.run.err, b.run.err);
  EXPECT_EQ(a.run.status, b.run.status);
  EXPECT_EQ(a.files, b.files);
}

TEST(CommandLine, AliasesAndShortFlagsDispatchLikeTheirSubcommands) {
  // The plain subcommand sets the reference; the alias and option spellings must match its
  // streams, status and files.
  const Effect compile = run_in_fresh_folder({"compile", "-o", "out.js"});
  EXPECT_NE(std::find(compile.files.begin(), compile.files.end(), "out.js"), compile.files.end());
  expect_same_effect(run_in_fresh_folder({"-c", "-o", "out.js"}), compile);
  expect_same_effect(run_in_fresh_folder({"compile", "--javascript=out.js"}), compile);

  const Effect created = run_in_fresh_folder({"new", "--name", "demo"});
  EXPECT_NE(std::find(created.files.begin(), created.files.end(), "demo/dist/index.html"),
            created.files.end());
  // As these cases require, "-n", "init" and "-i" dispatch like "new"; a second "-n" then reads as
  // the name option, and the name may be attached or given with "=".
  for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
           {"create", "--name", "demo"}, {"-n", "-n", "demo"}, {"init", "-ndemo"},
           {"-i", "--name=demo"}}) {
    SCOPED_TRACE(::testing::PrintToString(arguments));
    expect_same_effect(run_in_fresh_folder(arguments), created);
  }
}

TEST(CommandLine, ValueFormsReachTheCompileRoad) {
  // Each spelling of the input option must reach the compile step, which reports the missing file
  // on stderr with status 1 rather than the usage status 2.
  const std::string missing = "Oops failed to read the pascal file named 'missing.pas' :( \n";
  for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
           {"compile", "--input=missing.pas"}, {"compile", "-imissing.pas"},
           {"compile", "-i=missing.pas"}, {"-c", "--pascal", "missing.pas"}}) {
    SCOPED_TRACE(::testing::PrintToString(arguments));
    const Effect effect = run_in_fresh_folder(arguments);
    EXPECT_EQ(effect.run.out, "");
    EXPECT_EQ(effect.run.err, missing);
    EXPECT_EQ(effect.run.status, 1);
  }
}

}  // namespace
}  // namespace quillmar::testing
