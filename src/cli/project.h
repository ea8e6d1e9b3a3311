// The new and init road: a starter project folder made on a worker thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quillmar {

/// Creates the project `name` on a worker thread, prints the progress lines and waits.
void new_project(std::string_view name);

/// The worker's job: the folder, dist, and the three starter files, then the final line.
void create_project(std::string name);

/// The worker's stack reservation for a value of the minimum stack size setting (0: the
/// platform's default); a missing or malformed value gives 2 MiB.
std::uint64_t worker_stack_size(std::optional<std::string_view> setting);

}  // namespace quillmar
