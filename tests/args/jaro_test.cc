// Jaro similarity: the figures that decide which names are suggested.
#include "args/jaro.h"

#include <gtest/gtest.h>

#include <string>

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
    EXPECT_NEAR(to_double(jaro_similarity(c.typed, c.candidate)), c.want, 0.00005);
  }
}

TEST(Jaro, MatchesOnlyWithinTheWindow) {
  // Two letters: the window is 0 wide, so swapped letters match nothing.
  EXPECT_EQ(jaro_similarity("ab", "ba"), (Similarity{0, 1}));
  EXPECT_EQ(jaro_similarity("abcd", "bacd"), (Similarity{11, 12}));
}

// Ties and the threshold are decided on exact values, where floating point would err.
TEST(Jaro, ComparesExactly) {
  // (1 + 1/10 + 1) / 3 is 0.7 exactly, which does not qualify.
  EXPECT_EQ(jaro_similarity("v", "javascript"), kSuggestionThreshold);
  EXPECT_FALSE(jaro_similarity("nncre", "create") > kSuggestionThreshold);
  // 0.7222 both ways, by different sums: a tie, so candidate order decides.
  EXPECT_EQ(jaro_similarity("niet", "new"), jaro_similarity("niet", "init"));
  EXPECT_LT(jaro_similarity("nei", "init"), jaro_similarity("nei", "new"));
  EXPECT_GT((Similarity{2, 3}), (Similarity{3, 5}));
  EXPECT_LT((Similarity{5, 7}), (Similarity{7, 9}));
}

}  // namespace
}  // namespace quillmar
