// Opening, reading, writing and closing files, and creating folders, on POSIX systems.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>

#include "platform/os.h"
#include "platform/platform.h"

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

// open(2), started again when a signal interrupts it; the descriptor, or -1 with errno set.
int open_retrying(const std::string& name, int flags, mode_t mode = 0) {
  int fd;
  do {
    fd = ::open(name.c_str(), flags, mode);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

}  // namespace

void close_handle(std::intptr_t handle) {
  // No retry on EINTR: on Linux the descriptor is gone either way.
  ::close(descriptor(handle));
}

File open_for_reading(std::string_view path) {
  std::optional<std::string> name = c_path(path);
  if (!name) return File();
  int fd = open_retrying(*name, O_RDONLY | O_CLOEXEC | O_NOCTTY);
  return fd < 0 ? File() : File(fd);
}

bool read_all(const File& file, std::string& bytes) {
  const int fd = descriptor(file.handle());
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

CreatedFile create_file(std::string_view path) {
  std::optional<std::string> name = c_path(path);
  if (!name) return {File(), FileFailure::Other};
  int fd = open_retrying(*name, kWriteFlags, kNewFileMode);
  if (fd < 0) return {File(), failure_of(errno)};
  return {File(fd), std::nullopt};
}

std::optional<FileFailure> write_all(const File& file, std::string_view bytes) {
  const int fd = descriptor(file.handle());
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

bool create_directory(std::string_view path) {
  std::optional<std::string> name = c_path(path);
  return name && ::mkdir(name->c_str(), 0777) == 0;
}

}  // namespace quillmar::platform
