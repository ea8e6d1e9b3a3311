// Opening, reading, writing and closing files, and creating folders, on Windows.
#include <windows.h>

#include <cstdint>
#include <string>
#include <utility>

#include "platform/nt_io_win32.h"
#include "platform/os.h"
#include "platform/paths_win32.h"
#include "platform/platform.h"

namespace quillmar::platform {
namespace {

// Other openers may read, write and delete the file while we hold it.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

HANDLE handle_of(const File& file) { return reinterpret_cast<HANDLE>(file.handle()); }

File file_of(HANDLE handle) {
  return handle == INVALID_HANDLE_VALUE ? File() : File(reinterpret_cast<std::intptr_t>(handle));
}

FileFailure failure_of(DWORD error) {
  return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? FileFailure::NotFound
                                                                         : FileFailure::Other;
}

// The file's size, as a hint for the capacity to reserve before reading.
std::size_t size_hint(HANDLE handle) {
  BY_HANDLE_FILE_INFORMATION info{};
  if (!::GetFileInformationByHandle(handle, &info)) return 0;
  const std::uint64_t size = (std::uint64_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow;
  return static_cast<std::size_t>(size);
}

}  // namespace

void close_handle(std::intptr_t handle) { ::CloseHandle(reinterpret_cast<HANDLE>(handle)); }

File open_for_reading(std::string_view path) {
  std::optional<std::wstring> name = windows_path(path);
  if (!name) return File();
  return file_of(::CreateFileW(name->c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, nullptr));
}

bool read_all(const File& file, std::string& bytes) {
  bytes.reserve(size_hint(handle_of(file)));
  return read_to_end(handle_of(file), bytes) == 0;
}

// OPEN_ALWAYS and a truncation rather than CREATE_ALWAYS: the latter refuses hidden
// files and resets the attributes of the file it replaces.
CreatedFile create_file(std::string_view path) {
  std::optional<std::wstring> name = windows_path(path);
  if (!name) return {File(), FileFailure::Other};
  File file = file_of(::CreateFileW(name->c_str(), GENERIC_WRITE, kShareAll, nullptr, OPEN_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.is_open()) return {File(), failure_of(::GetLastError())};
  // A device or pipe (NUL, \\.\pipe\...) has no content to empty.
  if (::GetFileType(handle_of(file)) == FILE_TYPE_DISK && !::SetEndOfFile(handle_of(file))) {
    return {File(), failure_of(::GetLastError())};
  }
  return {std::move(file), std::nullopt};
}

std::optional<FileFailure> write_all(const File& file, std::string_view bytes) {
  if (DWORD error = write_whole(handle_of(file), bytes); error != 0) return failure_of(error);
  return std::nullopt;
}

bool create_directory(std::string_view path) {
  std::optional<std::wstring> name = windows_path(path);
  return name && ::CreateDirectoryW(name->c_str(), nullptr) != 0;
}

}  // namespace quillmar::platform
