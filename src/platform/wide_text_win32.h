// Conversions between the program's UTF-8 texts and the UTF-16 texts of the Windows API.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

namespace quillmar::platform {

/// UTF-8 (an unpaired surrogate in its 3-byte form accepted) as UTF-16; nothing when malformed.
std::optional<std::wstring> to_wide(std::string_view bytes);

/// Like to_wide, but every byte that starts no well-formed sequence becomes U+FFFD.
std::wstring to_wide_lossy(std::string_view bytes);

/// UTF-16 as UTF-8 without loss: an unpaired surrogate keeps its 3-byte generalized form.
std::string to_wtf8(std::wstring_view units);

/// How many of `units` go into one piece of at most `most` units: never the high half of a
/// pair without its low half, unless the pair is cut already.
std::size_t piece_length(std::wstring_view units, std::size_t most);

/// The system's message for a Win32 error code, trailing line ends removed.
std::string system_message(DWORD code);

/// The message for `code` followed by " (os error N)".
std::string error_description(DWORD code);

}  // namespace quillmar::platform
