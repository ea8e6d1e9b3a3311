// The process's ends on internal failures and on exhausted memory, seen from outside.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <regex>
#include <string>

#include "run_program.h"

namespace quillmar::testing {
namespace {

constexpr std::string_view kBacktraceNote =
    "note: run with `QUILLMAR_BACKTRACE=1` environment variable to display a backtrace\n";

std::size_t count_of(std::string_view text, std::string_view part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string_view::npos;
       at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

// Both threads print to standard output; whichever fails first reports, and the note that
// belongs to the first report of the process appears once however many follow.
TEST(Failure, ConsoleWriteFailingDuringProjectCreation) {
  TemporaryFolder folder;
  RunOptions options;
  options.arguments = {"new", "--name", "demo"};
  options.working_directory = folder.path();
  options.output = {StreamMode::File, "/dev/full"};
  const RunResult run = run_program(options);
  EXPECT_EQ(run.status, 101);
  EXPECT_TRUE(run.err.starts_with("thread '")) << run.err;
  EXPECT_NE(run.err.find("' panicked at 'failed printing to stdout: No space left on device (os "
                         "error 28)', src/platform/console_posix.cc:"),
            std::string::npos)
      << run.err;
  EXPECT_EQ(count_of(run.err, kBacktraceNote), 1u) << run.err;
}

// The worker's folder message cannot be printed: the worker fails instead of ending the
// process with 74, and the main thread, which printed both its lines, fails when it reads that.
TEST(Failure, WorkerFailureIsHandedToTheMainThread) {
  TemporaryFolder folder;
  RunOptions options;
  options.arguments = {"new", "--name", "."};
  options.working_directory = folder.path();
  options.error.mode = StreamMode::Closed;
  const RunResult run = run_program(options);
  EXPECT_EQ(run.out,
            "Creating the project named '\".\"' \n"
            "Creating the relevant files and folders needed to get started :) \n");
  EXPECT_EQ(run.status, 101);
}

TEST(Failure, BacktraceSettingReplacesTheNote) {
  TemporaryFolder folder;
  RunOptions options;
  options.arguments = {"new", "--name", "demo"};
  options.working_directory = folder.path();
  options.environment = {"QUILLMAR_MIN_STACK=18446744073709551615", "QUILLMAR_BACKTRACE=1"};
  const RunResult run = run_program(options);
  EXPECT_EQ(run.status, 101);
  EXPECT_NE(run.err.find(" panicked at 'failed to spawn thread: "), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("\nstack backtrace:\n"), std::string::npos) << run.err;
  EXPECT_EQ(count_of(run.err, "note: "), 0u) << run.err;
}

TEST(Failure, ExhaustedMemoryNamesTheByteCountAndAborts) {
#if defined(QUILLMAR_SANITIZE)
  GTEST_SKIP() << "the sanitizers' allocator reports exhausted memory in its own words";
#else
  // A sparse file takes no disk but must be read whole, more than the process may map.
  TemporaryFolder folder;
  std::filesystem::create_directory(folder / "dist");
  write_bytes(folder / "quillmar.pas", "");
  std::filesystem::resize_file(folder / "quillmar.pas", 512u << 20);
  RunOptions options;
  options.arguments = {"compile"};
  options.working_directory = folder.path();
  options.address_space_limit = 256u << 20;
  const RunResult run = run_program(options);
  EXPECT_EQ(run.signal, SIGABRT);
  EXPECT_EQ(run.out, "");
  std::smatch match;
  const std::regex line("memory allocation of ([0-9]+) bytes failed\n");
  ASSERT_TRUE(std::regex_match(run.err, match, line)) << run.err;
  EXPECT_GT(std::stoull(match[1].str()), 1u << 20);
#endif
}

}  // namespace
}  // namespace quillmar::testing
