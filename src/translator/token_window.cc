// The sliding window: reads tokens in ahead of the current position and drops those behind it.
#include "translator/token_window.h"

#include <algorithm>
#include <span>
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

// Reads tokens of the feed into the slots of positions `filled` up to `end`, which lie
// side by side in the ring; how many it read, fewer when the feed has no more.
std::size_t read_run(TokenWindow& window, std::size_t end) {
  const std::span<Token> slots(window.slots.data() + window.filled % TokenWindow::kSlots, end - window.filled);
  if (window.list == nullptr) return next_tokens_into(window.scanner, slots);
  const std::size_t count = std::min(slots.size(), window.list->size() - window.filled);
  for (std::size_t i = 0; i < count; ++i) slots[i] = (*window.list)[window.filled + i];
  return count;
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
  while (!window.exhausted && window.filled < end) {
    // The run stops where the ring wraps round to its first slot.
    const std::size_t wrap = window.filled - window.filled % TokenWindow::kSlots + TokenWindow::kSlots;
    const std::size_t run_end = std::min(end, wrap);
    const std::size_t read = read_run(window, run_end);
    window.filled += read;
    window.exhausted = window.filled < run_end;
  }
}

}  // namespace quillmar
