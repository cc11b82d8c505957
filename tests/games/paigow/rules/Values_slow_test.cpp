// Every five-card hand of the 53-card deck valued by the rules and by our own
// brute-force evaluator.

#include <gtest/gtest.h>

#include <map>

#include "games/paigow/rules/PaigowAI.h"
#include "tests/games/paigow/rules/PaigowTest_support.h"

namespace paigow {
namespace {

TEST(FiveCardValue, AgreesWithBruteForceOnEveryFiveCardHand) {
  PaigowAI ai;
  int64_t hands = 0;
  std::map<int32_t, int64_t> byCategory;
  int32_t reported = 0;
  CardByte five[5];
  for (int32_t a = 0; a < kDeckSize; ++a)
    for (int32_t b = a + 1; b < kDeckSize; ++b)
      for (int32_t c = b + 1; c < kDeckSize; ++c)
        for (int32_t d = c + 1; d < kDeckSize; ++d)
          for (int32_t e = d + 1; e < kDeckSize; ++e) {
            const int32_t index[5] = {a, b, c, d, e};
            for (int32_t i = 0; i < 5; ++i) five[i] = DeckCard(index[i]);
            const PaigowHandValue v = test::ValueOfFive(ai, five);
            const test::BruteValue brute = test::BruteFive(five);
            ++hands;
            ++byCategory[v.category];
            const bool same =
                v.category == brute.category && (v.category == kFiveAces || test::HighOf(v) == brute.high);
            if (!same && reported++ < 10) {
              ADD_FAILURE() << test::Names(five, 5) << ": category " << int(v.category) << " high "
                            << test::HighOf(v) << ", brute force " << brute.category << " high " << brute.high;
            }
          }
  EXPECT_EQ(hands, 2869685);
  EXPECT_EQ(reported, 0);
  // Five aces: the four aces and the joker, one hand only. The other counts
  // are the 53-card deck's (the joker completing straights and flushes).
  EXPECT_EQ(byCategory[kFiveAces], 1);
  EXPECT_EQ(byCategory[kStraightFlush], 204);
}

}  // namespace
}  // namespace paigow
