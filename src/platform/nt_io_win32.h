// Reading and writing whole streams through the native I/O calls of ntdll.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace quillmar::platform {

/// Appends all up to the end of the data or a broken pipe; a Win32 error code, 0 on success.
DWORD read_to_end(HANDLE handle, std::string& bytes);

/// Writes every byte; a Win32 error code, 0 on success.
DWORD write_whole(HANDLE handle, std::string_view bytes);

}  // namespace quillmar::platform
