// The operating-system layer: files, folders, console, environment, threads, process.
// One interface; the files without a suffix implement what both systems share, over the calls
// of platform/os.h that the *_posix.cc and *_win32.cc files give.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillmar::platform {

// ---- Files and folders -------------------------------------------------------

/// How a file operation failed; only not-found (the file or a folder on its path
/// is missing) is told apart from every other cause.
enum class FileFailure { NotFound, Other };

/// An open file; closed when it goes out of scope.
class File {
 public:
  File() = default;
  explicit File(std::intptr_t handle) : handle_(handle) {}
  File(File&& other) noexcept : handle_(other.handle_) { other.handle_ = kNone; }
  File& operator=(File&& other) noexcept;
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  ~File() { close(); }
  /// True until the file is closed or moved from.
  bool is_open() const { return handle_ != kNone; }
  /// The platform's handle of the open file (a descriptor on POSIX).
  std::intptr_t handle() const { return handle_; }
  /// Closes the file now; nothing when it is not open.
  void close();

 private:
  static constexpr std::intptr_t kNone = -1;
  std::intptr_t handle_ = kNone;
};

/// The whole content of an existing file if it can be read and is valid UTF-8.
std::optional<std::string> read_file_utf8(std::string_view path);

/// Writes `bytes` as the whole content of `path`, creating or emptying the file.
/// Returns the failure, or nothing on success. Creates no folder.
std::optional<FileFailure> write_file(std::string_view path, std::string_view bytes);

/// Writes every byte of `bytes` to the open file after what was written before; the
/// failure, or nothing on success.
std::optional<FileFailure> write_to(const File& file, std::string_view bytes);

/// Creates or empties `path` with write access and keeps it open.
struct CreatedFile {
  File file;                           ///< open when the create succeeded
  std::optional<FileFailure> failure;  ///< set when it failed
};
CreatedFile create_file(std::string_view path);

/// Creates one folder level; false on any failure (also when it exists).
bool create_directory(std::string_view path);

// ---- Console and process -----------------------------------------------------

enum class Stream { Output, Error };

/// Writes a whole message to standard output (line-buffered) or standard error
/// (unbuffered); each message is written whole with respect to other threads.
/// A failed write is an internal failure.
void print(Stream stream, std::string_view message);

/// Like print, but reports failure instead of raising it (for the internal-failure
/// report itself and for the argument parser's exit).
bool try_print(Stream stream, std::string_view message);

/// Flushes standard output; false when that fails.
bool flush_output();

/// True when the stream goes to a terminal (console).
bool is_terminal(Stream stream);

/// Flushes standard output and ends the process, every thread of it, with `status`.
/// When another thread is in the middle of a print, nothing is flushed.
[[noreturn]] void exit_process(int status);

/// Ends the process at once with `status`, flushing nothing.
[[noreturn]] void exit_process_now(int status);

/// The value of an environment variable as UTF-8 (a value that is not valid
/// Unicode text comes back as a text that no parse accepts), or nothing.
std::optional<std::string> environment(std::string_view name);

/// The process arguments, the program's path first, as bytes converted without loss.
std::vector<std::string> process_arguments();

/// Records the arguments that the C runtime hands to main (POSIX start-up).
void set_process_arguments(int argc, char** argv);

// ---- Threads -------------------------------------------------------------------

/// Either a started thread or the platform's description of why it could not start.
struct StartedThread {
  std::optional<std::intptr_t> handle;
  std::string error;
};

/// Starts `routine` on a new thread with `stack_size` bytes of reserved stack
/// (0: the platform's default).
StartedThread start_thread(std::uint64_t stack_size, std::function<void()> routine);

/// Waits for the thread to end; the platform's description of a failure, or nothing.
std::optional<std::string> join_thread(std::intptr_t handle);

}  // namespace quillmar::platform
