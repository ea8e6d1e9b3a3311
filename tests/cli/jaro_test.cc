// Jaro similarity: the figures that decide which names are suggested.
#include "cli/jaro.h"

#include <gtest/gtest.h>

namespace quillmar {
namespace {

TEST(Jaro, MatchesTheFiguresThatDecideSuggestions) {
  struct Case {
    const char* typed;
    const char* candidate;
    double want;
  };
  const Case cases[] = {
      // One match to the left of the one before it: t = 1, not half of two out of order.
      {"mpco", "compile", 0.7738},
      {"nei", "init", 0.7222},
      {"nei", "new", 0.7778},
      {"niet", "new", 0.7222},
      {"niet", "init", 0.7222},
      {"nwe", "new", 0.5556},
      {"compil", "compile", 0.9524},
      {"", "", 1},
      {"", "new", 0},
      {"a", "a", 1},
      {"a", "b", 0},
      {"abc", "xyz", 0},
      // Characters, not bytes: two-byte letters count once each.
      {"\xc3\xa9t\xc3\xa9", "\xc3\xa9t\xc3\xa9", 1},
      {"\xc3\xa9", "\xc3\xa8", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + " ~ " + c.candidate);
    EXPECT_NEAR(jaro_similarity(c.typed, c.candidate), c.want, 0.00005);
  }
}

TEST(Jaro, MatchesOnlyWithinTheWindow) {
  // Two letters: the window is 0 wide, so swapped letters match nothing.
  EXPECT_EQ(jaro_similarity("ab", "ba"), 0);
  EXPECT_NEAR(jaro_similarity("abcd", "bacd"), (1.0 + 1.0 + 0.75) / 3, 1e-12);
}

}  // namespace
}  // namespace quillmar
