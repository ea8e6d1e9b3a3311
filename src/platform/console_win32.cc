// The console streams on Windows: the writes to the handles (converted for a console), the
// terminal test, and the process end.
#include <windows.h>

#include <algorithm>
#include <string>
#include <utility>

#include "base/failure.h"
#include "platform/nt_io_win32.h"
#include "platform/os.h"
#include "platform/platform.h"
#include "platform/wide_text_win32.h"

namespace quillmar::platform {
namespace {

// The most UTF-16 units handed to one WriteConsoleW call.
constexpr std::size_t kConsoleUnits = 4096;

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

// Converted for a console, unchanged when redirected.
OsError write_stream(Stream stream, std::string_view bytes) {
  if (bytes.empty()) return 0;
  HANDLE handle = handle_of(stream);
  return is_console(handle) ? write_console(handle, bytes) : write_whole(handle, bytes);
}

std::string describe_os_error(OsError error) { return error_description(error); }

// Raised here, so that the report names this file as the place of the failure.
void raise_print_failure(std::string message) { internal_failure(std::move(message)); }

bool is_terminal(Stream stream) {
  HANDLE handle = handle_of(stream);
  if (is_console(handle)) return true;
  // A mintty window is a pipe, not a console; it counts only when no stream is a console.
  return !any_standard_stream_is_console() && is_pty_pipe(handle);
}

void end_process(int status) { ::ExitProcess(static_cast<UINT>(status)); }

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
