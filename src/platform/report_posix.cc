// The stack trace of an internal-failure report, and the fail-fast end, on POSIX systems.
#include <execinfo.h>
#include <unistd.h>

#include <array>
#include <cstdlib>

#include "platform/os.h"
#include "platform/platform.h"
#include "platform/report.h"

namespace quillmar::platform {

void print_backtrace(std::string_view heading) {
  std::array<void*, 64> frames{};
  int count = ::backtrace(frames.data(), static_cast<int>(frames.size()));
  try_print(Stream::Error, heading);
  ::backtrace_symbols_fd(frames.data(), count, STDERR_FILENO);
}

void fail_fast() { std::abort(); }

}  // namespace quillmar::platform
