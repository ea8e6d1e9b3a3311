// Threads on Windows: a start with a given stack reservation, and the wait.
#include <windows.h>

#include <memory>
#include <string>

#include "platform/platform.h"
#include "platform/wide_text_win32.h"

namespace quillmar::platform {
namespace {

// The error's kind in the words of a portable error classification.
std::string_view error_kind(DWORD error) {
  switch (error) {
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
    case ERROR_COMMITMENT_LIMIT: return "OutOfMemory";
    case ERROR_INVALID_PARAMETER: return "InvalidInput";
    case ERROR_ACCESS_DENIED: return "PermissionDenied";
    case ERROR_INVALID_HANDLE: return "InvalidInput";
    case ERROR_MAX_THRDS_REACHED: return "WouldBlock";
    default: return "Uncategorized";
  }
}

// "<message> (os error <code>, kind <kind>)": the description after "failed to spawn thread: ".
std::string describe_start_error(DWORD error) {
  return system_message(error) + " (os error " + std::to_string(error) + ", kind " +
         std::string(error_kind(error)) + ")";
}

std::uint64_t highest_address() {
  SYSTEM_INFO info{};
  ::GetSystemInfo(&info);
  return reinterpret_cast<std::uintptr_t>(info.lpMaximumApplicationAddress);
}

DWORD WINAPI run_routine(void* argument) {
  std::unique_ptr<std::function<void()>> routine(static_cast<std::function<void()>*>(argument));
  (*routine)();
  return 0;
}

}  // namespace

StartedThread start_thread(std::uint64_t stack_size, std::function<void()> routine) {
  // No reservation beyond the whole address space can be made; refuse it here, since the
  // system may round such a size up past the top and wrap around to a small one.
  if (stack_size > highest_address()) {
    return {std::nullopt, describe_start_error(ERROR_NOT_ENOUGH_MEMORY)};
  }
  // The thread owns the routine once it runs; until then, and when the start fails, we do.
  auto owned = std::make_unique<std::function<void()>>(std::move(routine));
  // A reservation of address space only; 0 takes the size in the program's header.
  HANDLE thread = ::CreateThread(nullptr, static_cast<SIZE_T>(stack_size), run_routine,
                                 owned.get(), STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr);
  if (thread == nullptr) return {std::nullopt, describe_start_error(::GetLastError())};
  owned.release();
  return {reinterpret_cast<std::intptr_t>(thread), {}};
}

std::optional<std::string> join_thread(std::intptr_t handle) {
  HANDLE thread = reinterpret_cast<HANDLE>(handle);
  const DWORD waited = ::WaitForSingleObject(thread, INFINITE);
  const DWORD error = waited == WAIT_OBJECT_0 ? 0 : ::GetLastError();
  ::CloseHandle(thread);
  if (waited != WAIT_OBJECT_0) return error_description(error == 0 ? ERROR_INVALID_HANDLE : error);
  return std::nullopt;
}

}  // namespace quillmar::platform
