// For many generated texts, valid UTF-8 and arbitrary bytes: every byte lies in
// exactly one token's stretch or in skipped white space, in order, and the payloads
// keep their promises.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <string>
#include <string_view>

#include "scan_text.h"
#include "scanner/char_class.h"
#include "scanner/scanner.h"

namespace quillmar {
namespace {

using testing::escaped;

// Pieces that reach every pattern, its edges and broken forms; any mix of them is valid UTF-8.
constexpr std::array<std::string_view, 44> kPieces{
    "program", "PROGRAM x", "array", "array ", "Array", "end", "end.", "END", "begin", "clear",
    "clear()", "cleanln(", "mul", "x", "_", "?", "Zq", "0", "12", "1.5", ".", "..", "\"", "'",
    "\\", "{", "}", "*", "(", ")", ":", "=", "<", ">", "\n", "\r\n", " ", "\t",
    "\xC2\xA0",          // U+00A0
    "\xE3\x80\x80",      // U+3000
    "\xE2\x80\x8B",      // U+200B
    "\xCC\x81",          // a combining accent
    "\xF0\x9F\x98\x80",  // an emoji
    "\xEF\xBB\xBF",      // a byte-order mark
};

std::string valid_text(std::mt19937& random) {
  std::uniform_int_distribution<std::size_t> piece(0, kPieces.size() - 1);
  std::uniform_int_distribution<int> count(0, 24);
  std::string text;
  for (int n = count(random); n > 0; --n) text += kPieces[piece(random)];
  return text;
}

std::string random_bytes(std::mt19937& random) {
  std::uniform_int_distribution<int> byte(0, 255);
  std::uniform_int_distribution<int> count(0, 40);
  std::string text;
  for (int n = count(random); n > 0; --n) text += static_cast<char>(byte(random));
  return text;
}

bool is_character_boundary(std::string_view text, std::size_t offset) {
  return offset == text.size() || (static_cast<unsigned char>(text[offset]) & 0xC0) != 0x80;
}

// What the scanner promises of a token's payload, or the empty string.
std::string broken_promise(const Token& token, std::string_view stretch, bool valid) {
  const std::string_view text = token.text();
  const TokenKind kind = token.kind();
  if (kind == TokenKind::Identifier) {
    const bool names_only = std::ranges::all_of(text, is_identifier_char);
    return names_only && !text.empty() && text == stretch ? "" : "identifier text";
  }
  if (kind == TokenKind::StringLiteral) {
    return text == stretch && text.size() >= 2 && text.front() == text.back() ? "" : "string text";
  }
  if (kind == TokenKind::Comment) {
    if (text.empty() || text != stretch.substr(0, text.size())) return "comment text";
    // On valid text no white space is left at the end.
    const Scanner rescan{.token = std::nullopt, .source = text, .token_start = 0, .token_end = text.size()};
    return valid && token_text(rescan) != text ? "comment trailing white space" : "";
  }
  if (kind == TokenKind::NumberLiteral) {
    return std::isnan(token.number()) || token.number() < 0 ? "number" : "";
  }
  return "";
}

void check_text(std::string_view source, bool valid) {
  SCOPED_TRACE(escaped(source));
  Scanner scanner{.token = std::nullopt, .source = source, .token_start = 0, .token_end = 0};
  std::size_t covered = 0;  // every byte before this is in a token or skipped
  for (std::size_t call = 0; call <= source.size(); ++call) {
    scanner.token_start = scanner.token_end;
    next_token(scanner);
    ASSERT_LE(covered, scanner.token_start);
    ASSERT_LE(scanner.token_start, scanner.token_end);
    ASSERT_LE(scanner.token_end, source.size());
    for (std::size_t at = covered; at < scanner.token_start; ++at) {
      ASSERT_TRUE(is_scanner_white_space(source[at])) << "byte " << at << " is in no token";
    }
    if (!scanner.token) {
      ASSERT_EQ(scanner.token_end, source.size());
      return;
    }
    ASSERT_LT(scanner.token_start, scanner.token_end) << "an empty token";
    if (valid) {
      ASSERT_TRUE(is_character_boundary(source, scanner.token_end));
    }
    const std::string_view stretch =
        source.substr(scanner.token_start, scanner.token_end - scanner.token_start);
    ASSERT_EQ(broken_promise(*scanner.token, stretch, valid), "") << escaped(stretch);
    covered = scanner.token_end;
  }
  FAIL() << "more calls than bytes";
}

TEST(ScannerProperty, EveryByteLiesInOneTokenOrInSkippedWhiteSpace) {
  std::mt19937 random(20261215);
  for (int round = 0; round < 20000; ++round) {
    check_text(valid_text(random), true);
    check_text(random_bytes(random), false);
    if (HasFatalFailure()) return;
  }
}

}  // namespace
}  // namespace quillmar
