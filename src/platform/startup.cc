// The process start-up that both systems share: the main thread's name, the top that reports
// an internal failure, the final flush, and the line that reports a stack overflow.
#include "platform/startup.h"

#include "base/failure.h"
#include "platform/os.h"
#include "platform/platform.h"
#include "platform/report.h"

namespace quillmar::platform {
namespace {

constexpr int kInternalFailureStatus = 101;

}  // namespace

void report_stack_overflow() {
  write_error_raw("\nthread '");
  write_error_raw(thread_name());
  write_error_raw("' has overflowed its stack\n");
}

int run_program(int argc, char** argv, void (*entry)()) {
  set_process_arguments(argc, argv);
  set_thread_name("main");
  set_up_process();
  OverflowSetup overflow = prepare_overflow_report();
  int status = 0;
  try {
    entry();
  } catch (const InternalFailure& failure) {
    report_internal_failure(failure);
    status = kInternalFailureStatus;
  }
  exit_process(status);
}

}  // namespace quillmar::platform
