// Starting and waiting for threads with a given stack reservation on Windows.
#include <gtest/gtest.h>

#include <atomic>

#include "platform/platform.h"

namespace quillmar::platform {
namespace {

TEST(Threads, StartRunsTheRoutineWithTheReservationAsked) {
  for (std::uint64_t size : {std::uint64_t{0}, std::uint64_t{2} << 20, std::uint64_t{64} << 20}) {
    SCOPED_TRACE(size);
    std::atomic<int> runs{0};
    StartedThread thread = start_thread(size, [&runs] { ++runs; });
    ASSERT_TRUE(thread.handle) << thread.error;
    EXPECT_EQ(join_thread(*thread.handle), std::nullopt);
    EXPECT_EQ(runs, 1);
  }
}

TEST(Threads, AReservationThatCannotBeMadeFailsTheStart) {
  // The largest sizes, which rounding up to the allocation granularity would wrap to small ones.
  for (std::uint64_t size : {UINT64_MAX, UINT64_MAX - 0xFFFF, std::uint64_t{1} << 62}) {
    SCOPED_TRACE(size);
    bool ran = false;
    StartedThread thread = start_thread(size, [&ran] { ran = true; });
    EXPECT_FALSE(thread.handle);
    EXPECT_NE(thread.error.find("(os error "), std::string::npos) << thread.error;
    EXPECT_NE(thread.error.find(", kind "), std::string::npos) << thread.error;
    EXPECT_FALSE(ran);
  }
}

}  // namespace
}  // namespace quillmar::platform
