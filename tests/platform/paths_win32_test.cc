// Long-path forms, and paths made absolute against the current folder.
#include "platform/paths_win32.h"

#include <windows.h>
#include <gtest/gtest.h>

namespace quillmar::platform {
namespace {

// Each wide character is cast to a single char, so only ASCII comes through intact; it serves only
// as a trace label.
std::string narrow(std::wstring_view wide) { return std::string(wide.begin(), wide.end()); }

TEST(Paths, LongPathFormOfEachShape) {
  struct Case {
    std::wstring_view absolute;
    std::wstring_view want;
  };
  const Case cases[] = {
      {LR"(C:\dir\file.pas)", LR"(\\?\C:\dir\file.pas)"},
      {LR"(z:\)", LR"(\\?\z:\)"},
      {LR"(\\server\share\dir\f)", LR"(\\?\UNC\server\share\dir\f)"},
      {LR"(\\?\C:\already)", LR"(\\?\C:\already)"},
      {LR"(\\?\UNC\server\share)", LR"(\\?\UNC\server\share)"},
      {LR"(\\.\NUL)", LR"(\\.\NUL)"},
      {LR"(\\.\pipe\name)", LR"(\\.\pipe\name)"},
      {LR"(C:relative)", LR"(C:relative)"},  // no other shape is touched
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(narrow(c.absolute));
    EXPECT_EQ(long_path_form(c.absolute), c.want);
  }
}

TEST(Paths, RelativePathsAreMadeAbsoluteAgainstTheCurrentFolder) {
  wchar_t current[MAX_PATH];
  DWORD length = ::GetCurrentDirectoryW(MAX_PATH, current);
  ASSERT_GT(length, 0u);
  std::wstring folder(current, length);
  // GetCurrentDirectoryW ends with a backslash only at a drive root such as C:\, so one is added
  // to let the prefix join a relative path directly.
  if (!folder.ends_with(L'\\')) folder += L'\\';
  const std::wstring prefix = long_path_form(folder);

  EXPECT_EQ(windows_path("dist/index.js"), prefix + L"dist\\index.js");
  // Forward slashes become backslashes, and . and .. are resolved, so ./a/../b.pas ends up as
  // b.pas in the current folder.
  EXPECT_EQ(windows_path("./a/../b.pas"), prefix + L"b.pas");
  EXPECT_EQ(windows_path("caf\xC3\xA9"), prefix + L"caf\u00e9");
  const std::string deep(300, 'd');  // longer than the old MAX_PATH on its own
  EXPECT_EQ(windows_path(deep), prefix + std::wstring(300, L'd'));
}

TEST(Paths, TextsThatNameNoFileAreRefused) {
  // An embedded NUL or invalid UTF-8 gives no path at all, while the empty text gives an empty
  // wide string.
  EXPECT_EQ(windows_path(std::string("a\0b", 3)), std::nullopt);
  EXPECT_EQ(windows_path("\xFF"), std::nullopt);
  EXPECT_EQ(windows_path(""), std::wstring());  // left to the file functions, which find nothing
}

}  // namespace
}  // namespace quillmar::platform
