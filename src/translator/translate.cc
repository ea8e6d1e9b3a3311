// translate: the scanner's tokens through the window, one rewrite step per input token.
#include "translator/translate.h"

#include <utility>

namespace quillmar {
namespace {

// The output of every step, moved into one list.
TokenList collect(Translation& translation) {
  TokenList collected;
  while (translate_next(translation)) {
    for (Token& token : translation.output) collected.append(std::move(token));
  }
  return collected;
}

}  // namespace

Translation start_translation(std::string_view source) {
  return {.input = window_over_source(source), .state = {}, .output = {}};
}

bool translate_next(Translation& translation) {
  translation.output.clear();
  if (!has_current(translation.input)) return false;
  rewrite_current(translation.input, translation.state, translation.output);
  advance(translation.input);
  return true;
}

TokenList translate(std::string_view source) {
  Translation translation = start_translation(source);
  return collect(translation);
}

TokenList rewrite(const TokenList& input) {
  Translation translation{.input = window_over_list(input), .state = {}, .output = {}};
  return collect(translation);
}

}  // namespace quillmar
