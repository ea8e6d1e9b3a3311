// The system calls on which the OS-neutral files of this layer build: the *_posix.cc and
// *_win32.cc files define them, the files without a suffix use them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/platform.h"

namespace quillmar::platform {

/// A system error code (errno on POSIX, a Win32 error code on Windows); 0 is none.
using OsError = std::uint32_t;

// ---- Console and process (console_*.cc) --------------------------------------

/// Writes every byte to the stream, as its own text for a console; 0 or the error that stopped it.
OsError write_stream(Stream stream, std::string_view bytes);

/// The system's description of `error` followed by " (os error N)".
std::string describe_os_error(OsError error);

/// Raises the internal failure of a failed print, placed in the system's console file.
[[noreturn]] void raise_print_failure(std::string message);

/// Ends the process, every thread of it, with `status`; flushes nothing.
[[noreturn]] void end_process(int status);

/// Writes to standard error without lock or allocation, as a fault handler may; drops a failure.
void write_error_raw(std::string_view text);

// ---- Files (files_*.cc) -------------------------------------------------------

/// Closes an open file's handle.
void close_handle(std::intptr_t handle);

/// Opens an existing file for reading; a closed File when that fails.
File open_for_reading(std::string_view path);

/// Appends the file's bytes to the end of its data to `bytes`; false on any failure.
bool read_all(const File& file, std::string& bytes);

/// Writes every byte to the file; the kind of failure, or nothing.
std::optional<FileFailure> write_all(const File& file, std::string_view bytes);

// ---- Start-up and report (startup_*.cc, report_*.cc) -------------------------

/// Before the entry: the main thread's system name, the fault handler, the streams' modes.
void set_up_process();

/// Prints `heading` and the calling thread's stack to standard error, as far as it can.
void print_backtrace(std::string_view heading);

}  // namespace quillmar::platform
