// Cutting a Windows command line into the program's path and its arguments.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillmar::platform {

/// The words of a non-empty command line: the program's path by the simple rule (quotes
/// only toggle quoting), then the arguments by the C runtime's documented rules.
std::vector<std::wstring> split_command_line(std::wstring_view line);

}  // namespace quillmar::platform
