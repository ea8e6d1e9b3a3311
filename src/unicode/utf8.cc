// UTF-8 checking, decoding from either end, and encoding.
#include <cstdint>
#include <cstring>

#include "unicode/unicode.h"

namespace quillmar::unicode {
namespace {

constexpr char32_t kMaxCodePoint = 0x10FFFF;
constexpr char32_t kFirstSurrogate = 0xD800;
constexpr char32_t kLastSurrogate = 0xDFFF;
constexpr char32_t kReplacement = 0xFFFD;

bool is_continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length a lead byte announces, or 0 when it cannot start a character.
// 0xC0, 0xC1 and 0xF5.. only ever begin overlong or out-of-range forms.
std::size_t sequence_length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

// The smallest code point each length may carry; anything less is overlong.
char32_t minimum_for_length(std::size_t length) {
  switch (length) {
    case 2: return 0x80;
    case 3: return 0x800;
    case 4: return 0x10000;
    default: return 0;
  }
}

// Assembles a character whose bytes are known to be lead + continuations.
char32_t assemble(std::string_view text, std::size_t offset, std::size_t length) {
  static constexpr unsigned char kLeadMask[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
  char32_t code_point = static_cast<unsigned char>(text[offset]) & kLeadMask[length];
  for (std::size_t i = 1; i < length; ++i) {
    code_point = (code_point << 6) | (static_cast<unsigned char>(text[offset + i]) & 0x3F);
  }
  return code_point;
}

// The end of the run of ASCII bytes from `offset`, eight at a time: most text is ASCII,
// and a byte with its high bit set is the only one that needs the checks below.
std::size_t ascii_run_end(std::string_view bytes, std::size_t offset) {
  constexpr std::uint64_t kHighBits = 0x8080808080808080;
  while (bytes.size() - offset >= sizeof(std::uint64_t)) {
    std::uint64_t eight;
    std::memcpy(&eight, bytes.data() + offset, sizeof eight);
    if (eight & kHighBits) break;
    offset += sizeof eight;
  }
  while (offset < bytes.size() && static_cast<unsigned char>(bytes[offset]) < 0x80) ++offset;
  return offset;
}

}  // namespace

bool is_valid_utf8(std::string_view bytes) {
  std::size_t offset = 0;
  while ((offset = ascii_run_end(bytes, offset)) < bytes.size()) {
    const std::size_t length = sequence_length(static_cast<unsigned char>(bytes[offset]));
    if (length == 0 || bytes.size() - offset < length) return false;
    for (std::size_t i = 1; i < length; ++i) {
      if (!is_continuation(static_cast<unsigned char>(bytes[offset + i]))) return false;
    }
    const char32_t code_point = assemble(bytes, offset, length);
    if (code_point < minimum_for_length(length) || code_point > kMaxCodePoint ||
        (code_point >= kFirstSurrogate && code_point <= kLastSurrogate)) {
      return false;
    }
    offset += length;
  }
  return true;
}

// Callers pass checked text; a malformed byte still decodes as one U+FFFD so
// that a loop over the text always advances and never reads past its end.
Decoded decode_at(std::string_view text, std::size_t offset) {
  const std::size_t length = sequence_length(static_cast<unsigned char>(text[offset]));
  if (length == 0 || text.size() - offset < length) return {kReplacement, 1};
  return {assemble(text, offset, length), length};
}

Decoded decode_before(std::string_view text, std::size_t end) {
  std::size_t start = end - 1;
  while (start > 0 && end - start < 4 && is_continuation(static_cast<unsigned char>(text[start]))) {
    --start;
  }
  const std::size_t length = end - start;
  if (sequence_length(static_cast<unsigned char>(text[start])) != length) return {kReplacement, 1};
  return {assemble(text, start, length), length};
}

void append_utf8(std::string& out, char32_t code_point) {
  auto byte = [&out](std::uint32_t value) { out.push_back(static_cast<char>(value)); };
  if (code_point < 0x80) {
    byte(code_point);
  } else if (code_point < 0x800) {
    byte(0xC0 | (code_point >> 6));
    byte(0x80 | (code_point & 0x3F));
  } else if (code_point < 0x10000) {
    byte(0xE0 | (code_point >> 12));
    byte(0x80 | ((code_point >> 6) & 0x3F));
    byte(0x80 | (code_point & 0x3F));
  } else {
    byte(0xF0 | (code_point >> 18));
    byte(0x80 | ((code_point >> 12) & 0x3F));
    byte(0x80 | ((code_point >> 6) & 0x3F));
    byte(0x80 | (code_point & 0x3F));
  }
}

}  // namespace quillmar::unicode
