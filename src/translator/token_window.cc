// The sliding window: reads tokens in ahead of the current position and drops those behind it.
#include "translator/token_window.h"

#include <utility>

namespace quillmar {
namespace {

std::array<Token, TokenWindow::kSlots> empty_slots() {
  const Token nil(TokenKind::Nil);
  return {nil, nil, nil, nil, nil, nil, nil, nil};
}

// Reads the next token of the feed into its slot; false when the feed has none.
bool read_one(TokenWindow& window) {
  Token& slot = window.slots[window.filled % TokenWindow::kSlots];
  if (window.list != nullptr) {
    if (window.filled >= window.list->size()) return false;
    slot = (*window.list)[window.filled];
  } else {
    Scanner& scanner = window.scanner;
    scanner.token_start = scanner.token_end;
    next_token(scanner);
    if (!scanner.token) return false;
    slot = std::move(*scanner.token);
  }
  ++window.filled;
  return true;
}

}  // namespace

TokenWindow window_over_source(std::string_view source) {
  TokenWindow window{.scanner = {.token = std::nullopt, .source = source}, .slots = empty_slots()};
  fill(window);
  return window;
}

TokenWindow window_over_list(const TokenList& list) {
  TokenWindow window{.scanner = {.token = std::nullopt, .source = {}}, .list = &list, .slots = empty_slots()};
  fill(window);
  return window;
}

// The feed is never asked again once it has answered that nothing follows.
void fill(TokenWindow& window) {
  while (!window.exhausted && window.filled <= window.current + kLookAhead) {
    window.exhausted = !read_one(window);
  }
}

}  // namespace quillmar
