// The recorded process arguments and the environment lookup.
#include <gtest/gtest.h>
#include <stdlib.h>

#include "platform/platform.h"

namespace quillmar::platform {
namespace {

TEST(Process, ArgumentsComeBackAsRecordedBytes) {
  char program[] = "/bin/quillmar";
  char spaced[] = "a b";
  char invalid[] = "\xFF\xFE";
  char* argv[] = {program, spaced, invalid, nullptr};
  set_process_arguments(3, argv);
  EXPECT_EQ(process_arguments(), (std::vector<std::string>{"/bin/quillmar", "a b", "\xFF\xFE"}));
}

TEST(Process, EnvironmentLookup) {
  ::setenv("QUILLMAR_TEST_SET", "value with = sign", 1);
  ::setenv("QUILLMAR_TEST_EMPTY", "", 1);
  ::setenv("QUILLMAR_TEST_BYTES", "12\xFF" "3\xC3\xA9", 1);
  ::unsetenv("QUILLMAR_TEST_UNSET");
  struct Case {
    const char* name;
    std::optional<std::string> want;
  };
  const Case cases[] = {
      {"QUILLMAR_TEST_SET", "value with = sign"},
      {"QUILLMAR_TEST_EMPTY", ""},  // set but empty is still set
      {"QUILLMAR_TEST_UNSET", std::nullopt},
      // Not UTF-8: every non-ASCII byte becomes U+FFFD, so no number parse accepts it.
      {"QUILLMAR_TEST_BYTES", "12\xEF\xBF\xBD" "3\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"QUILLMAR_TEST_SET=x", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(environment(c.name), c.want);
  }
}

}  // namespace
}  // namespace quillmar::platform
