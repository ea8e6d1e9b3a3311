// The report of an internal failure on standard error, and the thread names it uses.
#pragma once

#include <string_view>

#include "base/failure.h"

namespace quillmar::platform {

/// Names the calling thread in its internal-failure reports (an unnamed thread is "<unnamed>").
void set_thread_name(std::string_view name);

/// The calling thread's name as its reports show it.
std::string_view thread_name();

/// Prints the report of `failure` for the calling thread; never raises.
void report_internal_failure(const InternalFailure& failure);

/// Ends the process at once with the platform's fail-fast status.
[[noreturn]] void fail_fast();

/// The source path as the report shows it: relative to the source root when it lies inside.
std::string_view source_relative_path(std::string_view path);

}  // namespace quillmar::platform
