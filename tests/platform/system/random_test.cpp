#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/system/Random.h"

namespace {

/// Park-Miller by 64-bit arithmetic, independent of Schrage's method.
uint32_t ParkMiller(uint32_t state) { return static_cast<uint32_t>(uint64_t{state} * 16807 % 2147483647); }

/// The generator's sequence written as the recurrence over the whole history:
/// the words filled by the seed, then each new word the XOR of the word 250
/// places back and the one 147 places back (the ring's word 103 ahead of the
/// one being replaced).
std::vector<uint32_t> R250Sequence(uint32_t seed, int count) {
  std::vector<uint32_t> x;
  uint32_t lcg = seed;
  for (int i = 0; i < 250; ++i) {
    const uint32_t a = lcg = ParkMiller(lcg);
    const uint32_t b = lcg = ParkMiller(lcg);
    x.push_back(a ^ (b << 8));
  }
  for (int k = 0; k < 32; ++k) {
    const uint32_t bit = 0x80000000u >> k;
    x[5 * k + 3] = (x[5 * k + 3] & (bit | (bit - 1))) | bit;
  }
  for (int n = 250; n < 250 + count; ++n) x.push_back(x[n - 250] ^ x[n - 147]);
  return std::vector<uint32_t>(x.begin() + 250, x.end());
}

TEST(RandomTest, ParkMillerCheckValues) {
  uint32_t s = 1;
  const uint32_t first[] = {16807, 282475249, 1622650073};
  for (uint32_t expected : first) EXPECT_EQ(s = Random::NextLcg(s), expected);
  s = 1;
  for (int i = 0; i < 10000; ++i) {
    const uint32_t next = Random::NextLcg(s);
    ASSERT_EQ(next, ParkMiller(s)) << "step " << i;
    s = next;
  }
  EXPECT_EQ(s, 1043618065u);
  EXPECT_EQ(Random::NextLcg(0), 0u);
  EXPECT_EQ(Random::NextLcg(2147483646), ParkMiller(2147483646));
}

TEST(RandomTest, MatchesTheRecurrence) {
  for (uint32_t seed : {1u, 12345u, 0xDEADBEEFu, 0u}) {
    Random r;
    r.Seed(seed);
    const std::vector<uint32_t> expected = R250Sequence(seed, 2000);
    for (size_t i = 0; i < expected.size(); ++i) ASSERT_EQ(r.Next(), expected[i]) << "seed " << seed << " word " << i;
  }
}

TEST(RandomTest, SameSeedSameSequenceAndSeedZero) {
  Random a, b;
  a.Seed(77);
  b.Seed(77);
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(a.Next(), b.Next());
  EXPECT_EQ(a.GetSeed(), 77u);

  // Seed 0: every Park-Miller value is 0, so only the marked words 3, 8, ...,
  // 158 are set (word 5k+3 to bit 31-k). The first word out is word 0 (zero)
  // XOR word 103 (k = 20).
  Random z;
  z.Seed(0);
  EXPECT_EQ(z.Next(), 0x80000000u >> 20);
  EXPECT_EQ(z.Next(), 0u);  // words 1 and 104 are both unmarked
}

TEST(RandomTest, RangeMasksAndRejects) {
  Random r, twin;
  r.Seed(99);
  twin.Seed(99);
  for (int i = 0; i < 1000; ++i) {
    // Range(4) masks with 7, not 3, and draws again at 4..7.
    uint32_t expected;
    do expected = twin.Next() & 7; while (expected >= 4);
    ASSERT_EQ(r.Range(4), expected);
  }
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(r.Range(1), 0u);
    while ((twin.Next() & 1) != 0) {
    }  // Range(1) masks with 1 and draws until the bit is clear
  }
  EXPECT_EQ(r.Next(), twin.Next());
  for (int i = 0; i < 1000; ++i) {
    ASSERT_LT(r.Range(10), 10u);
    ASSERT_LT(r.Range(0xFFFFFFFFu), 0xFFFFFFFFu);
  }
}

TEST(RandomTest, RangeMaskIsTheSmallestRunOfOnesReachingN) {
  // Draws stay the same only while the mask does: 2 masks with 3, a power of two
  // with the next run up, the top half of the range with every bit.
  const struct {
    uint32_t n, mask;
  } cases[] = {{1, 1},           {2, 3},           {3, 3},           {4, 7},
               {7, 7},           {8, 15},          {51, 63},         {64, 127},
               {0x7FFFFFFFu, 0x7FFFFFFFu},         {0x80000000u, 0xFFFFFFFFu},
               {0xFFFFFFFFu, 0xFFFFFFFFu}};
  for (const auto& c : cases) {
    EXPECT_EQ(Random::RangeMask(c.n), c.mask) << c.n;
    Random r, twin;
    r.Seed(c.n);
    twin.Seed(c.n);
    for (int i = 0; i < 50; ++i) {
      uint32_t expected;
      do expected = twin.Next() & c.mask; while (expected >= c.n);
      ASSERT_EQ(r.Range(c.n), expected) << c.n;
    }
  }
}

TEST(RandomTest, RangeManyDrawsWhatRangeDrawsOneByOne) {
  // Across the end of the state (600 draws pass word 249 twice) and for n = 0.
  for (const uint32_t n : {0u, 1u, 2u, 207u, 0x80000001u}) {
    Random r, twin;
    r.Seed(n + 3);
    twin.Seed(n + 3);
    std::vector<uint32_t> many(600, 99);
    r.RangeMany(n, many.data(), static_cast<int32_t>(many.size()));
    for (size_t i = 0; i < many.size(); ++i) ASSERT_EQ(many[i], twin.Range(n)) << n << " draw " << i;
    EXPECT_EQ(r.Next(), twin.Next()) << n;
  }
}

TEST(RandomTest, DegenerateCallsAnswerWithoutHanging) {
  Random app, twin;
  app.Seed(5);
  twin.Seed(5);
  SetApplicationRandom(&app);
  // Range(0) and RandomRange(0) answer 0 and draw nothing.
  EXPECT_EQ(app.Range(0), 0u);
  EXPECT_EQ(RandomRange(0), 0u);
  EXPECT_EQ(RandomRangeChecked(0), 0u);
  EXPECT_EQ(app.Next(), twin.Next());

  EXPECT_EQ(RandomBetween(5, 5), 5);
  EXPECT_EQ(RandomBetweenExcept(1, 6, 9), 0);
  EXPECT_EQ(RandomBetweenExcept(3, 3, 3), 3);
  EXPECT_EQ(RandomBetweenExcept(6, 1, 3), 0);  // reversed bounds: c is outside
  for (int i = 0; i < 2000; ++i) {
    const int32_t v = RandomBetween(-3, 3);
    ASSERT_TRUE(v >= -3 && v <= 3) << v;
    const int32_t w = RandomBetween(10, 2);  // reversed bounds: a value in [2, 10]
    ASSERT_TRUE(w >= 2 && w <= 10) << w;
    const int32_t e = RandomBetweenExcept(1, 6, 4);
    ASSERT_TRUE(e >= 1 && e <= 6 && e != 4) << e;
    ASSERT_NE(RandomBetweenExcept(0, 1, 0), 0);
  }
  // The full 32-bit range: span 0 is not "no value".
  bool sawOther = false;
  for (int i = 0; i < 10; ++i) sawOther |= RandomBetween(INT32_MIN, INT32_MAX) != INT32_MIN;
  EXPECT_TRUE(sawOther);

  SetApplicationRandom(nullptr);
  EXPECT_EQ(&ApplicationRandom() == &app, false);
  EXPECT_LT(RandomRange(6), 6u);  // the fallback generator serves
}

TEST(RandomTest, RandomRangeDrawsFromTheApplicationGenerator) {
  Random app, twin;
  app.Seed(2024);
  twin.Seed(2024);
  SetApplicationRandom(&app);
  for (int i = 0; i < 100; ++i) ASSERT_EQ(RandomRange(52), twin.Range(52));
  for (int i = 0; i < 100; ++i) ASSERT_EQ(RandomBetween(1, 6), static_cast<int32_t>(1 + twin.Range(6)));
  SetApplicationRandom(nullptr);
}

}  // namespace
