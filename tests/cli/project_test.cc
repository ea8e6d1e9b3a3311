// The worker's stack reservation worked out from the minimum stack size setting.
#include "cli/project.h"

#include <gtest/gtest.h>

namespace quillmar {
namespace {

constexpr std::uint64_t kTwoMiB = 2'097'152;

TEST(WorkerStackSize, ParsesAnUnsignedDecimalOrFallsBack) {
  struct Case {
    std::optional<std::string_view> setting;
    std::uint64_t want;
  };
  const Case cases[] = {
      {std::nullopt, kTwoMiB},
      {"", kTwoMiB},
      {"+", kTwoMiB},
      {"++4", kTwoMiB},
      {"-1", kTwoMiB},
      {" 4", kTwoMiB},
      {"4 ", kTwoMiB},
      {"4k", kTwoMiB},
      {"0x10", kTwoMiB},
      {"\xD9\xA4", kTwoMiB},  // ARABIC-INDIC DIGIT FOUR
      {"\xEF\xBF\xBD", kTwoMiB},  // what a value that is not Unicode text becomes
      {"18446744073709551616", kTwoMiB},
      {"99999999999999999999", kTwoMiB},
      {"4194304", 4'194'304},
      {"+4194304", 4'194'304},
      {"0004194304", 4'194'304},
      {"0", 0},
      {"1", 1},
      {"18446744073709551615", 18'446'744'073'709'551'615u},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setting ? std::string(*c.setting) : "(absent)");
    EXPECT_EQ(worker_stack_size(c.setting), c.want);
  }
}

}  // namespace
}  // namespace quillmar
