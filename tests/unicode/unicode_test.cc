// Tests for UTF-8 handling and the Unicode character properties and lower-casing.
#include <gtest/gtest.h>

#include <string>

#include "unicode/unicode.h"

namespace quillmar::unicode {
namespace {

TEST(Utf8, Validity) {
  struct Case {
    std::string bytes;
    bool valid;
  };
  const Case cases[] = {
      {"", true},
      {"plain ascii", true},
      {"\xC3\xA9", true},                  // U+00E9
      {"\xEF\xBF\xBF", true},              // U+FFFF
      {"\xF0\x9F\x98\x80", true},          // U+1F600
      {"\xF4\x8F\xBF\xBF", true},          // U+10FFFF, the last code point
      {"\xED\x9F\xBF", true},              // U+D7FF, just below the surrogates
      {"\xEE\x80\x80", true},              // U+E000, just above them
      {"\xC0\x80", false},                 // overlong NUL
      {"\xC1\xBF", false},                 // overlong U+007F
      {"\xE0\x9F\xBF", false},             // overlong U+07FF
      {"\xF0\x8F\xBF\xBF", false},         // overlong U+FFFF
      {"\xED\xA0\x80", false},             // U+D800
      {"\xED\xBF\xBF", false},             // U+DFFF
      {"\xF4\x90\x80\x80", false},         // U+110000
      {"\xF5\x80\x80\x80", false},         // lead byte beyond the range
      {"\xC3", false},                     // truncated at the end
      {"\xE2\x82", false},                 // truncated three-byte form
      {"\xF0\x9F\x98", false},             // truncated four-byte form
      {"\xE2\x82x", false},                // continuation replaced by ASCII
      {"\x80", false},                     // lone continuation byte
      {"a\xFF" "b", false},                // byte that never occurs
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.bytes));
    EXPECT_EQ(is_valid_utf8(c.bytes), c.valid);
  }
}

TEST(Utf8, DecodesFromBothEndsAndRoundTrips) {
  const char32_t points[] = {U'A', 0x7F, 0x80, 0xE9, 0x7FF, 0x800, 0x20AC, 0xFFFF, 0x10000, 0x1F600,
                             0x10FFFF};
  std::string text;
  for (char32_t point : points) append_utf8(text, point);
  ASSERT_TRUE(is_valid_utf8(text));

  std::size_t offset = 0;
  for (char32_t point : points) {
    const Decoded decoded = decode_at(text, offset);
    EXPECT_EQ(decoded.code_point, point) << "at " << offset;
    offset += decoded.length;
  }
  EXPECT_EQ(offset, text.size());

  std::size_t end = text.size();
  for (auto it = std::rbegin(points); it != std::rend(points); ++it) {
    const Decoded decoded = decode_before(text, end);
    EXPECT_EQ(decoded.code_point, *it) << "before " << end;
    end -= decoded.length;
  }
  EXPECT_EQ(end, 0u);
}

TEST(Utf8, EncodedLengths) {
  struct Case {
    char32_t point;
    std::string bytes;
  };
  const Case cases[] = {
      {0x7F, "\x7F"}, {0x80, "\xC2\x80"}, {0x800, "\xE0\xA0\x80"}, {0x10000, "\xF0\x90\x80\x80"}};
  for (const Case& c : cases) {
    std::string out;
    append_utf8(out, c.point);
    EXPECT_EQ(out, c.bytes) << std::hex << static_cast<unsigned>(c.point);
  }
}

TEST(WhiteSpace, ExactlyTheWhiteSpaceProperty) {
  const char32_t yes[] = {0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x20,   0x85,   0xA0,   0x1680,
                          0x2000, 0x200A, 0x2028, 0x2029, 0x202F, 0x205F, 0x3000};
  const char32_t no[] = {0x08, 0x0E, 0x1F, U'a', 0x180E, 0x200B, 0x2060, 0xFEFF, 0x21};
  for (char32_t point : yes) EXPECT_TRUE(is_white_space(point)) << std::hex << +point;
  for (char32_t point : no) EXPECT_FALSE(is_white_space(point)) << std::hex << +point;
}

}  // namespace
}  // namespace quillmar::unicode
