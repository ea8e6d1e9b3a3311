// Whole-file reads and writes, file creation and folder creation, as every system does them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "files_fixture.h"
#include "platform/platform.h"

namespace quillmar::platform {
namespace {

namespace fs = std::filesystem;

TEST_F(FilesTest, ReadTakesTheBytesUnchanged) {
  // The explicit length keeps the bytes after the embedded NUL; the byte order mark and the CR LF
  // pairs must also come back untouched.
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
  // A lone 0xFF, a three-byte sequence cut after two bytes, and an encoded surrogate are each
  // invalid UTF-8.
  put("ff.pas", "\xFF");
  put("cut.pas", "ok \xE2\x82");
  put("surrogate.pas", "\xED\xA0\x80");
  fs::create_directory(root_ / "folder");
  put("file", "x");
  // Besides the invalid files, the cases hold a folder, a file used as a folder, the empty path,
  // and the path with a NUL put in at index 3; each must give the same empty result.
  const std::string cases[] = {
      path("missing.pas"), path("folder"),   path("ff.pas"), path("cut.pas"),
      path("surrogate.pas"), path("file/below"), "",        path("ff.pas").insert(3, 1, '\0'),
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
  // The new content is shorter, so this checks that the old tail is cut off rather than left
  // behind the new bytes.
  EXPECT_EQ(write_file(path("old.js"), "short\r\n"), std::nullopt);
  EXPECT_EQ(content("old.js"), "short\r\n");

  // Writing nothing empties the file but does not remove it.
  EXPECT_EQ(write_file(path("old.js"), ""), std::nullopt);
  EXPECT_EQ(content("old.js"), "");
  EXPECT_TRUE(fs::exists(root_ / "old.js"));
}

TEST_F(FilesTest, WriteAndCreateTellNotFoundFromOtherFailures) {
  fs::create_directory(root_ / "folder");
  // The empty path counts as not found, while an existing folder and a path with a NUL count as
  // other failures.
  const RefusedPath cases[] = {
      {path("no-such-folder/out.js"), FileFailure::NotFound},
      {"", FileFailure::NotFound},
      {path("folder"), FileFailure::Other},
      {path("nul") + std::string(1, '\0') + "x", FileFailure::Other},
  };
  expect_refused(cases);
  EXPECT_FALSE(fs::exists(root_ / "no-such-folder"));  // no folder is ever made
}

TEST_F(FilesTest, CreateEmptiesAndKeepsTheFileOpenForASecondWrite) {
  put("out.js", "old");
  CreatedFile created = create_file(path("out.js"));
  ASSERT_EQ(created.failure, std::nullopt);
  ASSERT_TRUE(created.file.is_open());
  // The file is emptied as soon as it is created, not when it is closed.
  EXPECT_EQ(content("out.js"), "");
  // The second write opens the path anew while the created file is still open.
  EXPECT_EQ(write_file(path("out.js"), "second"), std::nullopt);
  // Closing the created file writes nothing of its own, so the bytes of the second write remain.
  created.file.close();
  EXPECT_FALSE(created.file.is_open());
  EXPECT_EQ(content("out.js"), "second");
}

TEST_F(FilesTest, CreateDirectoryMakesOneLevelOnly) {
  EXPECT_TRUE(create_directory(path("one")));
  EXPECT_TRUE(fs::is_directory(root_ / "one"));
  // A folder that exists already gives false, just as a file in its place does.
  EXPECT_FALSE(create_directory(path("one")));  // it exists now
  put("file", "x");
  EXPECT_FALSE(create_directory(path("file")));
  // The parent is missing, and only the last level is ever made, so this fails.
  EXPECT_FALSE(create_directory(path("missing/two")));
  EXPECT_FALSE(fs::exists(root_ / "missing"));
  EXPECT_FALSE(create_directory(""));
}

}  // namespace
}  // namespace quillmar::platform
