// Internal failures: a broken invariant unwinds to the thread's top, which reports it.
#pragma once

#include <source_location>
#include <string>

namespace quillmar {

/// What unwinds from an internal failure: its text and the place that raised it.
struct InternalFailure {
  std::string message;
  std::source_location where;
};

/// Raises an internal failure; the thread's top reports it and ends with status 101.
[[noreturn]] void internal_failure(std::string message,
                                   std::source_location where = std::source_location::current());

}  // namespace quillmar
