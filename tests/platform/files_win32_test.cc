// Files on Windows: hidden files, long paths, the failures the system tells apart, sharing
// with other openers, and the null device.
#include <windows.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "files_fixture.h"
#include "platform/platform.h"

namespace quillmar::platform {
namespace {

namespace fs = std::filesystem;

TEST_F(FilesTest, AHiddenFileIsEmptiedAndWrittenAndStaysHidden) {
  put("hidden.js", "old");
  const std::wstring hidden = (root_ / "hidden.js").wstring();
  ASSERT_TRUE(::SetFileAttributesW(hidden.c_str(), FILE_ATTRIBUTE_HIDDEN));
  EXPECT_EQ(write_file(path("hidden.js"), ""), std::nullopt);
  EXPECT_EQ(content("hidden.js"), "");
  EXPECT_TRUE(::GetFileAttributesW(hidden.c_str()) & FILE_ATTRIBUTE_HIDDEN);
}

TEST_F(FilesTest, PathsBeyondTheOldLengthLimitWork) {
  const std::string folder = path(std::string(200, 'f'));
  ASSERT_TRUE(create_directory(folder));
  const std::string file = folder + "/" + std::string(200, 'g') + ".js";
  EXPECT_EQ(write_file(file, "long"), std::nullopt);
  EXPECT_EQ(read_file_utf8(file), "long");
  // The runtime's own remove cannot reach these paths: take them away in their long-path form.
  const std::wstring long_folder = L"\\\\?\\" + (root_ / std::string(200, 'f')).wstring();
  EXPECT_TRUE(::DeleteFileW((long_folder + L"\\" + std::wstring(200, L'g') + L".js").c_str()));
  EXPECT_TRUE(::RemoveDirectoryW(long_folder.c_str()));
}

TEST_F(FilesTest, APathThatIsNotUtf8IsRefused) {
  const RefusedPath cases[] = {{path("bad\xFFname"), FileFailure::Other}};
  expect_refused(cases);
}

TEST_F(FilesTest, AnOpenFileCanStillBeDeletedByOthers) {
  CreatedFile created = create_file(path("held.js"));
  ASSERT_TRUE(created.file.is_open());
  EXPECT_TRUE(::DeleteFileW((root_ / "held.js").wstring().c_str()));
}

TEST_F(FilesTest, WritingToTheNullDeviceSucceeds) {
  EXPECT_EQ(write_file("NUL", "discarded"), std::nullopt);
}

}  // namespace
}  // namespace quillmar::platform
