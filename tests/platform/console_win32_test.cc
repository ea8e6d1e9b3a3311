// The console streams when redirected, observed through files and pipes put in as standard handles.
#include <windows.h>
#include <gtest/gtest.h>

#include <string>

#include "console_threads.h"
#include "base/failure.h"
#include "platform/platform.h"

namespace quillmar::platform {
namespace {

// Puts `handle` in as a standard handle for one test and restores the old one.
class StandardHandle {
 public:
  StandardHandle(DWORD which, HANDLE handle) : which_(which), old_(::GetStdHandle(which)) {
    ::SetStdHandle(which, handle);
  }
  ~StandardHandle() { ::SetStdHandle(which_, old_); }
  StandardHandle(const StandardHandle&) = delete;
  StandardHandle& operator=(const StandardHandle&) = delete;

 private:
  DWORD which_;
  HANDLE old_;
};

struct Pipe {
  HANDLE read = nullptr;
  HANDLE write = nullptr;
  Pipe() { EXPECT_TRUE(::CreatePipe(&read, &write, nullptr, 1 << 20)); }
  ~Pipe() {
    if (read) ::CloseHandle(read);
    if (write) ::CloseHandle(write);
  }
  // Everything written so far (the pipe's buffer holds it all in these tests).
  std::string drain() const {
    std::string bytes;
    DWORD available = 0;
    while (::PeekNamedPipe(read, nullptr, 0, nullptr, &available, nullptr) && available > 0) {
      std::string chunk(available, '\0');
      DWORD got = 0;
      if (!::ReadFile(read, chunk.data(), available, &got, nullptr)) break;
      bytes.append(chunk, 0, got);
    }
    return bytes;
  }
};

TEST(Console, OutputIsLineBufferedAndErrorIsNot) {
  ASSERT_TRUE(flush_output());  // nothing of an earlier test stays pending
  Pipe out, err;
  StandardHandle output(STD_OUTPUT_HANDLE, out.write);
  StandardHandle error(STD_ERROR_HANDLE, err.write);

  print(Stream::Output, "a");
  print(Stream::Output, "b\nc");
  print(Stream::Error, "no line end");
  EXPECT_EQ(out.drain(), "ab\n");
  EXPECT_EQ(err.drain(), "no line end");
  ASSERT_TRUE(flush_output());
  EXPECT_EQ(out.drain(), "c");
}

TEST(Console, ARedirectedStreamGetsTheBytesUnchanged) {
  Pipe err;
  StandardHandle error(STD_ERROR_HANDLE, err.write);
  const std::string bytes = "caf\xC3\xA9\r\n\xED\xA0\x80 \xFF";  // not all of it UTF-8
  print(Stream::Error, bytes);
  EXPECT_EQ(err.drain(), bytes);
}

TEST(Console, EachMessageStaysWholeAcrossThreads) {
  ASSERT_TRUE(flush_output());
  wchar_t folder[MAX_PATH], name[MAX_PATH];
  ASSERT_GT(::GetTempPathW(MAX_PATH, folder), 0u);
  ASSERT_NE(::GetTempFileNameW(folder, L"qlm", 0, name), 0u);
  HANDLE file = ::CreateFileW(name, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                              CREATE_ALWAYS, FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  // Messages of several pieces each: without the lock they interleave.
  constexpr int kThreads = 4, kMessages = 20, kLength = 3 << 20;
  {
    StandardHandle output(STD_OUTPUT_HANDLE, file);
    print_lines_from_threads(kThreads, kMessages, kLength);
  }
  std::string written(std::size_t{kThreads} * kMessages * (kLength + 1), '\0');
  ::SetFilePointer(file, 0, nullptr, FILE_BEGIN);
  DWORD got = 0;
  ASSERT_TRUE(::ReadFile(file, written.data(), static_cast<DWORD>(written.size()), &got, nullptr));
  ::CloseHandle(file);
  ASSERT_EQ(got, written.size());
  expect_whole_lines(written, kLength);
}

TEST(Console, AFailedWriteIsAnInternalFailureForPrintAndFalseForTryPrint) {
  Pipe out;
  ::CloseHandle(out.read);
  out.read = nullptr;  // nobody reads: every write breaks the pipe
  StandardHandle output(STD_OUTPUT_HANDLE, out.write);
  try {
    print(Stream::Output, "x\n");
    ADD_FAILURE() << "no internal failure";
  } catch (const InternalFailure& failure) {
    EXPECT_TRUE(failure.message.starts_with("failed printing to stdout: ")) << failure.message;
    EXPECT_NE(failure.message.find(" (os error "), std::string::npos) << failure.message;
  }
  EXPECT_FALSE(try_print(Stream::Output, "y\n"));
  EXPECT_TRUE(try_print(Stream::Output, "pending"));  // buffered: no write yet
  EXPECT_FALSE(flush_output());
  EXPECT_TRUE(flush_output());  // the failed bytes are gone, not retried
}

// A named pipe with `name` in place of standard output, standard error on an
// anonymous pipe and standard input on the null device: no stream is a console.
bool output_is_terminal_through_pipe(const std::wstring& name, bool* error_is_terminal) {
  const std::wstring full = L"\\\\.\\pipe\\" + name;
  HANDLE server = ::CreateNamedPipeW(full.c_str(), PIPE_ACCESS_INBOUND, PIPE_TYPE_BYTE, 1, 4096,
                                     4096, 0, nullptr);
  EXPECT_NE(server, INVALID_HANDLE_VALUE);
  HANDLE client = ::CreateFileW(full.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  EXPECT_NE(client, INVALID_HANDLE_VALUE);
  HANDLE null_device = ::CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                     nullptr, OPEN_EXISTING, 0, nullptr);
  Pipe err;
  bool output;
  {
    StandardHandle input(STD_INPUT_HANDLE, null_device);
    StandardHandle out(STD_OUTPUT_HANDLE, client);
    StandardHandle error(STD_ERROR_HANDLE, err.write);
    output = is_terminal(Stream::Output);
    *error_is_terminal = is_terminal(Stream::Error);
  }
  ::CloseHandle(null_device);
  ::CloseHandle(client);
  ::CloseHandle(server);
  return output;
}

TEST(Console, AShellTerminalPipeCountsAsATerminal) {
  struct Case {
    std::wstring name;
    bool terminal;
  };
  const Case cases[] = {
      {L"msys-1888ae32e00d56aa-pty0-to-master", true},
      {L"cygwin-e022582115c10879-pty4-to-master", true},
      {L"msys-1888ae32e00d56aa-quillmar-test", false},  // no "-pty"
      {L"quillmar-test-pty0", false},                   // neither shell
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name.begin(), c.name.end()));
    bool error_is_terminal = true;
    EXPECT_EQ(output_is_terminal_through_pipe(c.name, &error_is_terminal), c.terminal);
    EXPECT_FALSE(error_is_terminal);  // an anonymous pipe is never one
  }
}

}  // namespace
}  // namespace quillmar::platform
