// The sliding window: reads tokens in ahead of the current position and drops those behind it.
#include "translator/token_window.h"

#include <utility>

namespace quillmar {
namespace {

template <std::size_t... Slot>
std::array<Token, sizeof...(Slot)> nil_tokens(std::index_sequence<Slot...>) {
  return {((void)Slot, Token(TokenKind::Nil))...};
}

std::array<Token, TokenWindow::kSlots> empty_slots() {
  return nil_tokens(std::make_index_sequence<TokenWindow::kSlots>());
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
    if (!next_token_into(scanner, slot)) return false;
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

// Positions from kLookBehind before the current one on stay; the slots of those before it are
// taken again. The feed is never asked again once it has answered that nothing follows.
void fill(TokenWindow& window) {
  const std::size_t end = window.current + TokenWindow::kSlots - kLookBehind;
  while (!window.exhausted && window.filled < end) window.exhausted = !read_one(window);
}

}  // namespace quillmar
