// The process's arguments and environment on POSIX systems.
#include <cstdlib>
#include <string>

#include "platform/platform.h"
#include "unicode/unicode.h"

namespace quillmar::platform {
namespace {

// Recorded once by the start-up code before any other thread exists; read-only after.
std::vector<std::string>& recorded_arguments() {
  static std::vector<std::string> arguments;
  return arguments;
}

// A value that is not UTF-8 keeps its ASCII bytes and has every other byte
// replaced by U+FFFD: valid text still, and never a number or a known word.
std::string as_text(std::string_view bytes) {
  if (unicode::is_valid_utf8(bytes)) return std::string(bytes);
  std::string text;
  for (char byte : bytes) {
    if (static_cast<unsigned char>(byte) < 0x80) {
      text += byte;
    } else {
      text += "\xEF\xBF\xBD";
    }
  }
  return text;
}

}  // namespace

void set_process_arguments(int argc, char** argv) {
  std::vector<std::string>& arguments = recorded_arguments();
  arguments.clear();
  for (int i = 0; i < argc && argv[i] != nullptr; ++i) arguments.emplace_back(argv[i]);
}

std::vector<std::string> process_arguments() { return recorded_arguments(); }

std::optional<std::string> environment(std::string_view name) {
  // getenv cannot look up such a name; no variable is called that.
  if (name.empty() || name.find_first_of(std::string_view("=\0", 2)) != std::string_view::npos) {
    return std::nullopt;
  }
  const char* value = std::getenv(std::string(name).c_str());
  if (value == nullptr) return std::nullopt;
  return as_text(value);
}

}  // namespace quillmar::platform
