// Runs of bytes of one kind found eight at a time: the length of an identifier or of
// the white space between tokens varies from token to token, and a loop that stops at
// an unpredictable byte costs more than the few operations that test a whole word.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "scanner/char_class.h"

namespace quillmar {
namespace byte_runs {

inline constexpr std::uint64_t kOnes = 0x0101010101010101;
inline constexpr std::uint64_t kHighBits = 0x8080808080808080;

// The byte order of a loaded word is fixed by the layout: byte i at bits 8i.
static_assert(std::endian::native == std::endian::little);

/// The eight bytes of `source` from `at`, which must all lie inside it.
inline std::uint64_t load_eight(std::string_view source, std::size_t at) {
  std::uint64_t bytes = 0;
  std::memcpy(&bytes, source.data() + at, sizeof bytes);
  return bytes;
}

/// The high bit of every byte of `bytes` that equals `value`.
constexpr std::uint64_t bytes_equal(std::uint64_t bytes, char value) {
  const std::uint64_t diff = bytes ^ (kOnes * static_cast<unsigned char>(value));
  // A byte's low seven bits plus 0x7F reach the high bit unless they are all zero; no
  // byte carries into the next, so every byte is tested on its own.
  return ~(((diff & ~kHighBits) + ~kHighBits) | diff) & kHighBits;
}

/// The high bit of every byte that is an identifier character: an ASCII letter, "_" or "?".
constexpr std::uint64_t identifier_bytes(std::uint64_t bytes) {
  const std::uint64_t folded = (bytes | kOnes * 0x20) & ~kHighBits;  // letters in lower case
  const std::uint64_t from_a = folded + kOnes * (0x80 - 'a');        // high bit set from "a" on
  const std::uint64_t past_z = folded + kOnes * (0x80 - 'z' - 1);    // high bit set past "z"
  const std::uint64_t letters = from_a & ~past_z & ~bytes & kHighBits;
  return letters | bytes_equal(bytes, '_') | bytes_equal(bytes, '?');
}

/// The high bit of every digit "0" to "9".
constexpr std::uint64_t digit_bytes(std::uint64_t bytes) {
  const std::uint64_t low = bytes & ~kHighBits;
  const std::uint64_t from_zero = low + kOnes * (0x80 - '0');    // high bit set from "0" on
  const std::uint64_t past_nine = low + kOnes * (0x80 - '9' - 1);  // high bit set past "9"
  return from_zero & ~past_nine & ~bytes & kHighBits;
}

/// The high bit of every SPACE and LF, the white space of nearly every text; the run
/// that it ends is continued one byte at a time where a TAB or FF stops it.
constexpr std::uint64_t space_or_newline_bytes(std::uint64_t bytes) {
  return bytes_equal(bytes, ' ') | bytes_equal(bytes, '\n');
}

/// The end of the run of bytes from `from` that `in_run` marks eight at a time and
/// `is_run_byte` one at a time (for the last bytes of the text).
template <std::uint64_t (*in_run)(std::uint64_t), bool (*is_run_byte)(char)>
std::size_t long_run_end(std::string_view source, std::size_t from) {
  while (source.size() - from >= 8) {
    const std::uint64_t outside = ~in_run(load_eight(source, from)) & kHighBits;
    if (outside != 0) return from + static_cast<std::size_t>(std::countr_zero(outside)) / 8;
    from += 8;
  }
  while (from < source.size() && is_run_byte(source[from])) ++from;
  return from;
}

/// long_run_end, with the common case of a run shorter than eight bytes kept inline.
template <std::uint64_t (*in_run)(std::uint64_t), bool (*is_run_byte)(char)>
inline std::size_t run_end(std::string_view source, std::size_t from) {
  if (source.size() - from >= 8) {
    const std::uint64_t outside = ~in_run(load_eight(source, from)) & kHighBits;
    if (outside != 0) return from + static_cast<std::size_t>(std::countr_zero(outside)) / 8;
  }
  return long_run_end<in_run, is_run_byte>(source, from);
}

static_assert(digit_bytes(0x3A39302F30B9) == 0x8080008000);  // the bytes 0xB9 0 / 0 9 :
static_assert(identifier_bytes(0x3F5F7A615A41407B) == 0x8080808080800000);  // {@AZaz_?
static_assert(space_or_newline_bytes(0x200C0B0A0D092000) == 0x8000008000008000);

}  // namespace byte_runs

/// The end of the run of identifier characters from `from`.
inline std::size_t identifier_end(std::string_view source, std::size_t from) {
  return byte_runs::run_end<byte_runs::identifier_bytes, is_identifier_char>(source, from);
}

/// The end of the run of digits from `from`.
inline std::size_t digits_end(std::string_view source, std::size_t from) {
  return byte_runs::run_end<byte_runs::digit_bytes, is_digit>(source, from);
}

/// The end of the run of white space that the scanner skips from `from`.
inline std::size_t white_space_end(std::string_view source, std::size_t from) {
  constexpr auto spaces_end = byte_runs::run_end<byte_runs::space_or_newline_bytes, is_scanner_white_space>;
  std::size_t end = spaces_end(source, from);
  while (end < source.size() && is_scanner_white_space(source[end])) end = spaces_end(source, end + 1);
  return end;
}

}  // namespace quillmar
