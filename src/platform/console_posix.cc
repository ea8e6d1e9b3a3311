// The console streams on POSIX systems, and the process end that flushes them.
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <string>

#include "platform/failure.h"
#include "platform/os.h"
#include "platform/platform.h"

namespace quillmar::platform {
namespace {

// One lock for both streams: a message is written whole while it is held, and
// the process end flushes standard output only when no thread is printing.
std::mutex& console_mutex() {
  static std::mutex mutex;
  return mutex;
}

// Standard output's bytes that wait for their line to end. Guarded by console_mutex().
std::string& pending_output() {
  static std::string pending;
  return pending;
}

int descriptor_of(Stream stream) {
  switch (stream) {
    case Stream::Output: return STDOUT_FILENO;
    case Stream::Error: return STDERR_FILENO;
  }
  return STDERR_FILENO;
}

// Writes every byte to `fd`; 0 on success, else the error number.
int write_whole(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t put = ::write(fd, bytes.data(), bytes.size());
    if (put > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(put));
    } else if (put == 0) {
      return EIO;
    } else if (errno != EINTR) {
      return errno;
    }
  }
  return 0;
}

// Writes out what is pending; the buffer is emptied even on failure, so that a
// stream that failed once does not make every later flush fail with old bytes.
int flush_pending_locked() {
  std::string& pending = pending_output();
  int error = write_whole(STDOUT_FILENO, pending);
  pending.clear();
  return error;
}

// Line buffering: everything up to the message's last line feed goes out now,
// the rest waits for a later line feed or for the flush at the process end.
int print_output_locked(std::string_view message) {
  std::string& pending = pending_output();
  std::size_t last_line_end = message.rfind('\n');
  if (last_line_end == std::string_view::npos) {
    pending.append(message);
    return 0;
  }
  int error = flush_pending_locked();
  if (error == 0) error = write_whole(STDOUT_FILENO, message.substr(0, last_line_end + 1));
  pending.assign(message.substr(last_line_end + 1));
  return error;
}

// 0 when the whole message reached the stream, else the error number.
int print_whole(Stream stream, std::string_view message) {
  std::lock_guard lock(console_mutex());
  switch (stream) {
    case Stream::Output: return print_output_locked(message);
    case Stream::Error: return write_whole(STDERR_FILENO, message);
  }
  return 0;
}

std::string print_failure_text(Stream stream, int error) {
  std::string text = stream == Stream::Output ? "failed printing to stdout: "
                                              : "failed printing to stderr: ";
  text += std::strerror(error);
  text += " (os error " + std::to_string(error) + ")";
  return text;
}

}  // namespace

void print(Stream stream, std::string_view message) {
  if (int error = print_whole(stream, message); error != 0) {
    internal_failure(print_failure_text(stream, error));
  }
}

bool try_print(Stream stream, std::string_view message) {
  return print_whole(stream, message) == 0;
}

bool flush_output() {
  std::lock_guard lock(console_mutex());
  return flush_pending_locked() == 0;
}

bool is_terminal(Stream stream) { return ::isatty(descriptor_of(stream)) == 1; }

void exit_process(int status) {
  // A thread in the middle of a print keeps the lock; then nothing is flushed,
  // rather than waiting for it or cutting into its message.
  std::unique_lock lock(console_mutex(), std::try_to_lock);
  if (lock.owns_lock()) flush_pending_locked();
  // _exit: other threads may still run, so no static destructors or atexit work.
  ::_exit(status);
}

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
