// translate and rewrite: the rewrite pass collected into a token list.
#include "translator/translate.h"

#include "translator/rewrite.h"
#include "translator/token_window.h"

namespace quillmar {

namespace {

TokenList collect(TokenWindow input) {
  TokenList collected;
  rewrite_into(input, collected);
  return collected;
}

}  // namespace

TokenList translate(std::string_view source) { return collect(window_over_source(source)); }

TokenList rewrite(const TokenList& input) { return collect(window_over_list(input)); }

}  // namespace quillmar
