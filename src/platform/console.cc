// The console streams: standard output's line buffer, the lock that keeps each message
// whole, and the process end that flushes.
#include <mutex>
#include <string>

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

// Writes out what is pending; the buffer is emptied even on failure, so that a
// stream that failed once does not make every later flush fail with old bytes.
OsError flush_pending_locked() {
  std::string& pending = pending_output();
  OsError error = write_stream(Stream::Output, pending);
  pending.clear();
  return error;
}

// Line buffering: everything up to the message's last line feed goes out now,
// the rest waits for a later line feed or for the flush at the process end.
OsError print_output_locked(std::string_view message) {
  std::string& pending = pending_output();
  std::size_t last_line_end = message.rfind('\n');
  if (last_line_end == std::string_view::npos) {
    pending.append(message);
    return 0;
  }
  // The pending part and the message's complete lines go out in one write, so that a
  // console converts no character cut between two writes.
  pending.append(message.substr(0, last_line_end + 1));
  OsError error = flush_pending_locked();
  pending.assign(message.substr(last_line_end + 1));
  return error;
}

// 0 when the whole message reached the stream, else the system's error code.
OsError print_whole(Stream stream, std::string_view message) {
  std::lock_guard lock(console_mutex());
  switch (stream) {
    case Stream::Output: return print_output_locked(message);
    case Stream::Error: return write_stream(Stream::Error, message);
  }
  return 0;
}

std::string print_failure_text(Stream stream, OsError error) {
  std::string text = stream == Stream::Output ? "failed printing to stdout: "
                                              : "failed printing to stderr: ";
  return text + describe_os_error(error);
}

}  // namespace

void print(Stream stream, std::string_view message) {
  if (OsError error = print_whole(stream, message); error != 0) {
    raise_print_failure(print_failure_text(stream, error));
  }
}

bool try_print(Stream stream, std::string_view message) {
  return print_whole(stream, message) == 0;
}

bool flush_output() {
  std::lock_guard lock(console_mutex());
  return flush_pending_locked() == 0;
}

void exit_process(int status) {
  // A thread in the middle of a print keeps the lock; then nothing is flushed,
  // rather than waiting for it or cutting into its message.
  std::unique_lock lock(console_mutex(), std::try_to_lock);
  if (lock.owns_lock()) flush_pending_locked();
  end_process(status);
}

}  // namespace quillmar::platform
