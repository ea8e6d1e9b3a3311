// The few system calls on which the OS-neutral files of this layer build; each system's
// files define them.
#pragma once

#include <string_view>

namespace quillmar::platform {

/// Writes to standard error without lock or allocation, as a fault handler may; drops a failure.
void write_error_raw(std::string_view text);

/// Prints `heading` and the calling thread's stack to standard error, as far as it can.
void print_backtrace(std::string_view heading);

}  // namespace quillmar::platform
