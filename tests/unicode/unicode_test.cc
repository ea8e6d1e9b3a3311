// Tests for UTF-8 handling and the Unicode character properties and lower-casing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "unicode/unicode.h"

namespace quillmar::unicode {
namespace {

// The cases sit on each edge of the UTF-8 rules: the last code point and the two just around the
// surrogate block pass, while overlong forms, surrogates, points above U+10FFFF, lead bytes from
// F5 up, cut-off sequences and stray continuation bytes all fail.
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
  // Includes the points on each side of every encoding-length limit (0x7F/0x80, 0x7FF/0x800,
  // 0xFFFF/0x10000) and U+10FFFF, so every sequence length is decoded from both ends.
  const char32_t points[] = {U'A', 0x7F, 0x80, 0xE9, 0x7FF, 0x800, 0x20AC, 0xFFFF, 0x10000, 0x1F600,
                             0x10FFFF};
  std::string text;
  for (char32_t point : points) append_utf8(text, point);
  ASSERT_TRUE(is_valid_utf8(text));

  std::size_t offset = 0;
  for (char32_t point : points) {
    const Decoded decoded = decode_at(text, offset);
    EXPECT_EQ(decoded.code_point, point) << "at " << offset;
    // Each step advances by the decoded length, so the lengths must sum exactly to the text's
    // size; one wrong length would shift every later decode.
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

// Unchecked text must not stall a decoding loop or read past the text.
TEST(Utf8, MalformedBytesDecodeAsOneReplacementCharacter) {
  const std::string truncated = "a\xE2\x82";
  // At a cut-off three-byte lead, decoding yields U+FFFD and takes just one byte, so a loop still
  // moves forward and never reads past the text.
  EXPECT_EQ(decode_at(truncated, 1).code_point, 0xFFFDu);
  EXPECT_EQ(decode_at(truncated, 1).length, 1u);
  EXPECT_EQ(decode_at("\xFF", 0).length, 1u);
  // Walking back over five continuation bytes with no lead, only one byte is taken; to_lower below
  // likewise turns the stray 0xFF into U+FFFD.
  EXPECT_EQ(decode_before("\x80\x80\x80\x80\x80", 5).length, 1u);
  EXPECT_EQ(decode_before("a\x80", 2).code_point, 0xFFFDu);
  EXPECT_EQ(to_lower("A\xFF" "B"), "a\uFFFDb");
}

TEST(Utf8, EncodedLengths) {
  struct Case {
    char32_t point;
    std::string bytes;
  };
  // The largest one-byte point and the smallest point of each longer form.
  const Case cases[] = {
      {0x7F, "\x7F"}, {0x80, "\xC2\x80"}, {0x800, "\xE0\xA0\x80"}, {0x10000, "\xF0\x90\x80\x80"}};
  for (const Case& c : cases) {
    std::string out;
    append_utf8(out, c.point);
    // The cast makes the stream print a number; the unary + in the tests below does the same by
    // promoting char32_t to an integer.
    EXPECT_EQ(out, c.bytes) << std::hex << static_cast<unsigned>(c.point);
  }
}

// Controls 09 to 0D, U+0085 and the no-break spaces are white space, while U+200B, U+2060 and
// U+FEFF, which look like spacing, are expected to be rejected.
TEST(WhiteSpace, ExactlyTheWhiteSpaceProperty) {
  const char32_t yes[] = {0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x20,   0x85,   0xA0,   0x1680,
                          0x2000, 0x200A, 0x2028, 0x2029, 0x202F, 0x205F, 0x3000};
  const char32_t no[] = {0x08, 0x0E, 0x1F, U'a', 0x180E, 0x200B, 0x2060, 0xFEFF, 0x21};
  for (char32_t point : yes) EXPECT_TRUE(is_white_space(point)) << std::hex << +point;
  for (char32_t point : no) EXPECT_FALSE(is_white_space(point)) << std::hex << +point;
}

// Full lower-casing may lengthen text, as U+0130 becomes i plus a combining dot, and uses no
// locale tailoring; capital sigma becomes the final form U+03C2 when a cased letter precedes it
// and none follows, looking past case-ignorable characters such as apostrophes and combining
// marks, while a digit or space ends the look.
TEST(ToLower, FullMappingWithFinalSigma) {
  struct Case {
    const char* name;
    std::string text;
    std::string want;
  };
  // In sigma then sigma, the first sigma is followed by a cased letter, the second sigma, so only
  // the last one takes the final form.
  const Case cases[] = {
      {"ascii", "Compile NEW init 42_x", "compile new init 42_x"},
      {"no Turkish tailoring", "I", "i"},
      {"dotted capital I becomes two", "\u0130", "i\u0307"},
      {"title case digraph", "\u01C5", "\u01C6"},
      {"Kelvin sign", "\u212A", "k"},
      {"capital sharp s", "\u1E9E", "\u00DF"},
      {"four-byte letter", "\U00010400", "\U00010428"},
      {"uncased text unchanged", "\u65E5\u672C \u00DF \u03C2", "\u65E5\u672C \u00DF \u03C2"},
      {"sigma ending a word", "\u039F\u0394\u039F\u03A3", "\u03BF\u03B4\u03BF\u03C2"},
      {"sigma inside a word", "\u0391\u03A3\u0391", "\u03B1\u03C3\u03B1"},
      {"sigma starting a word", "\u03A3\u0391", "\u03C3\u03B1"},
      {"sigma alone", "\u03A3", "\u03C3"},
      {"sigma then sigma", "\u0391\u03A3\u03A3", "\u03B1\u03C3\u03C2"},
      {"apostrophe after final sigma", "\u0391\u03A3'", "\u03B1\u03C2'"},
      {"apostrophe before final sigma", "\u0391'\u03A3", "\u03B1'\u03C2"},
      {"cased letter beyond the apostrophe", "\u0391\u03A3'\u0391", "\u03B1\u03C3'\u03B1"},
      {"right single quote passed over", "\u0391\u03A3\u2019", "\u03B1\u03C2\u2019"},
      {"combining mark passed over", "\u0391\u03A3\u0301", "\u03B1\u03C2\u0301"},
      {"digit stops the look-ahead", "\u0391\u03A31\u0391", "\u03B1\u03C21\u03B1"},
      {"digit stops the look-behind", "\u03911\u03A3", "\u03B11\u03C3"},
      {"space ends the word", "\u0391\u03A3 \u0391", "\u03B1\u03C2 \u03B1"},
      // U+0345 is both cased and case-ignorable; it counts as cased.
      {"cased mark before", "1\u0345\u03A3", "1\u0345\u03C2"},
      {"cased mark after", "\u0391\u03A3\u0345", "\u03B1\u03C3\u0345"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(to_lower(c.text), c.want);
  }
}

TEST(GraphemeExtend, MarksAndOtherExtenders) {
  // Combining marks, the zero-width non-joiner, a variation selector and tag characters count; the
  // zero-width joiner, the spacing mark U+0903 and the emoji modifier U+1F3FB do not.
  const char32_t yes[] = {0x0300, 0x0301, 0x036F, 0x200C, 0xFE0F, 0xE0020, 0xE01EF};
  const char32_t no[] = {U'a', 0xE9, 0x02FF, 0x0370, 0x0903, 0x200D, 0x1F3FB};
  for (char32_t point : yes) EXPECT_TRUE(is_grapheme_extend(point)) << std::hex << +point;
  for (char32_t point : no) EXPECT_FALSE(is_grapheme_extend(point)) << std::hex << +point;
}

// Unprintable means the categories Cc, Cf, Cs, Co, Cn, Zs, Zl and Zp; points listed nowhere in the
// data count as Cn, and points inside a range given by a First and a Last line take that range's
// category.
TEST(UnprintableCategory, ControlFormatPrivateUnassignedSeparators) {
  const char32_t yes[] = {
      0x0000, 0x001F, 0x007F, 0x009F,  // Cc
      0x00AD, 0x200B, 0xFEFF,          // Cf
      0xD800, 0xDFFF,                  // Cs, a First/Last range
      0xE000, 0xF8FF, 0xF0000,         // Co
      0x0378, 0xFFFF, 0x2FFFF, 0x10FFFF,  // Cn: not listed at all
      0x0020, 0x00A0, 0x3000,          // Zs
      0x2028, 0x2029,                  // Zl, Zp
  };
  const char32_t no[] = {
      U'a', U'~', 0x00A1, 0x00E9, 0x0301, 0xFFFD, 0x1F600,
      0x4E00, 0x9FFF, 0xAC00, 0xD7A3, 0x20000,  // inside and at the ends of First/Last ranges
  };
  for (char32_t point : yes) EXPECT_TRUE(is_unprintable_category(point)) << std::hex << +point;
  for (char32_t point : no) EXPECT_FALSE(is_unprintable_category(point)) << std::hex << +point;
}

// The committed tables must be what the generator makes of the installed data.
TEST(GeneratedTables, MatchTheGenerator) {
  // Skipping rather than failing keeps the suite usable where the character data or python3 is
  // absent.
  if (!std::filesystem::exists("/usr/share/unicode/UnicodeData.txt")) {
    GTEST_SKIP() << "the Unicode character database is not installed in /usr/share/unicode";
  }
  if (std::system("python3 --version > /dev/null 2>&1") != 0) {
    GTEST_SKIP() << "python3 is not available to run tools/gen_unicode_tables.py";
  }
  // QUILLMAR_SOURCE_DIR must expand to a string naming the source tree, so the script is found
  // from any working directory.
  const std::string command =
      std::string("python3 ") + QUILLMAR_SOURCE_DIR + "/tools/gen_unicode_tables.py --check";
  // Only a zero status from std::system passes; any other value fails the test and prints the
  // command that was run.
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
}

}  // namespace
}  // namespace quillmar::unicode
