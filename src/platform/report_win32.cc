// The stack trace of an internal-failure report, and the fail-fast end, on Windows.
#include <windows.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/os.h"
#include "platform/platform.h"
#include "platform/report.h"

namespace quillmar::platform {
namespace {

// The status of a fail-fast end, and the code that asks for it as a fatal application exit.
constexpr UINT kFailFastStatus = 0xC0000409;
constexpr unsigned kFastFailFatalAppExit = 7;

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

}  // namespace

void print_backtrace(std::string_view heading) {
  std::array<void*, 62> frames{};
  const USHORT count = ::CaptureStackBackTrace(0, frames.size(), frames.data(), nullptr);
  std::string trace(heading);
  for (USHORT i = 0; i < count; ++i) trace += frame_line(i, frames[i]);
  try_print(Stream::Error, trace);
}

void fail_fast() {
  // The fail-fast interrupt ends the process without running any handler of its own.
  __asm__ __volatile__("int $0x29" : : "c"(kFastFailFatalAppExit) : "memory");
  ::TerminateProcess(::GetCurrentProcess(), kFailFastStatus);
  ::ExitProcess(kFailFastStatus);
}

}  // namespace quillmar::platform
