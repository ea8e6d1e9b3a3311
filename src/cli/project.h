// The new and init road: a starter project folder made on a worker thread.
#pragma once

#include <string>
#include <string_view>

namespace quillmar {

/// Creates the project `name` on a worker thread, prints the progress lines and waits.
void new_project(std::string_view name);

/// The worker's job: the folder, dist, and the three starter files, then the final line.
void create_project(std::string name);

}  // namespace quillmar
