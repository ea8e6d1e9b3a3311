// Threads on POSIX systems: a start with a given stack reservation, and the wait.
#include <limits.h>
#include <pthread.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <string>

#include "platform/os.h"
#include "platform/platform.h"

namespace quillmar::platform {
namespace {

// The error's kind in the words of a portable error classification.
std::string_view error_kind(int error) {
  switch (error) {
    case EAGAIN: return "WouldBlock";
    case ENOMEM: return "OutOfMemory";
    case EINVAL: return "InvalidInput";
    case EPERM: return "PermissionDenied";
    case ESRCH: return "NotFound";
    case EDEADLK: return "Deadlock";
    default: return "Uncategorized";
  }
}

// "<message> (os error <code>, kind <kind>)": the description after "failed to spawn thread: ".
std::string describe_start_error(int error) {
  return std::string(std::strerror(error)) + " (os error " + std::to_string(error) + ", kind " +
         std::string(error_kind(error)) + ")";
}

// Sets the reservation; the system may ask for at least PTHREAD_STACK_MIN or for whole
// pages, so a size it refuses is raised to its granularity before it counts as refused.
int set_stack_size(pthread_attr_t& attributes, std::uint64_t stack_size) {
  if (stack_size == 0) return 0;  // the platform's default
  const auto minimum = static_cast<std::uint64_t>(PTHREAD_STACK_MIN);
  std::uint64_t size = stack_size < minimum ? minimum : stack_size;
  if (size > SIZE_MAX) return EINVAL;
  int error = ::pthread_attr_setstacksize(&attributes, static_cast<std::size_t>(size));
  if (error != EINVAL) return error;
  const auto page = static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
  if (size > SIZE_MAX - (page - 1)) return EINVAL;
  size = (size + page - 1) / page * page;
  return ::pthread_attr_setstacksize(&attributes, static_cast<std::size_t>(size));
}

extern "C" void* run_routine(void* argument) {
  std::unique_ptr<std::function<void()>> routine(static_cast<std::function<void()>*>(argument));
  (*routine)();
  return nullptr;
}

struct ThreadAttributes {
  pthread_attr_t attributes;
  int error = ::pthread_attr_init(&attributes);
  ThreadAttributes() = default;
  ThreadAttributes(const ThreadAttributes&) = delete;
  ThreadAttributes& operator=(const ThreadAttributes&) = delete;
  ~ThreadAttributes() {
    if (error == 0) ::pthread_attr_destroy(&attributes);
  }
};

}  // namespace

StartedThread start_thread(std::uint64_t stack_size, std::function<void()> routine) {
  ThreadAttributes attributes;
  int error = attributes.error;
  if (error == 0) error = set_stack_size(attributes.attributes, stack_size);
  // The thread owns the routine once it runs; until then, and when the start fails, we do.
  auto owned = std::make_unique<std::function<void()>>(std::move(routine));
  pthread_t thread{};
  if (error == 0) {
    error = ::pthread_create(&thread, &attributes.attributes, run_routine, owned.get());
  }
  if (error != 0) return {std::nullopt, describe_start_error(error)};
  owned.release();
  return {static_cast<std::intptr_t>(thread), {}};
}

std::optional<std::string> join_thread(std::intptr_t handle) {
  int error = ::pthread_join(static_cast<pthread_t>(handle), nullptr);
  // "<message> (os error <code>)": the description after "failed to join on thread: ".
  if (error != 0) return describe_os_error(static_cast<OsError>(error));
  return std::nullopt;
}

}  // namespace quillmar::platform
