// Whole-file reads and writes over the open, read, write and close of each system, and the
// open file's ownership.
#include <string>

#include "platform/os.h"
#include "platform/platform.h"
#include "unicode/unicode.h"

namespace quillmar::platform {

File& File::operator=(File&& other) noexcept {
  if (this != &other) {
    close();
    handle_ = other.handle_;
    other.handle_ = kNone;
  }
  return *this;
}

void File::close() {
  if (is_open()) close_handle(handle_);
  handle_ = kNone;
}

std::optional<std::string> read_file_utf8(std::string_view path) {
  std::string bytes;
  {
    File file = open_for_reading(path);
    if (!file.is_open()) return std::nullopt;
    if (!read_all(file, bytes)) return std::nullopt;
  }  // closed before the content is judged
  if (!unicode::is_valid_utf8(bytes)) return std::nullopt;
  return bytes;
}

std::optional<FileFailure> write_to(const File& file, std::string_view bytes) {
  return write_all(file, bytes);
}

std::optional<FileFailure> write_file(std::string_view path, std::string_view bytes) {
  CreatedFile opened = create_file(path);
  if (opened.failure) return opened.failure;
  return write_all(opened.file, bytes);
}

}  // namespace quillmar::platform
