// A parse outcome written out as one compact text, for comparing in a test.
#pragma once

#include <string>
#include <variant>

#include "args/argument_parser.h"

namespace quillmar::testing {

/// "run level=3", "(none)", or "[help] ", "[version] " or "[error] " and the plain text.
inline std::string summary(const ParseOutcome& outcome) {
  if (const ParseFailure* failure = std::get_if<ParseFailure>(&outcome)) {
    const char* kind = failure->kind == FailureKind::Help      ? "[help] "
                       : failure->kind == FailureKind::Version ? "[version] "
                                                               : "[error] ";
    return kind + render(failure->text, false);
  }
  const ParsedCommandLine& parsed = std::get<ParsedCommandLine>(outcome);
  std::string out = parsed.subcommand.value_or("(none)");
  for (const ParsedValue& value : parsed.values.values) out += " " + value.id + "=" + value.value;
  return out;
}

}  // namespace quillmar::testing
