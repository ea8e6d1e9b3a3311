// Environment values and the process arguments on Windows.
#include <windows.h>
#include <gtest/gtest.h>

#include "platform/platform.h"

namespace quillmar::platform {
namespace {

TEST(Environment, ValuesComeBackAsText) {
  // 0xD800 is a high surrogate with no low surrogate after it, so the value is not valid UTF-16.
  const wchar_t lone[] = {L'4', wchar_t(0xD800), L'\0'};
  const wchar_t long_value_char = L'x';
  const std::wstring long_value(1000, long_value_char);  // beyond the first buffer
  ASSERT_TRUE(::SetEnvironmentVariableW(L"QUILLMAR_TEST_PLAIN", L"caf\u00e9"));
  ASSERT_TRUE(::SetEnvironmentVariableW(L"QUILLMAR_TEST_EMPTY", L""));
  ASSERT_TRUE(::SetEnvironmentVariableW(L"QUILLMAR_TEST_LONE", lone));
  ASSERT_TRUE(::SetEnvironmentVariableW(L"QUILLMAR_TEST_LONG", long_value.c_str()));
  ::SetEnvironmentVariableW(L"QUILLMAR_TEST_ABSENT", nullptr);

  EXPECT_EQ(environment("QUILLMAR_TEST_PLAIN"), "caf\xC3\xA9");
  EXPECT_EQ(environment("QUILLMAR_TEST_EMPTY"), "");
  // The lone surrogate becomes U+FFFD, encoded in UTF-8 as EF BF BD.
  EXPECT_EQ(environment("QUILLMAR_TEST_LONE"), "4\xEF\xBF\xBD");  // valid text, no number
  EXPECT_EQ(environment("QUILLMAR_TEST_LONG"), std::string(1000, 'x'));
  // The null value above removed the variable, so the lookup returns nothing, where the empty one
  // gave an empty text.
  EXPECT_EQ(environment("QUILLMAR_TEST_ABSENT"), std::nullopt);
  // Each of these names is refused: the empty name, a name holding '=', the hidden per-drive form
  // such as =C:, and a name that is not UTF-8.
  for (std::string_view name : {"", "A=B", "=C:", "\xFF"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(environment(name), std::nullopt);
  }
}

TEST(ProcessArguments, TheFirstIsTheProgramsOwnPath) {
  std::vector<std::string> arguments = process_arguments();
  // The list is checked to be non-empty first, so that reading element 0 is defined.
  ASSERT_FALSE(arguments.empty());
  EXPECT_TRUE(arguments[0].ends_with(".exe")) << arguments[0];
}

}  // namespace
}  // namespace quillmar::platform
