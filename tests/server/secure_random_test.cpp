// The server's chance: draws stay inside their range, spread evenly, and a
// shuffle is a permutation that can put any card anywhere.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

#include "server/SecureRandom.h"

namespace {

TEST(SecureRandomTest, DrawsStayInsideTheirRange) {
  const uint32_t bounds[] = {0, 1, 2, 3, 7, 37, 312, 0x80000001u, 0xFFFFFFFFu};
  for (uint32_t bound : bounds)
    for (int i = 0; i < 2000; ++i) ASSERT_LT(tabled::SecureRandom::Below(bound), std::max<uint32_t>(bound, 1)) << bound;
  for (int i = 0; i < 2000; ++i) {
    const int32_t r = tabled::SecureRandom::Range(-3, 3);
    ASSERT_TRUE(r >= -3 && r <= 3);
  }
  EXPECT_EQ(tabled::SecureRandom::Range(5, 5), 5);
  EXPECT_EQ(tabled::SecureRandom::Range(5, 4), 5);
}

TEST(SecureRandomTest, ADieFallsEvenly) {
  // 60,000 throws: each face within six standard deviations of 10,000.
  std::array<int, 6> faces{};
  for (int i = 0; i < 60'000; ++i) ++faces[tabled::SecureRandom::Below(6)];
  const double sd = std::sqrt(60'000 * (1.0 / 6) * (5.0 / 6));
  for (int f : faces) EXPECT_NEAR(f, 10'000, 6 * sd);
}

TEST(SecureRandomTest, AShuffleIsAPermutationThatMovesEveryCardEverywhere) {
  std::array<int, 52> deck;
  std::array<std::array<int, 52>, 52> seen{};  // seen[position][card]
  for (int round = 0; round < 20'000; ++round) {
    std::iota(deck.begin(), deck.end(), 0);
    tabled::SecureRandom::Shuffle(deck.data(), deck.size());
    auto sorted = deck;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 52; ++i) ASSERT_EQ(sorted[i], i);
    for (int p = 0; p < 52; ++p) ++seen[p][deck[p]];
  }
  // Each of the 52 x 52 cells expects about 385; none may be empty or double.
  for (int p = 0; p < 52; ++p)
    for (int c = 0; c < 52; ++c) EXPECT_TRUE(seen[p][c] > 200 && seen[p][c] < 600) << p << "," << c << " " << seen[p][c];
}

}  // namespace
