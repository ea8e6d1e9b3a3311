// Whole-file reads and writes, file creation and folder creation on Windows.
#include <windows.h>

#include <cstdint>
#include <string>
#include <utility>

#include "platform/nt_io_win32.h"
#include "platform/paths_win32.h"
#include "platform/platform.h"
#include "unicode/unicode.h"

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

// Opens `path` for writing, creating the file or emptying it. OPEN_ALWAYS and a
// truncation rather than CREATE_ALWAYS: the latter refuses hidden files and
// resets the attributes of the file it replaces.
CreatedFile open_for_writing(std::string_view path) {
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

// The file's size, as a hint for the capacity to reserve before reading.
std::size_t size_hint(HANDLE handle) {
  BY_HANDLE_FILE_INFORMATION info{};
  if (!::GetFileInformationByHandle(handle, &info)) return 0;
  const std::uint64_t size = (std::uint64_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow;
  return static_cast<std::size_t>(size);
}

}  // namespace

File& File::operator=(File&& other) noexcept {
  if (this != &other) {
    close();
    handle_ = other.handle_;
    other.handle_ = kNone;
  }
  return *this;
}

void File::close() {
  if (is_open()) ::CloseHandle(reinterpret_cast<HANDLE>(handle_));
  handle_ = kNone;
}

std::optional<std::string> read_file_utf8(std::string_view path) {
  std::optional<std::wstring> name = windows_path(path);
  if (!name) return std::nullopt;
  std::string bytes;
  {
    File file = file_of(::CreateFileW(name->c_str(), GENERIC_READ, kShareAll, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.is_open()) return std::nullopt;
    bytes.reserve(size_hint(handle_of(file)));
    if (read_to_end(handle_of(file), bytes) != 0) return std::nullopt;
  }  // closed before the content is judged
  if (!unicode::is_valid_utf8(bytes)) return std::nullopt;
  return bytes;
}

std::optional<FileFailure> write_file(std::string_view path, std::string_view bytes) {
  CreatedFile opened = open_for_writing(path);
  if (opened.failure) return opened.failure;
  if (DWORD error = write_whole(handle_of(opened.file), bytes); error != 0) {
    return failure_of(error);
  }
  return std::nullopt;
}

CreatedFile create_file(std::string_view path) { return open_for_writing(path); }

bool create_directory(std::string_view path) {
  std::optional<std::wstring> name = windows_path(path);
  return name && ::CreateDirectoryW(name->c_str(), nullptr) != 0;
}

}  // namespace quillmar::platform
