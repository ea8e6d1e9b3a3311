// Whole-file reads and writes, file creation and folder creation on POSIX systems.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>

#include "platform/platform.h"
#include "unicode/unicode.h"

namespace quillmar::platform {
namespace {

// Read and write in pieces of this size; the kernel caps single transfers anyway.
constexpr std::size_t kChunk = 1 << 20;

// Files we write: write access, created or emptied, never a folder; 0666 before the umask.
constexpr int kWriteFlags = O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY;
constexpr mode_t kNewFileMode = 0666;

// A path as the system calls take it; none when it holds a NUL byte, which no
// file name can, so that the call never silently names a shorter path.
std::optional<std::string> c_path(std::string_view path) {
  if (path.find('\0') != std::string_view::npos) return std::nullopt;
  return std::string(path);
}

FileFailure failure_of(int error) {
  return error == ENOENT || error == ENOTDIR ? FileFailure::NotFound : FileFailure::Other;
}

int descriptor(std::intptr_t handle) { return static_cast<int>(handle); }

// Opens `path` for writing; the open file, or the kind of failure.
CreatedFile open_for_writing(std::string_view path) {
  std::optional<std::string> name = c_path(path);
  if (!name) return {File(), FileFailure::Other};
  int fd;
  do {
    fd = ::open(name->c_str(), kWriteFlags, kNewFileMode);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return {File(), failure_of(errno)};
  return {File(fd), std::nullopt};
}

// Reads to the end of the data; false on any failure.
bool read_all(int fd, std::string& bytes) {
  struct stat info {};
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
    bytes.reserve(static_cast<std::size_t>(info.st_size));
  }
  std::string chunk(kChunk, '\0');
  for (;;) {
    ssize_t got = ::read(fd, chunk.data(), chunk.size());
    if (got > 0) {
      bytes.append(chunk.data(), static_cast<std::size_t>(got));
    } else if (got == 0 || errno == EPIPE) {
      return true;  // a broken pipe ends the data like an end of file
    } else if (errno != EINTR) {
      return false;
    }
  }
}

// Writes every byte; the kind of failure, or nothing.
std::optional<FileFailure> write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t put = ::write(fd, bytes.data(), std::min(bytes.size(), kChunk));
    if (put > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(put));
    } else if (put == 0) {
      return FileFailure::Other;  // a write that takes nothing would loop for ever
    } else if (errno != EINTR) {
      return failure_of(errno);
    }
  }
  return std::nullopt;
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
  // No retry on EINTR: on Linux the descriptor is gone either way.
  if (is_open()) ::close(descriptor(handle_));
  handle_ = kNone;
}

std::optional<std::string> read_file_utf8(std::string_view path) {
  std::optional<std::string> name = c_path(path);
  if (!name) return std::nullopt;
  std::string bytes;
  {
    int fd;
    do {
      fd = ::open(name->c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return std::nullopt;
    File file(fd);
    if (!read_all(fd, bytes)) return std::nullopt;
  }  // closed before the content is judged
  if (!unicode::is_valid_utf8(bytes)) return std::nullopt;
  return bytes;
}

std::optional<FileFailure> write_file(std::string_view path, std::string_view bytes) {
  CreatedFile opened = open_for_writing(path);
  if (opened.failure) return opened.failure;
  return write_all(descriptor(opened.file.handle()), bytes);
}

CreatedFile create_file(std::string_view path) { return open_for_writing(path); }

bool create_directory(std::string_view path) {
  std::optional<std::string> name = c_path(path);
  return name && ::mkdir(name->c_str(), 0777) == 0;
}

}  // namespace quillmar::platform
