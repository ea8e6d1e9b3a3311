// translate: the scan phase into the input list, then the one rewrite pass.
#include "translator/translate.h"

#include <utility>

#include "scanner/scanner.h"

namespace quillmar {
namespace {

// Every token the scanner yields, comments and Error tokens included, in order.
TokenList scan_all(std::string_view source) {
  TokenList input;
  Scanner scanner{.token = std::nullopt, .source = source};
  next_token(scanner);
  if (!scanner.token) return input;  // nothing but white space: no room reserved
  input.reserve(4);
  while (scanner.token) {
    input.append(std::move(*scanner.token));
    scanner.token_start = scanner.token_end;
    next_token(scanner);
  }
  return input;
}

}  // namespace

TokenList translate(std::string_view source) {
  const TokenList input = scan_all(source);
  return rewrite(input);  // the input list and its texts are released on return
}

}  // namespace quillmar
