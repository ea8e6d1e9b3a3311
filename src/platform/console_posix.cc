// The console streams on POSIX systems: the writes to the descriptors, the terminal test,
// and the process end.
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

#include "base/failure.h"
#include "platform/os.h"
#include "platform/platform.h"

namespace quillmar::platform {
namespace {

int descriptor_of(Stream stream) {
  switch (stream) {
    case Stream::Output: return STDOUT_FILENO;
    case Stream::Error: return STDERR_FILENO;
  }
  return STDERR_FILENO;
}

}  // namespace

OsError write_stream(Stream stream, std::string_view bytes) {
  const int fd = descriptor_of(stream);
  while (!bytes.empty()) {
    ssize_t put = ::write(fd, bytes.data(), bytes.size());
    if (put > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(put));
    } else if (put == 0) {
      return EIO;
    } else if (errno != EINTR) {
      return static_cast<OsError>(errno);
    }
  }
  return 0;
}

std::string describe_os_error(OsError error) {
  return std::string(std::strerror(static_cast<int>(error))) + " (os error " +
         std::to_string(error) + ")";
}

// Raised here, so that the report names this file as the place of the failure.
void raise_print_failure(std::string message) { internal_failure(std::move(message)); }

bool is_terminal(Stream stream) { return ::isatty(descriptor_of(stream)) == 1; }

// _exit: other threads may still run, so no static destructors or atexit work.
void end_process(int status) { ::_exit(status); }

void exit_process_now(int status) { ::_exit(status); }

void write_error_raw(std::string_view text) {
  // Only async-signal-safe calls here.
  while (!text.empty()) {
    ssize_t put = ::write(STDERR_FILENO, text.data(), text.size());
    if (put <= 0) return;
    text.remove_prefix(static_cast<std::size_t>(put));
  }
}

}  // namespace quillmar::platform
