// Room for the renderer's text: asked for without filling it, so no page is touched before use.
#include "cli/javascript_text.h"

#include <algorithm>
#include <utility>

namespace quillmar {

JavaScriptText javascript_text_with_room(std::size_t capacity) {
  return {.bytes = std::make_unique_for_overwrite<char[]>(capacity), .size = 0, .capacity = capacity};
}

JavaScriptText javascript_text_into(const platform::File& file, std::size_t capacity) {
  JavaScriptText text = javascript_text_with_room(capacity);
  text.drain = &file;
  return text;
}

// Needs a drain, as set by javascript_text_into; size drops to zero even after a failure, so later
// appends keep going into the same block.
void drain_text(JavaScriptText& text) {
  if (!text.drain_failure && text.size > 0) text.drain_failure = platform::write_to(*text.drain, view(text));
  text.size = 0;
}

// With a drain, the emptied block is reused when more fits; otherwise it grows: capacity 100, size
// 90 and more 20 give max(200, 110) = 200, with the 90 bytes copied over.
void make_room(JavaScriptText& text, std::size_t more) {
  if (text.drain != nullptr) {
    drain_text(text);
    if (more <= text.capacity) return;
  }
  const std::size_t capacity = std::max(text.capacity * 2, text.size + more);
  std::unique_ptr<char[]> bytes = std::make_unique_for_overwrite<char[]>(capacity);
  if (text.size > 0) std::memcpy(bytes.get(), text.bytes.get(), text.size);
  text.bytes = std::move(bytes);
  text.capacity = capacity;
}

}  // namespace quillmar
