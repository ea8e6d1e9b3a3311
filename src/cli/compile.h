// The compile road: read a Pascal file, translate, render, write, report.
#pragma once

#include "args/parsed_values.h"

namespace quillmar {

/// Runs `compile` with its parsed values; ends the process with status 1 when
/// the source cannot be read, and returns after every outcome of the write.
void compile_file(const ParsedValues& values);

}  // namespace quillmar
