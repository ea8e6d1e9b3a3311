// Running the built program as a user would, and the scratch folders that such runs work in.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillmar::testing {

/// Where one standard stream of the child goes.
enum class StreamMode {
  Capture,  ///< a pipe read whole into the run's result (stdout/stderr only)
  Closed,   ///< the descriptor is closed before the program starts
  File,     ///< the file at `path`, opened for writing (or reading, for stdin)
};

/// One stream's setup; `path` counts only for StreamMode::File.
struct StreamSetup {
  StreamMode mode = StreamMode::Capture;
  std::string path;
};

/// Everything about one start of a program.
struct RunOptions {
  std::string program = QUILLMAR_BINARY;      ///< the file to execute
  std::optional<std::string> argv0;           ///< argv[0]; the program's path when unset
  std::vector<std::string> arguments;         ///< argv[1] onwards
  std::vector<std::string> environment;       ///< the whole environment, "NAME=value" each
  std::string working_directory;              ///< empty: the test's own current folder
  StreamSetup input{StreamMode::File, "/dev/null"};  ///< standard input
  StreamSetup output;                         ///< standard output
  StreamSetup error;                          ///< standard error
  std::optional<std::uint64_t> address_space_limit;  ///< RLIMIT_AS in bytes for the child
  std::optional<std::uint32_t> user_id;  ///< run as this user and group id (root may drop to it)
};

/// What the run left: the captured bytes exactly and how the process ended.
struct RunResult {
  std::string out;   ///< standard output when captured, else empty
  std::string err;   ///< standard error when captured, else empty
  int status = -1;   ///< the exit status, or -1 when a signal ended the process
  int signal = 0;    ///< the signal that ended the process, or 0
};

/// Starts the program, waits for it and returns what it printed and its status.
/// A failure to start it at all shows as status 127 with the reason on `err`.
RunResult run_program(const RunOptions& options);

/// Shorthand: the built program with `arguments` in `working_directory`, empty environment.
RunResult run_quillmar(std::vector<std::string> arguments, std::string working_directory = {});

/// A fresh empty folder under the system's temporary folder, removed with all
/// its contents when the object goes out of scope.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  /// The folder's absolute path, without a trailing slash.
  const std::string& path() const { return path_; }
  /// The absolute path of `relative` inside the folder.
  std::string operator/(std::string_view relative) const;

 private:
  std::string path_;
};

/// The whole content of a file, or nothing when it cannot be read.
std::optional<std::string> read_bytes(const std::string& path);

/// Writes `bytes` as the whole content of a file (a test fixture); aborts the test on failure.
void write_bytes(const std::string& path, std::string_view bytes);

}  // namespace quillmar::testing
