// Threads: the stack reservation asked for, a start the system refuses, and the wait.
#include <gtest/gtest.h>
#include <pthread.h>

#include <memory>

#include "platform/platform.h"

namespace quillmar::platform {
namespace {

std::size_t own_stack_size() {
  pthread_attr_t attributes;
  EXPECT_EQ(::pthread_getattr_np(::pthread_self(), &attributes), 0);
  std::size_t size = 0;
  ::pthread_attr_getstacksize(&attributes, &size);
  ::pthread_attr_destroy(&attributes);
  return size;
}

std::size_t stack_size_of_thread_started_with(std::uint64_t reservation) {
  std::size_t seen = 0;
  StartedThread started = start_thread(reservation, [&seen] { seen = own_stack_size(); });
  EXPECT_TRUE(started.handle) << started.error;
  if (!started.handle) return 0;
  EXPECT_EQ(join_thread(*started.handle), std::nullopt);
  return seen;
}

TEST(Threads, StackReservationIsAtLeastTheSizeAskedFor) {
  // At least what was asked: the system may hand out a larger stack from its cache. Larger
  // than any default, so that an ignored request shows.
  EXPECT_GE(stack_size_of_thread_started_with(64u << 20), 64u << 20);
  // A size below the system's minimum is raised to it, not refused.
  EXPECT_GE(stack_size_of_thread_started_with(1), static_cast<std::size_t>(PTHREAD_STACK_MIN));
  EXPECT_GT(stack_size_of_thread_started_with(0), 0u);
}

TEST(Threads, RefusedStartDescribesTheErrorAndReleasesTheRoutine) {
  auto held = std::make_shared<int>(0);
  bool ran = false;
  StartedThread started =
      start_thread(18'446'744'073'709'551'615u, [held, &ran] { ran = *held == 0; });
  EXPECT_FALSE(started.handle);
  EXPECT_FALSE(ran);
  EXPECT_EQ(held.use_count(), 1);  // the routine and what it captured are gone
  EXPECT_NE(started.error.find("(os error "), std::string::npos) << started.error;
  EXPECT_NE(started.error.find("kind "), std::string::npos) << started.error;
}

}  // namespace
}  // namespace quillmar::platform
