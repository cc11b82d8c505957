/*
 * Checks the enumerator of k-element subsets of the indices 0 to n - 1. It starts before the first
 * subset, so Next has to succeed before Get can read an entry, and a 0 from Next ends the walk.
 * The order, the counts, the finished state and the degenerate sizes are each pinned.
 */
#include <gtest/gtest.h>

#include <vector>

#include "poker/eval/CardCombination.h"

namespace poker {
namespace {

std::vector<std::vector<int>> AllSubsets(int n, int k) {
  std::vector<std::vector<int>> all;
  CardCombination c(n, k);
  while (c.Next()) {
    std::vector<int> s;
    for (int i = 0; i < k; ++i) s.push_back(c.Get(i));
    all.push_back(s);
    if (all.size() > 100000) break;  // a runaway enumeration fails below
  }
  return all;
}

TEST(CardCombinationTest, LexicographicOrder) {
  EXPECT_EQ(AllSubsets(4, 2),
            (std::vector<std::vector<int>>{{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}}));
  EXPECT_EQ(AllSubsets(5, 5), (std::vector<std::vector<int>>{{0, 1, 2, 3, 4}}));
  const auto seven = AllSubsets(7, 5);
  ASSERT_EQ(seven.size(), 21u);
  EXPECT_EQ(seven[0], (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(seven[1], (std::vector<int>{0, 1, 2, 3, 5}));
  EXPECT_EQ(seven[2], (std::vector<int>{0, 1, 2, 3, 6}));
  EXPECT_EQ(seven[3], (std::vector<int>{0, 1, 2, 4, 5}));
  EXPECT_EQ(seven[20], (std::vector<int>{2, 3, 4, 5, 6}));
  // Strict increase rules out a repeated subset as well as a misplaced one.
  for (size_t i = 1; i < seven.size(); ++i) EXPECT_LT(seven[i - 1], seven[i]);
}

TEST(CardCombinationTest, CountsMatchBinomials) {
  struct Case {
    int n, k;
    size_t subsets;
  } const cases[] = {{52, 2, 1326}, {9, 3, 84}, {10, 5, 252}, {6, 1, 6}, {1, 1, 1}};
  for (const Case& c : cases) EXPECT_EQ(AllSubsets(c.n, c.k).size(), c.subsets) << c.n << " " << c.k;
}

TEST(CardCombinationTest, StaysDoneAfterTheLast) {
  CardCombination c(3, 2);
  int n = 0;
  while (c.Next()) ++n;
  EXPECT_EQ(n, 3);
  // Asked twice, because a finished enumerator must not wrap round to {0, 1}.
  EXPECT_EQ(c.Next(), 0);
  EXPECT_EQ(c.Next(), 0);
}

// k = 0 used to write its start mark into an index array of no entries.
TEST(CardCombinationTest, EmptySubsetWritesNothing) {
  CardCombination c(5, 0);
  // With no entries to read, Get gives -1 both before and after the empty subset is delivered.
  EXPECT_EQ(c.Get(0), -1);
  EXPECT_EQ(c.Next(), 1);  // the one empty subset
  EXPECT_EQ(c.Get(0), -1);
  EXPECT_EQ(c.Next(), 0);
  CardCombination none(0, 0);
  EXPECT_EQ(none.Next(), 1);
  EXPECT_EQ(none.Next(), 0);
}

TEST(CardCombinationTest, ImpossibleSubsetsGiveNone) {
  // No subset differs from one empty subset: for k = 0 the list would hold a single empty vector,
  // while here the list itself is empty.
  EXPECT_TRUE(AllSubsets(2, 3).empty());
  EXPECT_TRUE(AllSubsets(3, -1).empty());
  EXPECT_TRUE(AllSubsets(-1, 2).empty());
  CardCombination c(2, 3);
  EXPECT_EQ(c.Get(0), -1);
}

}  // namespace
}  // namespace poker
