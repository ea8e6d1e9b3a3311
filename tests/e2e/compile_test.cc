// `quillmar compile` run as a user would, on real files: exact bytes on both streams, status and files.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

#include "run_program.h"

namespace quillmar::testing {
namespace {

namespace fs = std::filesystem;

// A source whose JavaScript is fixed: the end marker and the banner comment after it.
constexpr std::string_view kSource = "end.";
constexpr std::string_view kJavascript =
    "};\n/* Developed using 'Quillmar' \xF0\x9F\x8C\x9F\xE2\x9C\xA8\xF0\x9F\x8C\x9F */\n";

constexpr std::string_view kWriteFailureLine =
    "Oops! Failed to write the following Javascript code to the output file :(\n";

std::string read_failure(std::string_view input) {
  return "Oops failed to read the pascal file named '" + std::string(input) + "' :( \n";
}

std::string success(std::string_view output) {
  return "Sucessfully compiled the Pascal file to the following Javascript file-: \"" +
         std::string(output) + "\".\n";
}

// What the write-failure report puts on standard output: the code between two line feeds.
std::string shown_code(std::string_view javascript) {
  return "\n" + std::string(javascript) + "\n";
}

// The report with each number of the place that ends its first line (the source line and
// column) as "N".
std::string with_place_masked(std::string_view report) {
  std::string masked;
  const std::size_t first_line_end = report.find('\n');
  const std::size_t place = report.rfind(".cc:", first_line_end);
  for (std::size_t i = 0; i < report.size(); ++i) {
    bool digit = report[i] >= '0' && report[i] <= '9';
    if (!digit || i < place || i >= first_line_end) {
      masked += report[i];
    } else if (masked.empty() || masked.back() != 'N') {
      masked += 'N';
    }
  }
  return masked;
}

void expect_run(const RunResult& run, std::string_view out, std::string_view err, int status) {
  EXPECT_EQ(run.out, out);
  EXPECT_EQ(run.err, err);
  EXPECT_EQ(run.status, status);
}

// A project-like folder: quillmar.pas holding kSource and an empty dist folder.
struct Project {
  TemporaryFolder folder;
  Project() {
    write_bytes(folder / "quillmar.pas", kSource);
    fs::create_directory(folder / "dist");
  }
  RunResult compile(std::vector<std::string> options = {}) const {
    options.insert(options.begin(), "compile");
    return run_quillmar(std::move(options), folder.path());
  }
  // Permissions bind root only through another user: as root, the run drops to
  // "nobody" in a folder opened up to it, so that the files' own modes decide.
  RunResult compile_as_a_user() const {
    RunOptions options;
    options.arguments = {"compile"};
    options.working_directory = folder.path();
    if (::geteuid() == 0) {
      fs::permissions(folder.path(), fs::perms::all);
      fs::permissions(folder / "dist", fs::perms::all);
      options.user_id = kNobody;
    }
    return run_program(options);
  }
  static constexpr std::uint32_t kNobody = 65534;
};

TEST(Compile, DefaultsReadQuillmarPasAndWriteDistIndexJs) {
  Project project;
  expect_run(project.compile(), success("./dist/index.js"), "", 0);
  EXPECT_EQ(read_bytes(project.folder / "dist/index.js"), kJavascript);
}

TEST(Compile, UnreadableInputsFailAlikeAndTouchNoOutput) {
  Project project;
  write_bytes(project.folder / "ff.pas", "\xFF");
  write_bytes(project.folder / "kept.js", "kept");
  // Each path is shown exactly as typed: nothing is resolved, trimmed or escaped.
  const std::string inputs[] = {"missing.pas", "./dist/../missing.pas", "dist", "ff.pas",
                                "quillmar.pas/x", R"(dir\no "such" 'file'.pas)"};
  for (const std::string& input : inputs) {
    SCOPED_TRACE(input);
    expect_run(project.compile({"-i", input, "-o", "kept.js"}), "", read_failure(input), 1);
    EXPECT_EQ(read_bytes(project.folder / "kept.js"), "kept");
    expect_run(project.compile({"-i", input, "-o", "new.js"}), "", read_failure(input), 1);
    EXPECT_FALSE(fs::exists(project.folder / "new.js"));
  }
  EXPECT_FALSE(fs::exists(project.folder / "missing.pas"));
}

TEST(Compile, InputWithoutReadPermissionFails) {
  Project project;
  ASSERT_EQ(::chmod((project.folder / "quillmar.pas").c_str(), 0222), 0);
  expect_run(project.compile_as_a_user(), "", read_failure("./quillmar.pas"), 1);
  EXPECT_FALSE(fs::exists(project.folder / "dist/index.js"));
}

TEST(Compile, EmptyInputEmptiesTheOutputAndIsReported) {
  Project project;
  write_bytes(project.folder / "quillmar.pas", "");
  write_bytes(project.folder / "dist/index.js", "old content");
  expect_run(project.compile(), success("./dist/index.js"), "", 0);
  EXPECT_EQ(read_bytes(project.folder / "dist/index.js"), "");
}

TEST(Compile, ExistingOutputIsReplacedNotAppended) {
  Project project;
  write_bytes(project.folder / "out.js", std::string(1000, 'x'));
  expect_run(project.compile({"-o", "out.js"}), success("out.js"), "", 0);
  EXPECT_EQ(read_bytes(project.folder / "out.js"), kJavascript);
  std::set<std::string> entries;
  for (const fs::directory_entry& entry : fs::directory_iterator(project.folder.path())) {
    entries.insert(entry.path().filename().string());
  }
  EXPECT_EQ(entries, (std::set<std::string>{"dist", "out.js", "quillmar.pas"}));  // no backup
}

TEST(Compile, OutputEqualToInputReplacesTheSource) {
  Project project;
  expect_run(project.compile({"-i", "quillmar.pas", "-o", "quillmar.pas"}), success("quillmar.pas"),
             "", 0);
  EXPECT_EQ(read_bytes(project.folder / "quillmar.pas"), kJavascript);
}

TEST(Compile, MissingOutputFolderIsReportedWithTheCodeAndNoFolderIsMade) {
  Project project;
  fs::remove(project.folder / "dist");
  const std::string outputs[] = {"", "./dist/index.js", "no/such/folder/out.js",
                                 "quillmar.pas/out.js"};
  for (const std::string& output : outputs) {
    SCOPED_TRACE(output);
    std::vector<std::string> options;
    if (!output.empty()) options = {"-o", output};
    expect_run(project.compile(options), shown_code(kJavascript), kWriteFailureLine, 0);
  }
  EXPECT_FALSE(fs::exists(project.folder / "dist"));
  EXPECT_FALSE(fs::exists(project.folder / "no"));
  EXPECT_EQ(read_bytes(project.folder / "quillmar.pas"), kSource);
}

TEST(Compile, OutputThatCannotBeWrittenIsReportedAtOnce) {
  Project project;
  // A folder in place of the file fails for every user, root included.
  expect_run(project.compile({"-o", "dist"}), shown_code(kJavascript), kWriteFailureLine, 0);
  EXPECT_TRUE(fs::is_directory(project.folder / "dist"));

  // A device that takes no bytes: the open succeeds and the write fails.
  expect_run(project.compile({"-o", "/dev/full"}), shown_code(kJavascript), kWriteFailureLine, 0);
}

TEST(Compile, ReadOnlyOutputIsReportedAndKept) {
  Project project;
  write_bytes(project.folder / "dist/index.js", "read-only");
  ASSERT_EQ(::chmod((project.folder / "dist/index.js").c_str(), 0444), 0);
  expect_run(project.compile_as_a_user(), shown_code(kJavascript), kWriteFailureLine, 0);
  EXPECT_EQ(read_bytes(project.folder / "dist/index.js"), "read-only");
}

TEST(Compile, EmptyCodeIsStillShownBetweenLineFeedsOnFailure) {
  Project project;
  write_bytes(project.folder / "quillmar.pas", "");
  fs::remove(project.folder / "dist");
  expect_run(project.compile(), "\n\n", kWriteFailureLine, 0);
}

TEST(Compile, PathsWithBackslashesAndQuotesAreShownUnchanged) {
  Project project;
  const std::string input = R"(in\put "one" 'a'.pas)";
  const std::string output = R"(out\put "two" \"b\".js)";
  write_bytes(project.folder / input, kSource);
  expect_run(project.compile({"-i", input, "-o", output}), success(output), "", 0);
  EXPECT_EQ(read_bytes(project.folder / output), kJavascript);
}

TEST(Compile, FailedConsoleWriteIsAnInternalFailure) {
  Project project;
  RunOptions options;
  options.arguments = {"compile"};
  options.working_directory = project.folder.path();
  options.output = {StreamMode::File, "/dev/full"};
  RunResult run = run_program(options);
  EXPECT_EQ(run.status, 101);
  EXPECT_EQ(with_place_masked(run.err),
            "thread 'main' panicked at 'failed printing to stdout: No space left on device (os "
            "error 28)', src/platform/console_posix.cc:N:N\n"
            "note: run with `QUILLMAR_BACKTRACE=1` environment variable to display a backtrace\n");
  // The file was written before the success line failed to print.
  EXPECT_EQ(read_bytes(project.folder / "dist/index.js"), kJavascript);
}

}  // namespace
}  // namespace quillmar::testing
