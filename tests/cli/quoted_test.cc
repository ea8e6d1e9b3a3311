// The quoted form in which the project name is shown.
#include "cli/quoted.h"

#include <gtest/gtest.h>

namespace quillmar {
namespace {

TEST(Quoted, EscapesWhatWouldNotShow) {
  struct Case {
    std::string_view text;
    std::string_view want;
  };
  const Case cases[] = {
      {"", R"("")"},
      {"demo", R"("demo")"},
      {"my app", R"("my app")"},
      {"it's", R"("it's")"},
      {R"(say "hi")", R"("say \"hi\"")"},
      {R"(C:\Users\me)", R"("C:\\Users\\me")"},
      {std::string_view("a\0b", 3), R"("a\0b")"},
      {"\t\n\r", R"("\t\n\r")"},
      {"\x01\x1B\x1F", R"("\u{1}\u{1b}\u{1f}")"},
      {"\x7F", R"("\u{7f}")"},
      // A combining accent is escaped wherever it stands, also after its letter.
      {"e\xCC\x81", R"("e\u{301}")"},
      {"\xCC\x81x", R"("\u{301}x")"},
      // Cf, Zs other than the plain space, Zl, Co, Cn.
      {"\xE2\x80\x8B", R"("\u{200b}")"},
      {"\xC2\xA0", R"("\u{a0}")"},
      {"\xE2\x80\xA8", R"("\u{2028}")"},
      {"\xEE\x80\x80", R"("\u{e000}")"},
      {"\xF4\x8F\xBF\xBF", R"("\u{10ffff}")"},
      // Printable letters and symbols beyond ASCII pass unchanged.
      {"\xC3\xA9t\xC3\xA9 \xE6\x97\xA5 \xF0\x9F\x98\x80",
       "\"\xC3\xA9t\xC3\xA9 \xE6\x97\xA5 \xF0\x9F\x98\x80\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.want);
    EXPECT_EQ(quoted(c.text), c.want);
  }
}

}  // namespace
}  // namespace quillmar
