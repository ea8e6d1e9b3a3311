// UTF-8 <-> UTF-16 conversions, lossless for unpaired surrogates.
#include "platform/wide_text_win32.h"

#include <gtest/gtest.h>

#include "unicode/unicode.h"

namespace quillmar::platform {
namespace {

TEST(WideText, Utf16BecomesGeneralizedUtf8WithoutLoss) {
  struct Case {
    std::wstring units;
    std::string bytes;
    bool valid_utf8;
  };
  const Case cases[] = {
      {L"plain", "plain", true},
      {L"\u00e9\u20ac", "\xC3\xA9\xE2\x82\xAC", true},
      {{wchar_t(0xD83D), wchar_t(0xDE00)}, "\xF0\x9F\x98\x80", true},  // a pair: one character
      {{L'a', wchar_t(0xD800)}, "a\xED\xA0\x80", false},                // high at the end
      {{wchar_t(0xDC00), L'b'}, "\xED\xB0\x80" "b", false},             // low alone
      {{wchar_t(0xDC00), wchar_t(0xD800)}, "\xED\xB0\x80\xED\xA0\x80", false},  // reversed
      {{wchar_t(0xD800), wchar_t(0xD800), wchar_t(0xDC00)}, "\xED\xA0\x80\xF0\x90\x80\x80", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    EXPECT_EQ(to_wtf8(c.units), c.bytes);
    EXPECT_EQ(unicode::is_valid_utf8(c.bytes), c.valid_utf8);
    EXPECT_EQ(to_wide(c.bytes), c.units);  // and back, unchanged
  }
}

TEST(WideText, MalformedUtf8IsRefusedOrReplaced) {
  struct Case {
    std::string bytes;
    std::wstring lossy;
  };
  const Case cases[] = {
      {"\xC0\x80", L"\uFFFD\uFFFD"},              // overlong NUL
      {"a\xE2\x82", L"a\uFFFD\uFFFD"},            // cut short
      {"\xF5\x80\x80\x80", L"\uFFFD\uFFFD\uFFFD\uFFFD"},  // above U+10FFFF
      {"\x80x", L"\uFFFDx"},                      // a continuation byte alone
      {"\xF0\x82\x82\xAC", L"\uFFFD\uFFFD\uFFFD\uFFFD"},  // overlong four-byte form
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    EXPECT_EQ(to_wide(c.bytes), std::nullopt);
    EXPECT_EQ(to_wide_lossy(c.bytes), c.lossy);
  }
}

TEST(WideText, PiecesNeverEndBetweenTheHalvesOfAPair) {
  const wchar_t high = 0xD83D, low = 0xDE00;
  struct Case {
    std::wstring units;
    std::size_t want;
  };
  const Case cases[] = {
      {L"abc", 3},                          // all of it fits
      {L"abcd", 4},                         // exactly
      {{L'a', L'b', L'c', high, low}, 3},   // the pair goes to the next piece
      {{L'a', L'b', L'c', L'd', high}, 4},  // a pair at the limit's far side is untouched
      {{L'a', L'b', L'c', high, L'x'}, 4},  // an unpaired high half: nothing to keep together
      {{high, low, high, low, L'x'}, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.want);
    EXPECT_EQ(piece_length(c.units, 4), c.want);
  }
}

TEST(WideText, ErrorDescriptionHasTheSystemsMessageAndTheCode) {
  const std::string description = error_description(ERROR_FILE_NOT_FOUND);
  EXPECT_TRUE(description.ends_with(" (os error 2)")) << description;
  EXPECT_GT(description.size(), std::string_view(" (os error 2)").size());
  EXPECT_EQ(description.find_first_of("\r\n"), std::string::npos) << description;
}

}  // namespace
}  // namespace quillmar::platform
