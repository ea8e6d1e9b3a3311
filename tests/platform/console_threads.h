// Printing from several threads at once, and the check that no message came out torn.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/platform.h"

namespace quillmar::platform {

/// Each of `threads` threads prints `messages` lines of `length` copies of its own letter.
inline void print_lines_from_threads(int threads, int messages, int length) {
  std::vector<std::thread> running;
  for (int t = 0; t < threads; ++t) {
    running.emplace_back([=] {
      std::string line(static_cast<std::size_t>(length), static_cast<char>('a' + t));
      line += '\n';
      for (int m = 0; m < messages; ++m) print(Stream::Output, line);
    });
  }
  for (std::thread& thread : running) thread.join();
}

/// Every line of `text`, `length` letters and a line feed, holds one letter only.
inline void expect_whole_lines(std::string_view text, std::size_t length) {
  for (std::size_t start = 0; start < text.size(); start += length + 1) {
    std::string_view line = text.substr(start, length + 1);
    ASSERT_EQ(line.find_first_not_of(line[0]), length) << "torn at " << start;
  }
}

}  // namespace quillmar::platform
