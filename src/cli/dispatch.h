// Which road of work a chosen subcommand takes.
#pragma once

#include <string>
#include <string_view>

namespace quillmar {

/// The roads that a subcommand can lead to.
enum class Road { None, Compile, Project };

/// The subcommand's name with every character replaced by its full lower-case mapping.
std::string lower_cased_name(std::string_view subcommand);

/// The road for a lower-cased name: "compile", "init" or "new"; any other name leads nowhere.
Road road_for(std::string_view lower_cased);

}  // namespace quillmar
