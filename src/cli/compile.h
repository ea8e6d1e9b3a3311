// The compile road: read a Pascal file, translate, render, write, report.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "args/parsed_values.h"
#include "cli/javascript_text.h"
#include "platform/platform.h"

namespace quillmar {

/// Runs `compile` with its parsed values; ends the process with status 1 when
/// the source cannot be read, and returns after every outcome of the write.
void compile_file(const ParsedValues& values);

/// The JavaScript that compile writes for `source`: the translation streamed straight into
/// the renderer, the same bytes as render_javascript(translate(source)).
JavaScriptText compile_source(std::string_view source);

/// The road that compile takes: the JavaScript of `source` written to the open `file` through a
/// block of `block_size` bytes, each time it fills; the failure of a write, or nothing.
std::optional<platform::FileFailure> compile_into(std::string_view source, const platform::File& file,
                                                  std::size_t block_size = std::size_t{1} << 20);

}  // namespace quillmar
