// Cutting command lines into words by the C runtime's documented rules.
#include "platform/command_line_win32.h"

#include <gtest/gtest.h>

namespace quillmar::platform {
namespace {

TEST(CommandLine, SplitsByTheDocumentedRules) {
  struct Case {
    std::wstring_view line;
    std::vector<std::wstring> words;
  };
  const Case cases[] = {
      // The program's path: quotes only group, backslashes are plain, even before a quote.
      {LR"("C:\Program Files\q.exe" x)", {LR"(C:\Program Files\q.exe)", L"x"}},
      {LR"("C:\dir\" next)", {LR"(C:\dir\)", L"next"}},
      {LR"(C:\a"b c"d\q.exe)", {LR"(C:\ab cd\q.exe)"}},
      {L"q.exe", {L"q.exe"}},
      {L" a b", {L"", L"a", L"b"}},  // a leading blank ends an empty program path
      // The documented examples.
      {LR"(p "abc" d e)", {L"p", L"abc", L"d", L"e"}},
      {LR"(p a\\\b d"e f"g h)", {L"p", LR"(a\\\b)", L"de fg", L"h"}},
      {LR"(p a\\\"b c d)", {L"p", LR"(a\"b)", L"c", L"d"}},
      {LR"(p a\\\\"b c" d e)", {L"p", LR"(a\\b c)", L"d", L"e"}},
      {LR"(p a"b"" c d)", {L"p", LR"(ab" c d)"}},  // "" inside quotes: a quote, still quoted
      // Blanks, empty and unfinished arguments, backslashes at the end.
      {L"p\ta \t b  ", {L"p", L"a", L"b"}},
      {LR"(p "" x)", {L"p", L"", L"x"}},
      {LR"(p """")", {L"p", LR"(")"}},
      {LR"(p "a b)", {L"p", L"a b"}},
      {LR"(p a\\ b\)", {L"p", LR"(a\\)", LR"(b\)"}},
      {LR"(p \"x\")", {L"p", LR"("x")"}},
      {LR"(p --name "my project")", {L"p", L"--name", L"my project"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.line.begin(), c.line.end()));
    EXPECT_EQ(split_command_line(c.line), c.words);
  }
}

}  // namespace
}  // namespace quillmar::platform
