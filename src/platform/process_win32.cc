// The process's arguments and environment on Windows.
#include <windows.h>

#include <string>

#include "platform/command_line_win32.h"
#include "platform/platform.h"
#include "platform/wide_text_win32.h"
#include "unicode/unicode.h"

namespace quillmar::platform {
namespace {

// The path of the program's own file; empty when it cannot be had.
std::wstring module_path() {
  std::wstring buffer(MAX_PATH, L'\0');
  for (;;) {
    DWORD length = ::GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    if (length == 0) return {};
    if (length < buffer.size()) {
      buffer.resize(length);
      return buffer;
    }
    // The name was cut to fit; try again with room to spare, up to the longest path there is.
    if (buffer.size() >= 32768) return {};
    buffer.resize(buffer.size() * 2);
  }
}

// A value with an unpaired surrogate keeps its other characters and has each
// such unit replaced by U+FFFD: valid text still, and never a number or a known word.
std::string as_text(std::wstring_view units) {
  std::string bytes = to_wtf8(units);
  if (unicode::is_valid_utf8(bytes)) return bytes;
  std::wstring repaired(units);
  for (std::size_t i = 0; i < repaired.size(); ++i) {
    if (IS_HIGH_SURROGATE(repaired[i]) && i + 1 < repaired.size() &&
        IS_LOW_SURROGATE(repaired[i + 1])) {
      ++i;
    } else if (IS_HIGH_SURROGATE(repaired[i]) || IS_LOW_SURROGATE(repaired[i])) {
      repaired[i] = 0xFFFD;
    }
  }
  return to_wtf8(repaired);
}

}  // namespace

// The arguments come from the command line itself, not from the C runtime's copy.
void set_process_arguments(int, char**) {}

std::vector<std::string> process_arguments() {
  const std::wstring_view line = ::GetCommandLineW();
  if (line.empty()) return {to_wtf8(module_path())};
  std::vector<std::string> arguments;
  for (const std::wstring& word : split_command_line(line)) arguments.push_back(to_wtf8(word));
  return arguments;
}

std::optional<std::string> environment(std::string_view name) {
  std::optional<std::wstring> wide_name = to_wide(name);
  // No variable has such a name; Windows keeps its hidden per-drive entries under "=".
  if (!wide_name || wide_name->empty() ||
      wide_name->find_first_of(std::wstring_view(L"=\0", 2)) != std::wstring::npos) {
    return std::nullopt;
  }
  std::wstring value(256, L'\0');
  for (;;) {
    ::SetLastError(ERROR_SUCCESS);
    DWORD length = ::GetEnvironmentVariableW(wide_name->c_str(), value.data(),
                                             static_cast<DWORD>(value.size()));
    if (length == 0 && ::GetLastError() == ERROR_ENVVAR_NOT_FOUND) return std::nullopt;
    if (length < value.size()) {
      value.resize(length);
      return as_text(value);
    }
    value.resize(length);  // too small: `length` is the size needed, with the NUL
  }
}

}  // namespace quillmar::platform
