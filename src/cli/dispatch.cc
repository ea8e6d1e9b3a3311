// Choosing the road by the subcommand's lower-cased name.
#include "cli/dispatch.h"

#include "unicode/unicode.h"

namespace quillmar {

std::string lower_cased_name(std::string_view subcommand) { return unicode::to_lower(subcommand); }

Road road_for(std::string_view lower_cased) {
  if (lower_cased == "compile") return Road::Compile;
  if (lower_cased == "init" || lower_cased == "new") return Road::Project;
  return Road::None;
}

}  // namespace quillmar
