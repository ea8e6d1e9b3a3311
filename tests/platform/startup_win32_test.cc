// The process ends that the start-up and the failure handling make, each in a child process.
#include <windows.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <new>
#include <vector>

#include "base/failure.h"
#include "platform/platform.h"
#include "platform/report.h"
#include "platform/startup.h"

namespace quillmar::platform {
namespace {

constexpr int kFailFastStatus = static_cast<int>(0xC0000409);
constexpr int kStackOverflowStatus = static_cast<int>(0xC00000FD);

void raise_failure() { internal_failure("broken on purpose"); }

// Deeper than any stack; `volatile` keeps each frame and the way down open.
volatile bool keep_going = true;

int recurse(int depth) {
  volatile char frame[4096];
  frame[0] = static_cast<char>(depth);
  if (!keep_going) return frame[0];
  return recurse(depth + 1) + frame[0];
}

// No crash dialog or debugger for the overflow that the test makes on purpose.
void overflow() {
  ::SetErrorMode(SEM_NOGPFAULTERRORBOX);
  recurse(0);
}

// A worker that prepares itself as the program's worker does, then overflows.
void overflow_on_a_worker() {
  StartedThread worker = start_thread(0, [] {
    (void)prepare_overflow_report();
    overflow();
  });
  if (worker.handle) (void)join_thread(*worker.handle);
}

void entry_that_returns() {}

TEST(StartupDeathTest, TheEntryRunsUnderTheFailureReport) {
  EXPECT_EXIT(run_program(0, nullptr, entry_that_returns), ::testing::ExitedWithCode(0), "");
  EXPECT_EXIT(run_program(0, nullptr, raise_failure), ::testing::ExitedWithCode(101),
              "thread 'main' panicked at 'broken on purpose', "
              "tests/platform/startup_win32_test.cc:\\d+:\\d+\n"
              "note: run with `QUILLMAR_BACKTRACE=1` environment variable to display a "
              "backtrace\n");
}

TEST(StartupDeathTest, AStackOverflowIsReportedWithTheThreadsName) {
  EXPECT_EXIT(run_program(0, nullptr, overflow), ::testing::ExitedWithCode(kStackOverflowStatus),
              "\nthread 'main' has overflowed its stack\n");
}

TEST(StartupDeathTest, AWorkersOverflowIsReportedAsUnnamed) {
  EXPECT_EXIT(run_program(0, nullptr, overflow_on_a_worker),
              ::testing::ExitedWithCode(kStackOverflowStatus),
              "\nthread '<unnamed>' has overflowed its stack\n");
}

TEST(StartupDeathTest, FailFastEndsWithThePlatformsStatus) {
  EXPECT_EXIT(fail_fast(), ::testing::ExitedWithCode(kFailFastStatus), "");
}

#if !defined(QUILLMAR_SANITIZE)
TEST(StartupDeathTest, ExhaustedMemoryGivesTheByteCountAndFailsFast) {
  const std::size_t too_much = SIZE_MAX / 2;
  EXPECT_EXIT(std::vector<char>(too_much).resize(1), ::testing::ExitedWithCode(kFailFastStatus),
              "memory allocation of " + std::to_string(too_much) + " bytes failed\n");
}
#endif

}  // namespace
}  // namespace quillmar::platform
