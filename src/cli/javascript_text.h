// The text the renderer writes into: a block of room appended to in place, which either grows
// to hold the whole text or, given a file, is written out and emptied each time it fills.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/platform.h"

namespace quillmar {

/// Bytes written so far and the room behind them. Room that is never written is never
/// touched, so a block sized generously up front costs address space, not memory.
struct JavaScriptText {
  std::unique_ptr<char[]> bytes;
  std::size_t size = 0;
  std::size_t capacity = 0;
  const platform::File* drain = nullptr;  ///< where a full block goes; none: the block grows
  std::optional<platform::FileFailure> drain_failure{};  ///< the first failed write, if any
};

/// An empty text with room for `capacity` bytes that grows as it must.
JavaScriptText javascript_text_with_room(std::size_t capacity);

/// An empty text whose block of `capacity` bytes is written to `file` whenever it fills; the
/// caller writes the rest with drain_text once the text is complete.
JavaScriptText javascript_text_into(const platform::File& file, std::size_t capacity);

/// Writes what the block holds to the drain and empties it; after a failed write, the text
/// is only dropped.
void drain_text(JavaScriptText& text);

/// Makes room for at least `more` bytes: drains the block, or moves the text into a larger one.
void make_room(JavaScriptText& text, std::size_t more);

/// Appends `piece`.
inline void append(JavaScriptText& text, std::string_view piece) {
  if (piece.empty()) return;  // an empty text may have no block at all
  if (text.capacity - text.size < piece.size()) make_room(text, piece.size());
  std::memcpy(text.bytes.get() + text.size, piece.data(), piece.size());
  text.size += piece.size();
}

/// A short text kept in a block of 32 bytes, so that it is always copied whole: one fixed-size
/// copy, without a call or a loop, for the texts most tokens render as.
struct FixedText {
  static constexpr std::size_t kRoom = 32;
  std::array<char, kRoom - 1> bytes{};
  std::uint8_t size = 0;
};
static_assert(sizeof(FixedText) == FixedText::kRoom);

/// `text` as a FixedText; longer texts do not compile in a constant table.
constexpr FixedText fixed_text_of(std::string_view text) {
  if (text.size() >= FixedText::kRoom) throw "a fixed text has at most 31 bytes";
  FixedText fixed;
  for (std::size_t i = 0; i < text.size(); ++i) fixed.bytes[i] = text[i];
  fixed.size = static_cast<std::uint8_t>(text.size());
  return fixed;
}

/// Appends `piece`: all of its block is copied, and the bytes after its size are written over
/// by whatever comes next.
inline void append(JavaScriptText& text, const FixedText& piece) {
  if (text.capacity - text.size < FixedText::kRoom) make_room(text, FixedText::kRoom);
  std::memcpy(text.bytes.get() + text.size, &piece, FixedText::kRoom);
  text.size += piece.size;
}

/// The bytes the block holds.
inline std::string_view view(const JavaScriptText& text) { return {text.bytes.get(), text.size}; }

}  // namespace quillmar
