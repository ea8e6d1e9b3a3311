// The shared runner itself: exact capture of both streams, statuses, signals and redirections.
#include "run_program.h"

#include <gtest/gtest.h>

#include <csignal>

namespace quillmar::testing {
namespace {

// The program and arguments are always replaced, so a caller's options carry only the environment,
// working folder and stream settings; the script is moved in as the single argument after -c.
RunResult run_shell(std::string script, RunOptions options = {}) {
  options.program = "/bin/sh";
  options.arguments = {"-c", std::move(script)};
  return run_program(options);
}

TEST(RunProgram, CapturesBothStreamsAndTheStatusExactly) {
  // The NUL byte between a and b checks that capture keeps every byte and does not stop at a zero,
  // while exit 3 must come back as the status.
  RunResult result = run_shell("printf 'a\\0b'; printf 'e\\n' >&2; exit 3");
  EXPECT_EQ(result.out, std::string("a\0b", 3));
  EXPECT_EQ(result.err, "e\n");
  EXPECT_EQ(result.status, 3);
  EXPECT_EQ(result.signal, 0);
}

TEST(RunProgram, ReportsTheSignalThatEndedTheChild) {
  // $$ is the shell's own process id, so the shell signals itself; a child ended by a signal
  // reports status -1 and the signal number.
  RunResult result = run_shell("kill -ABRT $$");
  EXPECT_EQ(result.status, -1);
  EXPECT_EQ(result.signal, SIGABRT);
}

TEST(RunProgram, GivesExactlyTheEnvironmentAndFolderAsked) {
  TemporaryFolder folder;
  RunOptions options;
  options.environment = {"ONLY=1"};
  options.working_directory = folder.path();
  // ${HOME-unset} prints unset only when HOME is absent from the environment, so the output proves
  // the child got ONLY=1 and nothing more; pwd -P gives the physical folder.
  RunResult result = run_shell("echo \"$ONLY ${HOME-unset}\"; pwd -P", options);
  EXPECT_EQ(result.out, "1 unset\n" + folder.path() + "\n");
}

TEST(RunProgram, ClosesOrRedirectsStreams) {
  TemporaryFolder folder;
  RunOptions options;
  options.output = {StreamMode::File, folder / "out.txt"};
  options.error = {StreamMode::Closed, {}};
  // With the error stream closed the echo to it fails, so the status is 9; standard output went to
  // the file, leaving the captured text empty.
  RunResult result = run_shell("echo to-file; echo lost >&2 || exit 9", options);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.status, 9);
  EXPECT_EQ(read_bytes(folder / "out.txt"), "to-file\n");
}

TEST(RunProgram, LargeOutputsOnBothStreamsDoNotStall) {
  // Each stream gets far more than a pipe buffer holds on common systems (64 KiB on Linux), so
  // both pipes have to be drained while the child still runs.
  RunResult result = run_shell("head -c 300000 /dev/zero; head -c 300000 /dev/zero >&2");
  EXPECT_EQ(result.out.size(), 300000u);
  EXPECT_EQ(result.err.size(), 300000u);
}

}  // namespace
}  // namespace quillmar::testing
