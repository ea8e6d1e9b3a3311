// A fresh temporary folder for each file test, with the program's own form of paths into it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <span>
#include <string>
#include <string_view>

#include "platform/platform.h"

namespace quillmar::platform {

/// A path that a write and a create refuse, and how.
struct RefusedPath {
  std::string path;
  FileFailure want;
};

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // A name no other run takes: the test programs of several builds may run at once.
    std::random_device random;
    do {
      root_ = std::filesystem::temp_directory_path() /
              ("quillmar-files-" + test + "-" + std::to_string(random()));
    } while (!std::filesystem::create_directory(root_));
  }
  void TearDown() override { std::filesystem::remove_all(root_); }

  /// The path as a user may type it: UTF-8 with forward slashes.
  std::string path(std::string_view relative) const {
    return root_.generic_string() + "/" + std::string(relative);
  }

  /// Writes a file below the folder by the standard library, not by the code under test.
  void put(std::string_view relative, std::string_view bytes) const {
    std::ofstream(root_ / relative, std::ios::binary) << bytes;
  }

  /// Reads a file below the folder by the standard library.
  std::string content(std::string_view relative) const {
    std::ifstream file(root_ / relative, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }

  /// Both a write and a create of each path fail as it says, and leave no file open.
  static void expect_refused(std::span<const RefusedPath> cases) {
    for (const RefusedPath& c : cases) {
      SCOPED_TRACE(c.path);
      EXPECT_EQ(write_file(c.path, "text"), c.want);
      CreatedFile created = create_file(c.path);
      EXPECT_EQ(created.failure, c.want);
      EXPECT_FALSE(created.file.is_open());
    }
  }

  std::filesystem::path root_;
};

}  // namespace quillmar::platform
