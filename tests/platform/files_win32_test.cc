// Whole-file reads and writes, file creation and folder creation on Windows, in a temporary folder.
#include <windows.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/platform.h"

namespace quillmar::platform {
namespace {

namespace fs = std::filesystem;

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() /
            ("quillmar-files-" + std::to_string(::GetCurrentProcessId()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    ASSERT_TRUE(fs::create_directory(root_));
  }
  void TearDown() override { fs::remove_all(root_); }

  // The program's paths are UTF-8 with forward slashes, as a user may type them.
  std::string path(std::string_view relative) const {
    return root_.generic_string() + "/" + std::string(relative);
  }

  void put(std::string_view relative, std::string_view bytes) const {
    std::ofstream(root_ / relative, std::ios::binary) << bytes;
  }

  std::string content(std::string_view relative) const {
    std::ifstream file(root_ / relative, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }

  fs::path root_;
};

TEST_F(FilesTest, ReadTakesTheBytesUnchanged) {
  const std::string bytes("\xEF\xBB\xBFprogram x;\r\nbegin\r\n\0end.", 28);
  put("bom.pas", bytes);
  EXPECT_EQ(read_file_utf8(path("bom.pas")), bytes);

  put("empty.pas", "");
  EXPECT_EQ(read_file_utf8(path("empty.pas")), "");

  // Larger than one read, with a two-byte character across every piece boundary.
  std::string big;
  while (big.size() < 3u * 1024 * 1024 + 1) big += "\xC3\xA9";
  put("big.pas", big);
  EXPECT_EQ(read_file_utf8(path("big.pas")), big);
}

TEST_F(FilesTest, ReadFailsAlikeForEveryCause) {
  put("ff.pas", "\xFF");
  put("surrogate.pas", "\xED\xA0\x80");
  fs::create_directory(root_ / "folder");
  put("file", "x");
  const std::string cases[] = {
      path("missing.pas"),    path("folder"), path("ff.pas"), path("surrogate.pas"),
      path("file/below"),     "",             path("ff.pas").insert(3, 1, '\0'),
  };
  for (const std::string& input : cases) {
    SCOPED_TRACE(input);
    EXPECT_EQ(read_file_utf8(input), std::nullopt);
  }
  EXPECT_FALSE(fs::exists(root_ / "missing.pas"));  // never created by a read
}

TEST_F(FilesTest, WriteCreatesOrReplacesWholly) {
  EXPECT_EQ(write_file(path("new.js"), "first"), std::nullopt);
  EXPECT_EQ(content("new.js"), "first");

  put("old.js", "a much longer old content");
  EXPECT_EQ(write_file(path("old.js"), "short\r\n"), std::nullopt);
  EXPECT_EQ(content("old.js"), "short\r\n");

  // A hidden file is emptied and written like any other, and stays hidden.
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

TEST_F(FilesTest, WriteAndCreateTellNotFoundFromOtherFailures) {
  fs::create_directory(root_ / "folder");
  struct Case {
    std::string path;
    FileFailure want;
  };
  const Case cases[] = {
      {path("no-such-folder/out.js"), FileFailure::NotFound},
      {"", FileFailure::NotFound},
      {path("folder"), FileFailure::Other},
      {path("nul") + std::string(1, '\0') + "x", FileFailure::Other},
      {path("bad\xFFname"), FileFailure::Other},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(write_file(c.path, "text"), c.want);
    CreatedFile created = create_file(c.path);
    EXPECT_EQ(created.failure, c.want);
    EXPECT_FALSE(created.file.is_open());
  }
  EXPECT_FALSE(fs::exists(root_ / "no-such-folder"));  // no folder is ever made
}

TEST_F(FilesTest, CreateEmptiesAndKeepsTheFileOpenForASecondWrite) {
  put("out.js", "old");
  CreatedFile created = create_file(path("out.js"));
  ASSERT_EQ(created.failure, std::nullopt);
  ASSERT_TRUE(created.file.is_open());
  EXPECT_EQ(content("out.js"), "");
  // The second write opens the path anew while the created file is still open.
  EXPECT_EQ(write_file(path("out.js"), "again"), std::nullopt);
  created.file.close();
  EXPECT_EQ(content("out.js"), "again");
}

TEST_F(FilesTest, AnOpenFileCanStillBeDeletedByOthers) {
  CreatedFile created = create_file(path("held.js"));
  ASSERT_TRUE(created.file.is_open());
  EXPECT_TRUE(::DeleteFileW((root_ / "held.js").wstring().c_str()));
}

TEST_F(FilesTest, WritingToTheNullDeviceSucceeds) {
  EXPECT_EQ(write_file("NUL", "discarded"), std::nullopt);
}

TEST_F(FilesTest, CreateDirectoryMakesOneLevelOnly) {
  EXPECT_TRUE(create_directory(path("one")));
  EXPECT_TRUE(fs::is_directory(root_ / "one"));
  EXPECT_FALSE(create_directory(path("one")));  // it exists now
  put("file", "x");
  EXPECT_FALSE(create_directory(path("file")));
  EXPECT_FALSE(create_directory(path("missing/two")));
  EXPECT_FALSE(fs::exists(root_ / "missing"));
  EXPECT_FALSE(create_directory(""));
}

}  // namespace
}  // namespace quillmar::platform
