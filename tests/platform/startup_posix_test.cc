// The process start-up: the status and report after the entry, and the report of a thread
// that overflows its stack.
#include "platform/startup.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <cstdint>

#include "base/failure.h"
#include "platform/platform.h"

namespace quillmar::platform {
namespace {

char program_name[] = "quillmar";
char* arguments[] = {program_name, nullptr};

// Runs out of any stack; the volatile frame and the volatile limit keep it a real recursion.
volatile bool keep_going = true;

int recurse_forever(int depth) {
  volatile char frame[512];
  frame[0] = static_cast<char>(depth);
  return (keep_going ? recurse_forever(depth + 1) : 0) + frame[0];
}

void overflow_the_main_thread() { recurse_forever(0); }

void overflow_a_worker() {
  StartedThread worker = start_thread(0, [] {
    OverflowSetup overflow = prepare_overflow_report();
    recurse_forever(0);
  });
  if (worker.handle) join_thread(*worker.handle);
}

TEST(StartupDeathTest, EndsWithTheEntrysOutcome) {
  ::unsetenv("QUILLMAR_BACKTRACE");
  EXPECT_EXIT(run_program(1, arguments, [] {}),
              ::testing::ExitedWithCode(0), "");
  EXPECT_EXIT(run_program(1, arguments, [] { internal_failure("broken"); }),
              ::testing::ExitedWithCode(101),
              "^thread 'main' panicked at 'broken', "
              "tests/platform/startup_posix_test.cc:[0-9]+:[0-9]+\n");
}

TEST(StartupDeathTest, StackOverflowNamesTheThread) {
  EXPECT_EXIT(run_program(1, arguments, overflow_the_main_thread),
              ::testing::KilledBySignal(SIGABRT), "\nthread 'main' has overflowed its stack\n");
  EXPECT_EXIT(run_program(1, arguments, overflow_a_worker), ::testing::KilledBySignal(SIGABRT),
              "\nthread '<unnamed>' has overflowed its stack\n");
}

void touch_unmapped_memory() {
  volatile std::uintptr_t address = 64;  // volatile: the optimiser may not reason about it
  *reinterpret_cast<volatile int*>(address) = 1;
}

// Any other fault, caused or sent, is left to the handling that was there before.
TEST(StartupDeathTest, OtherFaultsAreNotReportedAsOverflow) {
#if defined(QUILLMAR_SANITIZE)
  EXPECT_EXIT(run_program(1, arguments, touch_unmapped_memory), ::testing::ExitedWithCode(1),
              "AddressSanitizer: SEGV");
#else
  EXPECT_EXIT(run_program(1, arguments, touch_unmapped_memory),
              ::testing::KilledBySignal(SIGSEGV), "^$");
#endif
  const auto did_not_go_on = [](int status) {
    return !WIFEXITED(status) || WEXITSTATUS(status) != 0;
  };
  EXPECT_EXIT(run_program(1, arguments, [] { ::raise(SIGSEGV); }), did_not_go_on,
              "");
}

}  // namespace
}  // namespace quillmar::platform
