// The house way over many holdings: every split is two cards of the holding,
// legal and of a hand type 0..72 (the full sweep over all C(53, 7) holdings
// is `tablesim paigow --all-holdings`); and on a random sample the split is
// legal by our own brute-force evaluator too.

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "games/paigow/rules/PaigowSettlement.h"
#include "games/paigow/rules/PaigowSweep.h"
#include "platform/system/Random.h"
#include "tests/games/paigow/rules/PaigowTest_support.h"

namespace paigow {
namespace {

TEST(HouseWaySweep, EveryFifthHoldingIsSetSoundly) {
  const int32_t threads = static_cast<int32_t>(std::max(2u, std::min(8u, std::thread::hardware_concurrency())));
  const SweepReport r = SweepHoldings(threads, 0, kDeckSize - kHoldingSize, 5);
  EXPECT_GT(r.holdings, 154143080 / 5 - 100);
  EXPECT_EQ(r.faulty, 0);
  for (int32_t i = 0; i < r.exampleCount; ++i) {
    ADD_FAILURE() << test::Names(r.examples[i], kHoldingSize) << " -> " << test::Name(r.exampleSplit[i][0]) << " "
                  << test::Name(r.exampleSplit[i][1]) << " type " << r.exampleType[i];
  }
  int32_t occurring = 0;
  for (int64_t c : r.typeCounts) occurring += c > 0;
  EXPECT_EQ(occurring, kHandTypeCount);
}

TEST(HouseWaySweep, SplitsAreLegalByBruteForce) {
  PaigowAI ai;
  test::HoldingDealer dealer(777);
  int32_t illegal = 0;
  for (int32_t n = 0; n < 300000; ++n) {
    CardByte hand[kHoldingSize];
    dealer.Deal(hand);
    CardByte a = kNoCard, b = kNoCard;
    ai.HouseWay(hand, &a, &b);
    CardByte five[5];
    int32_t k = 0;
    for (CardByte c : hand) {
      if (c != a && c != b && k < 5) five[k++] = c;
    }
    ASSERT_EQ(k, 5) << test::Names(hand, kHoldingSize);
    // The two-card hand as a five-card hand of its own: its pair, or its two
    // high cards, may not outrank the five.
    const test::BruteValue fiveValue = test::BruteFive(five);
    const auto two = test::BruteTwo(a, b);
    bool legal = true;
    if (fiveValue.category == 1) {
      legal = two[0] == 0 && (two[1] < fiveValue.ranks[0] || (two[1] == fiveValue.ranks[0] && two[2] <= fiveValue.ranks[1]));
    } else if (fiveValue.category == 2) {
      legal = two[0] == 0 || two[1] <= fiveValue.ranks[0];
    }
    if (!legal && illegal++ < 10) {
      ADD_FAILURE() << test::Names(hand, kHoldingSize) << " -> " << test::Name(a) << " " << test::Name(b);
    }
  }
  EXPECT_EQ(illegal, 0);
}

}  // namespace
}  // namespace paigow
