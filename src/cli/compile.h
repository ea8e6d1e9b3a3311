// The compile road: read a Pascal file, translate, render, write, report.
#pragma once

#include <string>
#include <string_view>

#include "cli/parsed_values.h"

namespace quillmar {

/// Runs `compile` with its parsed values; ends the process with status 1 when
/// the source cannot be read, and returns after every outcome of the write.
void compile_file(const ParsedValues& values);

/// The JavaScript that compile writes for `source`: the translation streamed straight into
/// the renderer, the same bytes as render_javascript(translate(source)).
std::string compile_source(std::string_view source);

}  // namespace quillmar
