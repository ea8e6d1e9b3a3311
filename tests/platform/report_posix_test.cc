// The internal-failure report: thread name, place under the source root, text, and the
// backtrace hint on the first report only.
#include "platform/report.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <thread>

namespace quillmar::platform {
namespace {

std::string report_of(const InternalFailure& failure) {
  ::testing::internal::CaptureStderr();
  report_internal_failure(failure);
  return ::testing::internal::GetCapturedStderr();
}

InternalFailure failure_here(std::string text,
                             std::source_location where = std::source_location::current()) {
  return {std::move(text), where};
}

// Death-test regular expressions match the child's standard error; this one only the text.
std::string literally(std::string_view text) {
  std::string pattern = "^";
  for (char c : text) {
    if (std::string_view(R"(\^$.|?*+()[]{})").find(c) != std::string_view::npos) pattern += '\\';
    pattern += c;
  }
  return pattern + "$";
}

// The hint belongs to the first report of the process, so the reports are made in a child
// that has made none before.
TEST(ReportDeathTest, NamesThreadPlaceAndTextAndHintsOnlyOnce) {
  ::unsetenv("QUILLMAR_BACKTRACE");
  const InternalFailure failure = failure_here("broken invariant");
  const std::string text_and_place = "'broken invariant', tests/platform/report_posix_test.cc:" +
                                     std::to_string(failure.where.line()) + ":" +
                                     std::to_string(failure.where.column()) + "\n";
  const std::string want = "thread '<unnamed>' panicked at " + text_and_place +
                           "note: run with `QUILLMAR_BACKTRACE=1` environment variable to display "
                           "a backtrace\n" +
                           "thread 'main' panicked at " + text_and_place;
  EXPECT_EXIT(
      {
        std::thread([&] { report_internal_failure(failure); }).join();
        set_thread_name("main");
        report_internal_failure(failure);
        std::_Exit(0);
      },
      ::testing::ExitedWithCode(0), literally(want));
}

TEST(Report, BacktraceSettingPrintsTheStackInstead) {
  ::setenv("QUILLMAR_BACKTRACE", "1", 1);
  const std::string report = report_of(failure_here("x"));
  ::unsetenv("QUILLMAR_BACKTRACE");
  EXPECT_NE(report.find(" panicked at 'x', "), std::string::npos) << report;
  EXPECT_NE(report.find("\nstack backtrace:\n"), std::string::npos) << report;
  EXPECT_EQ(report.find("note: "), std::string::npos) << report;
}

TEST(Report, PathsOutsideTheSourceRootStayAsTheyAre) {
  EXPECT_EQ(source_relative_path(QUILLMAR_SOURCE_DIR "/src/cli/project.cc"), "src/cli/project.cc");
  EXPECT_EQ(source_relative_path("/elsewhere/x.cc"), "/elsewhere/x.cc");
}

}  // namespace
}  // namespace quillmar::platform
