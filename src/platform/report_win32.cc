// The internal-failure report on Windows: the thread's name, the place, the text, and the
// hint or the stack trace; and the fail-fast end.
#include <windows.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <string>

#include "platform/platform.h"
#include "platform/report.h"

namespace quillmar::platform {
namespace {

constexpr std::string_view kUnnamed = "<unnamed>";
constexpr std::string_view kBacktraceSetting = "QUILLMAR_BACKTRACE";
constexpr std::string_view kBacktraceNote =
    R"(note: run with `QUILLMAR_BACKTRACE=1` environment variable to display a backtrace
)";
constexpr std::string_view kBacktraceHeading = "stack backtrace:\n";

// The status of a fail-fast end, and the code that asks for it as a fatal application exit.
constexpr UINT kFailFastStatus = 0xC0000409;
constexpr unsigned kFastFailFatalAppExit = 7;

// This file's own path as the compiler saw it, and its place under the source root.
constexpr std::string_view kThisFile = __FILE__;
constexpr std::string_view kThisFileUnderRoot = "src/platform/report_win32.cc";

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

// Each frame as its module's base name and the offset into it, which a map file resolves.
std::string frame_line(std::size_t index, void* address) {
  char line[160];
  HMODULE module = nullptr;
  char module_name[MAX_PATH] = "?";
  if (::GetModuleHandleExA(
          GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
          static_cast<LPCSTR>(address), &module)) {
    ::GetModuleFileNameA(module, module_name, sizeof module_name);
  }
  std::string_view name = module_name;
  if (std::size_t slash = name.find_last_of("\\/"); slash != std::string_view::npos) {
    name.remove_prefix(slash + 1);
  }
  const auto offset = reinterpret_cast<std::uintptr_t>(address) -
                      reinterpret_cast<std::uintptr_t>(module);
  std::snprintf(line, sizeof line, "%4zu: %.*s+0x%llx\n", index, static_cast<int>(name.size()),
                name.data(), static_cast<unsigned long long>(offset));
  return line;
}

void print_backtrace() {
  std::array<void*, 62> frames{};
  const USHORT count = ::CaptureStackBackTrace(0, frames.size(), frames.data(), nullptr);
  std::string trace(kBacktraceHeading);
  for (USHORT i = 0; i < count; ++i) trace += frame_line(i, frames[i]);
  try_print(Stream::Error, trace);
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

void fail_fast() {
  // The fail-fast interrupt ends the process without running any handler of its own.
  __asm__ __volatile__("int $0x29" : : "c"(kFastFailFatalAppExit) : "memory");
  ::TerminateProcess(::GetCurrentProcess(), kFailFastStatus);
  ::ExitProcess(kFailFastStatus);
}

std::string_view source_relative_path(std::string_view path) {
  std::string_view root = source_root();
  if (!root.empty() && path.starts_with(root)) path.remove_prefix(root.size());
  return path;
}

void report_internal_failure(const InternalFailure& failure) {
  // Only the first report of the process carries the hint.
  static std::atomic<bool> reported_before{false};
  std::string report = "thread '";
  report += thread_name();
  report += "' panicked at ";
  report += source_relative_path(failure.where.file_name());
  report += ':' + std::to_string(failure.where.line()) + ':' +
            std::to_string(failure.where.column()) + ":\n";
  report += failure.message;
  report += '\n';
  try_print(Stream::Error, report);
  if (wants_backtrace()) {
    print_backtrace();
  } else if (!reported_before.exchange(true)) {
    try_print(Stream::Error, kBacktraceNote);
  }
}

}  // namespace quillmar::platform
