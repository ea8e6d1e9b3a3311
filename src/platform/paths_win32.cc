// Making a path absolute and long-path capable before any file function sees it.
#include "platform/paths_win32.h"

#include <windows.h>

#include "platform/wide_text_win32.h"

namespace quillmar::platform {
namespace {

constexpr std::wstring_view kVerbatimPrefix = L"\\\\?\\";
constexpr std::wstring_view kVerbatimUncPrefix = L"\\\\?\\UNC\\";
constexpr std::wstring_view kDevicePrefix = L"\\\\.\\";
constexpr std::wstring_view kSharePrefix = L"\\\\";

bool is_drive_letter(wchar_t unit) {
  return (unit >= L'A' && unit <= L'Z') || (unit >= L'a' && unit <= L'z');
}

bool is_drive_absolute(std::wstring_view path) {
  return path.size() >= 3 && is_drive_letter(path[0]) && path[1] == L':' && path[2] == L'\\';
}

// GetFullPathNameW against the current folder; nothing when it refuses the path.
std::optional<std::wstring> full_path(const std::wstring& path) {
  std::wstring buffer(MAX_PATH, L'\0');
  for (;;) {
    DWORD length = ::GetFullPathNameW(path.c_str(), static_cast<DWORD>(buffer.size()),
                                      buffer.data(), nullptr);
    if (length == 0) return std::nullopt;
    if (length < buffer.size()) {
      buffer.resize(length);
      return buffer;
    }
    buffer.resize(length);  // too small: `length` is the size needed, with the NUL
  }
}

}  // namespace

std::wstring long_path_form(std::wstring_view absolute) {
  if (absolute.starts_with(kVerbatimPrefix) || absolute.starts_with(kDevicePrefix)) {
    return std::wstring(absolute);
  }
  if (absolute.starts_with(kSharePrefix)) {
    return std::wstring(kVerbatimUncPrefix) + std::wstring(absolute.substr(kSharePrefix.size()));
  }
  if (is_drive_absolute(absolute)) return std::wstring(kVerbatimPrefix) + std::wstring(absolute);
  return std::wstring(absolute);
}

std::optional<std::wstring> windows_path(std::string_view path) {
  std::optional<std::wstring> wide = to_wide(path);
  if (!wide || wide->find(L'\0') != std::wstring::npos) return std::nullopt;
  // An empty path names nothing: the file functions then report it as not found.
  if (wide->empty()) return wide;
  std::optional<std::wstring> absolute = full_path(*wide);
  if (!absolute) return wide;
  return long_path_form(*absolute);
}

}  // namespace quillmar::platform
