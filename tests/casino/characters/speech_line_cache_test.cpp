// The line cache of characters and dealers: which line of a group is said
// next, when a group starts again, and what a full cache gives up.

#include <gtest/gtest.h>

#include <vector>

#include "casino/characters/SpeechLineCache.h"
#include "platform/system/Random.h"

namespace {

std::vector<bool> UsedLines(const SpeechLineCache& cache, int32_t block) {
  std::vector<bool> used(SpeechLineCache::kMaxLines);
  for (int32_t l = 0; l < SpeechLineCache::kMaxLines; ++l) used[l] = cache.IsLineUsed(block, l);
  return used;
}

TEST(SpeechLineCache, ADrawnLineIsUnusedOrTheGroupStartedAgain) {
  ApplicationRandom().Seed(7);
  for (int32_t m : {1, 2, 5, 12, 30, 45}) {
    SpeechLineCache cache;
    const int32_t block = cache.FindBlock(900 + m);
    const int32_t lines = std::min(m, SpeechLineCache::kMaxLines);
    int32_t resets = 0;
    for (int32_t pick = 0; pick < 20 * lines; ++pick) {
      const std::vector<bool> before = UsedLines(cache, block);
      const int32_t line = cache.DrawLine(block, m);
      ASSERT_GE(line, 0) << m;
      ASSERT_LT(line, lines) << "a group of " << m << " is heard in its first " << lines << " lines";
      const std::vector<bool> after = UsedLines(cache, block);
      if (before[line]) {
        // Said before: only a reset of the group allows it, and it clears every line.
        EXPECT_EQ(after, std::vector<bool>(SpeechLineCache::kMaxLines, false)) << m;
        ++resets;
      } else {
        EXPECT_TRUE(after == before || after == std::vector<bool>(SpeechLineCache::kMaxLines, false)) << m;
      }
      cache.MarkUsed(block, line);
    }
    EXPECT_GT(resets, 0) << "a group of " << m << " starts again after its lines are said";
  }
}

TEST(SpeechLineCache, MDrawsThatAllMissTheLastUnusedLineResetTheGroup) {
  // With one line of m left, m draws all miss it with the chance ((m-1)/m)^m:
  // the group starts again then, even though a line was still unused.
  ApplicationRandom().Seed(11);
  struct Case {
    int32_t m;
    double low, high;
  } cases[] = {{5, 0.26, 0.40}, {12, 0.29, 0.43}, {30, 0.30, 0.43}};
  for (const Case& c : cases) {
    constexpr int32_t kTrials = 2000;
    int32_t resets = 0;
    for (int32_t t = 0; t < kTrials; ++t) {
      SpeechLineCache cache;
      const int32_t block = cache.FindBlock(1);
      for (int32_t l = 1; l < c.m; ++l) cache.MarkUsed(block, l);  // only line 0 unused
      const int32_t line = cache.DrawLine(block, c.m);
      const bool reset = !cache.IsLineUsed(block, 1);
      if (line != 0) { EXPECT_TRUE(reset) << "line " << line << " again without a reset"; }
      resets += reset;
    }
    const double share = static_cast<double>(resets) / kTrials;
    EXPECT_GE(share, c.low) << "m = " << c.m;
    EXPECT_LE(share, c.high) << "m = " << c.m;
  }
}

TEST(SpeechLineCache, AFullCacheThrowsARandomGroupAway) {
  ApplicationRandom().Seed(3);
  SpeechLineCache cache;
  for (int32_t g = 0; g < SpeechLineCache::kBlocks; ++g) EXPECT_EQ(cache.FindBlock(1000 + g), g);
  EXPECT_EQ(cache.FindFreeBlock(), -1);
  const int32_t kept = cache.FindBlock(1005);
  cache.MarkUsed(kept, 3);
  EXPECT_EQ(cache.FindBlock(1005), 5) << "a group keeps its block";
  const int32_t thrown = cache.FindBlock(5000);
  EXPECT_EQ(cache.GetBlockGroup(thrown), 5000);
  for (int32_t l = 0; l < SpeechLineCache::kMaxLines; ++l) EXPECT_FALSE(cache.IsLineUsed(thrown, l));
  EXPECT_FALSE(cache.IsLineUsed(thrown, SpeechLineCache::kMaxLines)) << "past the flags";
}

TEST(SpeechLineCache, QuietPlayersMostlyHearTheFirstFiveLines) {
  ApplicationRandom().Seed(5);
  struct Case {
    int32_t n, talk;
    double allShare;  // how often all n lines take part
  } cases[] = {{12, 16, 1.0}, {12, 0, 0.0}, {12, 8, 0.5}, {12, 4, 0.25}, {5, 0, 1.0}, {3, 0, 1.0}};
  for (const Case& c : cases) {
    int32_t all = 0;
    for (int32_t i = 0; i < 4000; ++i) {
      const int32_t heard = SpeechLineCache::LinesHeard(c.n, c.talk);
      ASSERT_TRUE(heard == c.n || heard == SpeechLineCache::kQuietLines) << c.n << " " << c.talk;
      all += heard == c.n;
    }
    EXPECT_NEAR(all / 4000.0, c.allShare, 0.04) << "n " << c.n << ", talk " << c.talk;
  }
}

}  // namespace
