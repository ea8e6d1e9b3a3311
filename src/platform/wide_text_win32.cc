// UTF-8 <-> UTF-16 for the Windows API, lossless for the unpaired surrogates of Windows texts.
#include "platform/wide_text_win32.h"

#include <cstdint>
#include <iterator>

#include "unicode/unicode.h"

namespace quillmar::platform {
namespace {

// Each byte that starts no well-formed sequence becomes this code point in to_wide_lossy.
constexpr char32_t kReplacement = 0xFFFD;

bool is_continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Decodes one generalized UTF-8 sequence at `offset`: the usual well-formed forms
// plus the 3-byte forms of surrogates. Advances `offset`; nothing when malformed.
std::optional<char32_t> decode_one(std::string_view bytes, std::size_t& offset) {
  // Callers keep `offset` below `bytes.size()`, so the lead byte is always there.
  const auto lead = static_cast<unsigned char>(bytes[offset]);
  std::size_t length;
  char32_t value;
  char32_t smallest;
  // Leads 0x80 to 0xBF (a stray continuation), 0xC0, 0xC1 and 0xF5 on fall to the final branch and
  // are rejected.
  if (lead < 0x80) {
    ++offset;
    return lead;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, value = lead & 0x1F, smallest = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, value = lead & 0x0F, smallest = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, value = lead & 0x07, smallest = 0x10000;
  } else {
    return std::nullopt;
  }
  // A sequence cut off by the end of the text is malformed.
  if (bytes.size() - offset < length) return std::nullopt;
  for (std::size_t i = 1; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(bytes[offset + i]);
    if (!is_continuation(byte)) return std::nullopt;
    value = (value << 6) | (byte & 0x3F);
  }
  // `smallest` rejects overlong forms: E0 80 80 decodes to 0, below 0x800. F4 90 80 80 decodes to
  // 0x110000 and is rejected. Surrogates D800 to DFFF pass, so their 3-byte forms are accepted.
  if (value < smallest || value > 0x10FFFF) return std::nullopt;
  offset += length;
  return value;
}

void append_utf16(std::wstring& out, char32_t code_point) {
  if (code_point < 0x10000) {
    out += static_cast<wchar_t>(code_point);
  } else {
    // A surrogate below 0x10000 takes the branch above as one unit. U+1F600 becomes 0xF600 here,
    // then 0xD83D (0xD800 + 0x3D) and 0xDE00 (0xDC00 + 0x200).
    code_point -= 0x10000;
    out += static_cast<wchar_t>(0xD800 + (code_point >> 10));
    out += static_cast<wchar_t>(0xDC00 + (code_point & 0x3FF));
  }
}

bool is_high_surrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool is_low_surrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

std::optional<std::wstring> to_wide(std::string_view bytes) {
  std::wstring units;
  // No sequence yields more UTF-16 units than it has bytes, so this is always enough.
  units.reserve(bytes.size());
  for (std::size_t offset = 0; offset < bytes.size();) {
    std::optional<char32_t> code_point = decode_one(bytes, offset);
    if (!code_point) return std::nullopt;
    append_utf16(units, *code_point);
  }
  return units;
}

std::wstring to_wide_lossy(std::string_view bytes) {
  std::wstring units;
  units.reserve(bytes.size());
  for (std::size_t offset = 0; offset < bytes.size();) {
    std::optional<char32_t> code_point = decode_one(bytes, offset);
    // Only one byte is skipped, so the next byte is tried as a lead: E2 82 at the end of a text
    // gives two U+FFFD.
    if (!code_point) ++offset;
    append_utf16(units, code_point.value_or(kReplacement));
  }
  return units;
}

std::string to_wtf8(std::wstring_view units) {
  std::string bytes;
  bytes.reserve(units.size());
  for (std::size_t i = 0; i < units.size(); ++i) {
    // Each unit is taken as its 16-bit value, 0 to 0xFFFF.
    char32_t unit = static_cast<std::uint16_t>(units[i]);
    if (is_high_surrogate(unit) && i + 1 < units.size()) {
      char32_t next = static_cast<std::uint16_t>(units[i + 1]);
      if (is_low_surrogate(next)) {
        // 0xD83D 0xDE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        unit = 0x10000 + ((unit - 0xD800) << 10) + (next - 0xDC00);
        ++i;
      }
    }
    // An unpaired surrogate gets the same 3-byte form as any other code point of its plane.
    unicode::append_utf8(bytes, unit);
  }
  return bytes;
}

std::size_t piece_length(std::wstring_view units, std::size_t most) {
  if (units.size() <= most) return units.size();
  std::size_t piece = most;
  // A pair at the cut moves whole into the next piece: with `most` 3 and "ab" followed by D83D
  // DE00, the piece is 2. `piece > 1` keeps the piece from being empty.
  if (piece > 1 && is_high_surrogate(static_cast<std::uint16_t>(units[piece - 1])) &&
      is_low_surrogate(static_cast<std::uint16_t>(units[piece]))) {
    --piece;
  }
  return piece;
}

std::string system_message(DWORD code) {
  wchar_t buffer[1024];
  // Zero on failure leaves an empty view, which reports "Unknown error".
  DWORD length = ::FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                  nullptr, code, 0, buffer, static_cast<DWORD>(std::size(buffer)),
                                  nullptr);
  std::wstring_view message(buffer, length);
  // System messages end in CR LF.
  while (!message.empty() && (message.back() == L'\n' || message.back() == L'\r')) {
    message.remove_suffix(1);
  }
  if (message.empty()) return "Unknown error";
  return to_wtf8(message);
}

std::string error_description(DWORD code) {
  return system_message(code) + " (os error " + std::to_string(code) + ")";
}

}  // namespace quillmar::platform
