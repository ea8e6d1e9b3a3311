// The console streams on Windows, and the process end that flushes them.
#include <windows.h>

#include <algorithm>
#include <mutex>
#include <string>

#include "platform/failure.h"
#include "platform/nt_io_win32.h"
#include "platform/os.h"
#include "platform/platform.h"
#include "platform/wide_text_win32.h"

namespace quillmar::platform {
namespace {

// The most UTF-16 units handed to one WriteConsoleW call.
constexpr std::size_t kConsoleUnits = 4096;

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

HANDLE handle_of(Stream stream) {
  switch (stream) {
    case Stream::Output: return ::GetStdHandle(STD_OUTPUT_HANDLE);
    case Stream::Error: return ::GetStdHandle(STD_ERROR_HANDLE);
  }
  return ::GetStdHandle(STD_ERROR_HANDLE);
}

bool is_console(HANDLE handle) {
  DWORD mode = 0;
  return ::GetConsoleMode(handle, &mode) != 0;
}

// A console takes UTF-16: the text is converted whole, so no UTF-8 sequence is
// cut, and handed over in pieces that never end between the two halves of a pair.
DWORD write_console(HANDLE handle, std::string_view bytes) {
  const std::wstring units = to_wide_lossy(bytes);
  std::wstring_view rest = units;
  while (!rest.empty()) {
    const std::size_t piece = piece_length(rest, kConsoleUnits);
    DWORD written = 0;
    if (!::WriteConsoleW(handle, rest.data(), static_cast<DWORD>(piece), &written, nullptr)) {
      return ::GetLastError();
    }
    if (written == 0) return ERROR_WRITE_FAULT;
    rest.remove_prefix(std::min<std::size_t>(written, rest.size()));
  }
  return 0;
}

// Every byte to the stream: converted for a console, unchanged when redirected.
DWORD write_stream(Stream stream, std::string_view bytes) {
  if (bytes.empty()) return 0;
  HANDLE handle = handle_of(stream);
  return is_console(handle) ? write_console(handle, bytes) : write_whole(handle, bytes);
}

// Writes out what is pending; the buffer is emptied even on failure, so that a
// stream that failed once does not make every later flush fail with old bytes.
DWORD flush_pending_locked() {
  std::string& pending = pending_output();
  DWORD error = write_stream(Stream::Output, pending);
  pending.clear();
  return error;
}

// Line buffering: everything up to the message's last line feed goes out now,
// the rest waits for a later line feed or for the flush at the process end.
DWORD print_output_locked(std::string_view message) {
  std::string& pending = pending_output();
  std::size_t last_line_end = message.rfind('\n');
  if (last_line_end == std::string_view::npos) {
    pending.append(message);
    return 0;
  }
  // The pending part and the message's complete lines go out in one write.
  pending.append(message.substr(0, last_line_end + 1));
  DWORD error = flush_pending_locked();
  pending.assign(message.substr(last_line_end + 1));
  return error;
}

// 0 when the whole message reached the stream, else the Win32 error code.
DWORD print_whole(Stream stream, std::string_view message) {
  std::lock_guard lock(console_mutex());
  switch (stream) {
    case Stream::Output: return print_output_locked(message);
    case Stream::Error: return write_stream(Stream::Error, message);
  }
  return 0;
}

std::string print_failure_text(Stream stream, DWORD error) {
  std::string text = stream == Stream::Output ? "failed printing to stdout: "
                                              : "failed printing to stderr: ";
  return text + error_description(error);
}

// The pipe name of a mintty-style terminal: "\msys-<id>-pty<n>-to-master" and the like.
bool is_pty_pipe_name(std::wstring_view name) {
  const bool shell = name.find(L"msys-") != std::wstring_view::npos ||
                     name.find(L"cygwin-") != std::wstring_view::npos;
  return shell && name.find(L"-pty") != std::wstring_view::npos;
}

bool is_pty_pipe(HANDLE handle) {
  if (::GetFileType(handle) != FILE_TYPE_PIPE) return false;
  // FILE_NAME_INFO is a length followed by that many bytes of name.
  struct {
    FILE_NAME_INFO info;
    wchar_t rest[MAX_PATH];
  } name{};
  if (!::GetFileInformationByHandleEx(handle, FileNameInfo, &name, sizeof name)) return false;
  return is_pty_pipe_name({name.info.FileName, name.info.FileNameLength / sizeof(wchar_t)});
}

bool any_standard_stream_is_console() {
  for (DWORD which : {STD_INPUT_HANDLE, STD_OUTPUT_HANDLE, STD_ERROR_HANDLE}) {
    if (is_console(::GetStdHandle(which))) return true;
  }
  return false;
}

}  // namespace

void print(Stream stream, std::string_view message) {
  if (DWORD error = print_whole(stream, message); error != 0) {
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

bool is_terminal(Stream stream) {
  HANDLE handle = handle_of(stream);
  if (is_console(handle)) return true;
  // A mintty window is a pipe, not a console; it counts only when no stream is a console.
  return !any_standard_stream_is_console() && is_pty_pipe(handle);
}

void exit_process(int status) {
  // A thread in the middle of a print keeps the lock; then nothing is flushed,
  // rather than waiting for it or cutting into its message.
  std::unique_lock lock(console_mutex(), std::try_to_lock);
  if (lock.owns_lock()) flush_pending_locked();
  ::ExitProcess(static_cast<UINT>(status));
}

void exit_process_now(int status) {
  ::TerminateProcess(::GetCurrentProcess(), static_cast<UINT>(status));
  // Not reached: TerminateProcess of the calling process does not return.
  ::ExitProcess(static_cast<UINT>(status));
}

void write_error_raw(std::string_view text) {
  // One plain WriteFile: the caller may have only its guaranteed stack left.
  DWORD written = 0;
  ::WriteFile(::GetStdHandle(STD_ERROR_HANDLE), text.data(), static_cast<DWORD>(text.size()),
              &written, nullptr);
}

}  // namespace quillmar::platform
