// Starts a child process with POSIX calls, feeds its streams and collects what it printed.
#include "run_program.h"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <utility>

namespace quillmar::testing {
namespace {

// A pipe whose ends close themselves.
struct Pipe {
  // -1 marks a closed end. The close methods check it, so each end is closed at most once, whether
  // by hand or by the destructor.
  int read_end = -1;
  int write_end = -1;
  Pipe() {
    int ends[2];
    // O_CLOEXEC keeps these ends out of the executed program, apart from copies that dup2 places
    // on 0–2. For the exec pipe this means a successful exec closes the child's write end.
    if (::pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("pipe2 failed");
    read_end = ends[0];
    write_end = ends[1];
  }
  ~Pipe() {
    close_read();
    close_write();
  }
  Pipe(const Pipe&) = delete;
  Pipe& operator=(const Pipe&) = delete;
  void close_read() {
    if (read_end >= 0) ::close(read_end);
    read_end = -1;
  }
  void close_write() {
    if (write_end >= 0) ::close(write_end);
    write_end = -1;
  }
};

// A NUL-terminated pointer array over strings that outlive it, as execve wants.
std::vector<char*> pointers_to(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  // The extra slot is for the terminating null pointer. data() stays valid only while `texts` is
  // not resized.
  pointers.reserve(texts.size() + 1);
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

// What the child does with one descriptor; everything it needs is prepared
// before the fork, since only async-signal-safe calls are allowed after it.
struct ChildStream {
  // `target` is 0, 1 or 2. `pipe_end` is the capture pipe's write end, or -1 for stdin, which is
  // never captured. `path` and `open_flags` count only for File.
  int target;
  StreamMode mode;
  const char* path;
  int pipe_end;
  int open_flags;
};

// Runs in the child between fork and exec; reports nothing but the status 127.
[[noreturn]] void become_program(const std::array<ChildStream, 3>& streams, const char* directory,
                                 const std::optional<std::uint64_t>& address_space_limit,
                                 const std::optional<std::uint32_t>& user_id,
                                 const char* program, char* const* argv, char* const* envp,
                                 int error_pipe) {
  for (const ChildStream& stream : streams) {
    switch (stream.mode) {
      case StreamMode::Capture:
        // dup2 clears close-on-exec on the copy, so the target survives exec while the original
        // pipe end closes.
        if (::dup2(stream.pipe_end, stream.target) < 0) ::_exit(127);
        break;
      case StreamMode::Closed:
        ::close(stream.target);
        break;
      case StreamMode::File: {
        int fd = ::open(stream.path, stream.open_flags, 0666);
        if (fd < 0) ::_exit(127);
        // open returns the lowest free descriptor, which can be the target itself when an earlier
        // stream was Closed. Calling dup2 and then close in that case would close the target.
        if (fd != stream.target) {
          if (::dup2(fd, stream.target) < 0) ::_exit(127);
          ::close(fd);
        }
        break;
      }
    }
  }
  // chdir comes after the files are opened, so relative File paths resolve against the test's
  // folder.
  if (directory != nullptr && ::chdir(directory) != 0) ::_exit(127);
  if (address_space_limit) {
    // The soft and hard limits are equal, so the program cannot raise its own limit.
    rlimit limit{*address_space_limit, *address_space_limit};
    if (::setrlimit(RLIMIT_AS, &limit) != 0) ::_exit(127);
  }
  // Groups must be dropped before setuid, while the process is still privileged; after setuid it
  // could no longer change them.
  if (user_id && (::setgroups(0, nullptr) != 0 || ::setgid(*user_id) != 0 ||
                  ::setuid(*user_id) != 0)) {
    ::_exit(127);
  }
  ::execve(program, argv, envp);
  // This is reached only when execve failed. The errno goes to the parent through the exec pipe.
  int code = errno;
  [[maybe_unused]] ssize_t ignored = ::write(error_pipe, &code, sizeof code);
  ::_exit(127);
}

// Copies the program into `folder` with modes that let any user run it; returns the copy's path.
std::string copy_for_any_user(const std::string& program, const TemporaryFolder& folder) {
  namespace fs = std::filesystem;
  // argv[0] still names the original path, because the argument texts are built before the copy is
  // made.
  const fs::path copy = fs::path(folder.path()) / fs::path(program).filename();
  fs::copy_file(program, copy);
  // Mode 0755: only the owner can write, and everyone can read and run. Setting it on the folder
  // too lets another user reach the copy.
  const auto everyone = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                        fs::perms::others_read | fs::perms::others_exec;
  fs::permissions(folder.path(), everyone);
  fs::permissions(copy, everyone);
  return copy.string();
}

// Reads both capture pipes to their ends together, so that neither can fill up and stall the child.
void drain(Pipe* out, Pipe* err, RunResult& result) {
  std::array<char, 65536> buffer;
  // The loop ends once every captured pipe has reached end of file; a null pipe is a stream that
  // is not captured.
  while ((out && out->read_end >= 0) || (err && err->read_end >= 0)) {
    std::array<pollfd, 2> watched{};
    nfds_t count = 0;
    std::array<std::pair<Pipe*, std::string*>, 2> sources{};
    // Both arrays are rebuilt each round, so index i in watched and in sources names the same pipe
    // after one of them closes.
    for (auto [pipe, sink] : {std::pair{out, &result.out}, std::pair{err, &result.err}}) {
      if (pipe == nullptr || pipe->read_end < 0) continue;
      watched[count] = {pipe->read_end, POLLIN, 0};
      sources[count] = {pipe, sink};
      ++count;
    }
    // A timeout of -1 waits without limit; EINTR restarts the round.
    if (::poll(watched.data(), count, -1) < 0) {
      if (errno == EINTR) continue;
      throw std::runtime_error("poll failed");
    }
    for (nfds_t i = 0; i < count; ++i) {
      if (watched[i].revents == 0) continue;
      ssize_t got = ::read(watched[i].fd, buffer.data(), buffer.size());
      if (got < 0 && errno == EINTR) continue;
      // 0 means end of file, and an error counts the same; either way that end closes and leaves
      // the loop's set.
      if (got <= 0) {
        sources[i].first->close_read();
      } else {
        sources[i].second->append(buffer.data(), static_cast<std::size_t>(got));
      }
    }
  }
}

}  // namespace

RunResult run_program(const RunOptions& options) {
  std::vector<std::string> argument_texts;
  argument_texts.push_back(options.argv0.value_or(options.program));
  argument_texts.insert(argument_texts.end(), options.arguments.begin(), options.arguments.end());
  std::vector<std::string> environment_texts = options.environment;
  std::vector<char*> argv = pointers_to(argument_texts);
  std::vector<char*> envp = pointers_to(environment_texts);

  // The pipes are created before the fork so that both processes hold both ends.
  Pipe out_pipe, err_pipe, exec_pipe;
  std::array<ChildStream, 3> streams{{
      {STDIN_FILENO, options.input.mode, options.input.path.c_str(), -1, O_RDONLY},
      {STDOUT_FILENO, options.output.mode, options.output.path.c_str(), out_pipe.write_end,
       O_WRONLY | O_CREAT | O_TRUNC},
      {STDERR_FILENO, options.error.mode, options.error.path.c_str(), err_pipe.write_end,
       O_WRONLY | O_CREAT | O_TRUNC},
  }};
  // stdin cannot be captured, so Capture on input is treated as Closed.
  if (streams[0].mode == StreamMode::Capture) streams[0].mode = StreamMode::Closed;
  const char* directory =
      options.working_directory.empty() ? nullptr : options.working_directory.c_str();

  // Another user may not reach the build folder (a clone under a private folder):
  // that user runs a copy of the program from a folder open to everyone.
  std::optional<TemporaryFolder> program_copy;
  std::string program = options.program;
  // The copy's folder lives until this function returns, after the child has ended.
  if (options.user_id) program = copy_for_any_user(options.program, program_copy.emplace());

  pid_t child = ::fork();
  if (child < 0) throw std::runtime_error("fork failed");
  if (child == 0) {
    become_program(streams, directory, options.address_space_limit, options.user_id,
                   program.c_str(), argv.data(), envp.data(), exec_pipe.write_end);
  }
  // The parent must drop its write ends, or the pipes would never report end of file and drain
  // would wait forever.
  out_pipe.close_write();
  err_pipe.close_write();
  exec_pipe.close_write();

  RunResult result;
  // Draining comes before waitpid, so a child that writes more than a pipe holds is not blocked by
  // a parent waiting for it to exit.
  drain(options.output.mode == StreamMode::Capture ? &out_pipe : nullptr,
        options.error.mode == StreamMode::Capture ? &err_pipe : nullptr, result);

  int wait_status = 0;
  while (::waitpid(child, &wait_status, 0) < 0) {
    if (errno != EINTR) throw std::runtime_error("waitpid failed");
  }
  int exec_error = 0;
  // A full errno arrives only when execve failed. After a successful exec the write end closed
  // with nothing written, and the read returns 0.
  if (::read(exec_pipe.read_end, &exec_error, sizeof exec_error) == sizeof exec_error) {
    result.err += "cannot start " + options.program + ": " + std::strerror(exec_error) + "\n";
  }
  // status stays -1 when a signal ended the process, and signal stays 0 on a normal exit.
  if (WIFEXITED(wait_status)) {
    result.status = WEXITSTATUS(wait_status);
  } else if (WIFSIGNALED(wait_status)) {
    result.signal = WTERMSIG(wait_status);
  }
  return result;
}

RunResult run_quillmar(std::vector<std::string> arguments, std::string working_directory) {
  // The other defaults apply: the built binary, stdin from /dev/null, both output streams
  // captured, and no environment.
  RunOptions options;
  options.arguments = std::move(arguments);
  options.working_directory = std::move(working_directory);
  return run_program(options);
}

TemporaryFolder::TemporaryFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "quillmar-test-XXXXXX").string();
  // mkdtemp replaces the trailing six X characters in place, so `pattern` becomes the created
  // folder's path.
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = std::move(pattern);
}

TemporaryFolder::~TemporaryFolder() {
  // Errors go into `ignored` rather than being thrown, since a destructor that throws would end
  // the test process.
  std::error_code ignored;
  // A test may have taken permissions away; give them back so that removal works.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(path_, ignored);
}

std::string TemporaryFolder::operator/(std::string_view relative) const {
  // This is a plain string join: `relative` is neither checked nor normalised, so "demo/" keeps
  // its trailing slash.
  return path_ + "/" + std::string(relative);
}

std::optional<std::string> read_bytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // bad() marks a read error. Reaching end of file sets only eof and fail, which are expected
  // here.
  if (file.bad()) return std::nullopt;
  return bytes;
}

void write_bytes(const std::string& path, std::string_view bytes) {
  // trunc replaces any old content. An open failure leaves the stream failed, which the check
  // below catches.
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // close flushes the buffer, so a write error at flush also shows in the check that follows.
  file.close();
  if (!file) throw std::runtime_error("cannot write the fixture " + path);
}

}  // namespace quillmar::testing
