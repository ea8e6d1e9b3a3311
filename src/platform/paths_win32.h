// Paths as the Windows file functions take them: absolute, in UTF-16, with the long-path prefix.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quillmar::platform {

/// The long-path form of an absolute path: "\\?\" before a drive path, "\\?\UNC\" in place of
/// the "\\" of a share path; a path already in device form (\\?\, \\.\) or of any other shape
/// comes back unchanged.
std::wstring long_path_form(std::wstring_view absolute);

/// `path` converted to UTF-16, made absolute against the current folder and put in its
/// long-path form; nothing when it cannot name a file (malformed UTF-8, a NUL inside).
std::optional<std::wstring> windows_path(std::string_view path);

}  // namespace quillmar::platform
