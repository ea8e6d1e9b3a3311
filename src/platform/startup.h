// The process start-up: what the runtime does around the program's entry, for the main
// thread and for every thread that the program starts.
#pragma once

#include <cstddef>
#include <memory>

namespace quillmar::platform {

/// Bytes of alternate stack on which a thread reports its own stack overflow.
inline constexpr std::size_t kOverflowStackSize = 20'480;

/// The alternate stack of one thread; the thread gives it up when this goes out of scope.
struct OverflowStack {
  OverflowStack() = default;
  OverflowStack(OverflowStack&&) = default;
  OverflowStack& operator=(OverflowStack&&) = default;
  ~OverflowStack();
  std::unique_ptr<std::byte[]> memory;  ///< empty when the platform refused or lacks it
};

/// How preparing a thread for stack overflows went.
struct OverflowSetup {
  OverflowStack stack;
  bool refused = false;  ///< the platform refused (rather than merely lacking the facility)
};

/// Prepares the calling thread to report its own stack overflow.
OverflowSetup prepare_overflow_report();

/// Writes the calling thread's stack-overflow line to standard error, as a fault handler may.
void report_stack_overflow();

/// Records the arguments, prepares the main thread and runs `entry`; the status for main.
int run_program(int argc, char** argv, void (*entry)());

}  // namespace quillmar::platform
