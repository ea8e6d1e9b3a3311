// Files on POSIX systems: the modes of new files, the failures the system tells apart, a
// device that refuses, and the descriptor that a File owns.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "files_fixture.h"
#include "platform/platform.h"

namespace quillmar::platform {
namespace {

namespace fs = std::filesystem;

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

TEST_F(FilesTest, AFileWhereAFolderShouldBeIsNotFound) {
  put("file", "x");
  const RefusedPath cases[] = {{path("file/out.js"), FileFailure::NotFound}};
  expect_refused(cases);
}

TEST_F(FilesTest, APathWithANulByteNamesNoShorterFile) {
  const RefusedPath cases[] = {{path("nul") + std::string(1, '\0') + "x", FileFailure::Other}};
  expect_refused(cases);
  EXPECT_FALSE(fs::exists(root_ / "nul"));
}

TEST_F(FilesTest, WriteThatTheDeviceRefusesFails) {
  EXPECT_EQ(write_file("/dev/full", "text"), FileFailure::Other);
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

}  // namespace
}  // namespace quillmar::platform
