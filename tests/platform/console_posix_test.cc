// The console streams and the process end, observed from a forked child whose streams are pipes.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "console_threads.h"
#include "base/failure.h"
#include "platform/platform.h"

namespace quillmar::platform {
namespace {

struct ChildRun {
  std::string out;
  std::string err;
  int status = -1;
};

// Reads a descriptor to its end.
std::string read_all(int fd) {
  std::string bytes;
  char buffer[65536];
  ssize_t got;
  while ((got = ::read(fd, buffer, sizeof buffer)) > 0) bytes.append(buffer, got);
  return bytes;
}

// Runs `body` in a forked child with stdout and stderr on pipes (or stdout on
// `stdout_path`), and collects both streams. The body ends the child itself;
// a body that returns ends it with 0, and an internal failure with 101.
ChildRun in_child(const std::function<void()>& body, const char* stdout_path = nullptr) {
  int out[2], err[2];
  EXPECT_EQ(::pipe(out), 0);
  EXPECT_EQ(::pipe(err), 0);
  pid_t child = ::fork();
  if (child == 0) {
    if (stdout_path) {
      ::dup2(::open(stdout_path, O_WRONLY), STDOUT_FILENO);
    } else {
      ::dup2(out[1], STDOUT_FILENO);
    }
    ::dup2(err[1], STDERR_FILENO);
    ::close(out[0]);
    ::close(err[0]);
    try {
      body();
    } catch (const InternalFailure& failure) {
      try_print(Stream::Error, "[" + failure.message + "]");
      exit_process_now(101);
    }
    exit_process_now(0);
  }
  ::close(out[1]);
  ::close(err[1]);
  ChildRun run;
  // stderr stays small in these tests, so reading stdout first cannot stall the child.
  run.out = read_all(out[0]);
  run.err = read_all(err[0]);
  ::close(out[0]);
  ::close(err[0]);
  int wait_status = 0;
  ::waitpid(child, &wait_status, 0);
  run.status = WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : -1;
  return run;
}

TEST(Console, OutputIsLineBufferedAndErrorIsNot) {
  struct Case {
    const char* what;
    void (*body)();
    std::string out, err;
    int status;
  };
  const Case cases[] = {
      {"the end flushes output",
       [] {
         print(Stream::Output, "a");
         print(Stream::Output, "b\nc");
         print(Stream::Error, "err");
         exit_process(3);
       },
       "ab\nc", "err", 3},
      {"the immediate end flushes nothing; error went out at once",
       [] {
         print(Stream::Output, "line\npending");
         print(Stream::Error, "no line end");
         exit_process_now(5);
       },
       "line\n", "no line end", 5},
      {"flush_output writes the pending part",
       [] {
         print(Stream::Output, "partial");
         if (!flush_output()) exit_process_now(9);
         print(Stream::Error, "after");
         exit_process_now(0);
       },
       "partial", "after", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ChildRun run = in_child(c.body);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(run.status, c.status);
  }
}

TEST(Console, AFailedWriteIsAnInternalFailureForPrintAndFalseForTryPrint) {
  ChildRun raised = in_child([] { print(Stream::Output, "x\n"); }, "/dev/full");
  EXPECT_EQ(raised.err, "[failed printing to stdout: No space left on device (os error 28)]");
  EXPECT_EQ(raised.status, 101);

  ChildRun tried = in_child(
      [] {
        bool line = try_print(Stream::Output, "x\n");
        bool pending = try_print(Stream::Output, "y");  // buffered: no write yet
        bool flushed = flush_output();
        exit_process_now(line ? 1 : pending && !flushed ? 7 : 2);
      },
      "/dev/full");
  EXPECT_EQ(tried.status, 7);
}

TEST(Console, EachMessageStaysWholeAcrossThreads) {
  // Messages far beyond the pipe's atomic size: without the lock they interleave.
  constexpr int kThreads = 4, kMessages = 50, kLength = 20000;
  ChildRun run = in_child([] {
    print_lines_from_threads(kThreads, kMessages, kLength);
    exit_process(0);
  });
  ASSERT_EQ(run.out.size(), std::size_t{kThreads * kMessages * (kLength + 1)});
  expect_whole_lines(run.out, kLength);
}

TEST(Console, TerminalTestFollowsEachDescriptor) {
  auto report = [] {
    exit_process_now((is_terminal(Stream::Output) ? 2 : 0) + (is_terminal(Stream::Error) ? 1 : 0));
  };
  EXPECT_EQ(in_child(report).status, 0);  // both pipes

  int terminal = ::posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(terminal, 0);
  ASSERT_EQ(::grantpt(terminal), 0);
  ASSERT_EQ(::unlockpt(terminal), 0);
  EXPECT_EQ(in_child(report, ::ptsname(terminal)).status, 2);  // stdout a terminal, stderr a pipe
  ::close(terminal);
}

}  // namespace
}  // namespace quillmar::platform
