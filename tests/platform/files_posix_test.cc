// Whole-file reads and writes, file creation and folder creation against a real temporary folder.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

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
    std::string pattern = (fs::temp_directory_path() / "quillmar-files-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
  }
  void TearDown() override { fs::remove_all(root_); }

  std::string path(std::string_view relative) const { return root_ + "/" + std::string(relative); }

  void put(std::string_view relative, std::string_view bytes) const {
    std::ofstream(path(relative), std::ios::binary) << bytes;
  }

  std::string content(std::string_view relative) const {
    std::ifstream file(path(relative), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }

  std::string root_;
};

TEST_F(FilesTest, ReadTakesTheBytesUnchanged) {
  const std::string bytes = "\xEF\xBB\xBFprogram x;\r\nbegin\r\n\0end.";
  put("bom.pas", bytes);
  EXPECT_EQ(read_file_utf8(path("bom.pas")), bytes);

  put("empty.pas", "");
  EXPECT_EQ(read_file_utf8(path("empty.pas")), "");

  // Larger than one read, with a multi-byte character across every piece boundary.
  std::string big;
  while (big.size() < 3u * 1024 * 1024) big += "\xC3\xA9";
  put("big.pas", big);
  EXPECT_EQ(read_file_utf8(path("big.pas")), big);
}

TEST_F(FilesTest, ReadFailsAlikeForEveryCause) {
  put("ff.pas", "\xFF");
  put("cut.pas", "ok \xE2\x82");
  put("surrogate.pas", "\xED\xA0\x80");
  fs::create_directory(path("folder"));
  put("file", "x");
  const std::string cases[] = {
      path("missing.pas"), path("folder"),   path("ff.pas"), path("cut.pas"),
      path("surrogate.pas"), path("file/below"), "",        path("ff.pas").insert(3, 1, '\0'),
  };
  for (const std::string& input : cases) {
    SCOPED_TRACE(input);
    EXPECT_EQ(read_file_utf8(input), std::nullopt);
  }
  EXPECT_FALSE(fs::exists(path("missing.pas")));  // never created by a read
}

TEST_F(FilesTest, WriteCreatesOrReplacesWholly) {
  EXPECT_EQ(write_file(path("new.js"), "first"), std::nullopt);
  EXPECT_EQ(content("new.js"), "first");

  put("old.js", "a much longer old content");
  EXPECT_EQ(write_file(path("old.js"), "short"), std::nullopt);
  EXPECT_EQ(content("old.js"), "short");

  EXPECT_EQ(write_file(path("old.js"), ""), std::nullopt);
  EXPECT_EQ(content("old.js"), "");
  EXPECT_TRUE(fs::exists(path("old.js")));
}

TEST_F(FilesTest, NewFilesGetReadWriteForAllLessTheUmask) {
  mode_t old_mask = ::umask(022);
  EXPECT_EQ(write_file(path("written"), "x"), std::nullopt);
  CreatedFile created = create_file(path("created"));
  ::umask(old_mask);
  ASSERT_TRUE(created.file.is_open());
  for (const char* name : {"written", "created"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(fs::status(path(name)).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                  fs::perms::others_read);
  }
}

TEST_F(FilesTest, WriteAndCreateTellNotFoundFromOtherFailures) {
  fs::create_directory(path("folder"));
  put("file", "x");
  struct Case {
    std::string path;
    FileFailure want;
  };
  const Case cases[] = {
      {path("no-such-folder/out.js"), FileFailure::NotFound},
      {path("file/out.js"), FileFailure::NotFound},  // a file where a folder should be
      {"", FileFailure::NotFound},
      {path("folder"), FileFailure::Other},
      {path("nul") + std::string(1, '\0') + "x", FileFailure::Other},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(write_file(c.path, "text"), c.want);
    CreatedFile created = create_file(c.path);
    EXPECT_EQ(created.failure, c.want);
    EXPECT_FALSE(created.file.is_open());
  }
  EXPECT_FALSE(fs::exists(path("no-such-folder")));  // no folder is ever made
  EXPECT_FALSE(fs::exists(path("nul")));
}

TEST_F(FilesTest, WriteThatTheDeviceRefusesFails) {
  EXPECT_EQ(write_file("/dev/full", "text"), FileFailure::Other);
}

TEST_F(FilesTest, CreateEmptiesAndKeepsTheFileOpenForASecondWrite) {
  put("out.js", "old");
  CreatedFile created = create_file(path("out.js"));
  ASSERT_EQ(created.failure, std::nullopt);
  ASSERT_TRUE(created.file.is_open());
  EXPECT_EQ(content("out.js"), "");
  EXPECT_EQ(write_file(path("out.js"), "second"), std::nullopt);
  created.file.close();
  EXPECT_FALSE(created.file.is_open());
  EXPECT_EQ(content("out.js"), "second");
}

TEST_F(FilesTest, MovedFileClosesOnce) {
  File first = std::move(create_file(path("a")).file);
  ASSERT_TRUE(first.is_open());
  std::intptr_t handle = first.handle();
  File second;
  second = std::move(first);
  EXPECT_FALSE(first.is_open());
  EXPECT_EQ(second.handle(), handle);
  second = File();  // closes it; the moved-from first must not close it again
  EXPECT_FALSE(second.is_open());
  EXPECT_EQ(::fcntl(static_cast<int>(handle), F_GETFD), -1);
}

TEST_F(FilesTest, CreateDirectoryMakesOneLevelOnly) {
  EXPECT_TRUE(create_directory(path("one")));
  EXPECT_TRUE(fs::is_directory(path("one")));
  EXPECT_FALSE(create_directory(path("one")));  // exists already
  put("file", "x");
  EXPECT_FALSE(create_directory(path("file")));
  EXPECT_FALSE(create_directory(path("two/three")));
  EXPECT_FALSE(fs::exists(path("two")));
}

}  // namespace
}  // namespace quillmar::platform
