// The internal-failure report: the thread's name, the text, the place, and the hint or the
// stack trace that each system prints its own way.
#include "platform/report.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <optional>
#include <string>

#include "platform/os.h"
#include "platform/platform.h"

namespace quillmar::platform {
namespace {

constexpr std::string_view kUnnamed = "<unnamed>";
constexpr std::string_view kBacktraceSetting = "QUILLMAR_BACKTRACE";
constexpr std::string_view kBacktraceNote =
    R"(note: run with `QUILLMAR_BACKTRACE=1` environment variable to display a backtrace
)";
constexpr std::string_view kBacktraceHeading = "stack backtrace:\n";

// This file's own path as the compiler saw it, and its place under the source root.
constexpr std::string_view kThisFile = __FILE__;
constexpr std::string_view kThisFileUnderRoot = "src/platform/report.cc";

// A fixed buffer rather than a std::string: the stack-overflow handler reads it too.
struct ThreadName {
  std::array<char, 64> text{};
  std::size_t size = 0;
};

ThreadName& this_thread_name() {
  thread_local ThreadName name;
  return name;
}

std::string_view source_root() {
  if (!kThisFile.ends_with(kThisFileUnderRoot)) return {};
  return kThisFile.substr(0, kThisFile.size() - kThisFileUnderRoot.size());
}

bool wants_backtrace() {
  std::optional<std::string> setting = environment(kBacktraceSetting);
  return setting && !setting->empty() && *setting != "0";
}

}  // namespace

void set_thread_name(std::string_view name) {
  ThreadName& stored = this_thread_name();
  stored.size = std::min(name.size(), stored.text.size());
  std::copy_n(name.data(), stored.size, stored.text.data());
}

std::string_view thread_name() {
  const ThreadName& stored = this_thread_name();
  if (stored.size == 0) return kUnnamed;
  return {stored.text.data(), stored.size};
}

std::string_view source_relative_path(std::string_view path) {
  std::string_view root = source_root();
  if (!root.empty() && path.starts_with(root)) path.remove_prefix(root.size());
  return path;
}

void report_internal_failure(const InternalFailure& failure) {
  // Only the first report of the process carries the hint.
  static std::atomic<bool> reported_before{false};
  // One line: the thread, the text, then the place in the source.
  std::string report = "thread '";
  report += thread_name();
  report += "' panicked at '";
  report += failure.message;
  report += "', ";
  report += source_relative_path(failure.where.file_name());
  report += ':' + std::to_string(failure.where.line()) + ':' +
            std::to_string(failure.where.column()) + '\n';
  try_print(Stream::Error, report);
  if (wants_backtrace()) {
    print_backtrace(kBacktraceHeading);
  } else if (!reported_before.exchange(true)) {
    try_print(Stream::Error, kBacktraceNote);
  }
}

}  // namespace quillmar::platform
