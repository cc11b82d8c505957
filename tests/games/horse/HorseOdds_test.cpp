// The odds of the field: the first horse drawn, the ranges by draw, the show
// odds of a place at 2 - 1, and the agreement between the horses.

#include <gtest/gtest.h>

#include "games/horse/rules/HorseOdds.h"
#include "tests/support/SeededRandom.h"

namespace horse {
namespace {

TEST(HorseOdds, EveryDrawKeepsItsRanges) {
  tavlotest::SeededRandom random{41};
  // The win numerator's range by the order in which the horses are drawn.
  constexpr int32_t kLow[kHorseCount] = {3, 3, 4, 7, 7};
  constexpr int32_t kHigh[kHorseCount] = {3, 6, 8, 11, 19};
  std::array<bool, 20> seenWin{};
  for (int32_t n = 0; n < 10000; ++n) {
    FieldOdds odds;
    ClearOdds(odds);
    std::array<int32_t, kHorseCount> order{};
    GenerateHorseOdds(odds, &order);
    std::array<int32_t, kHorseCount> drawn{};
    for (int32_t k = 0; k < kHorseCount; ++k) ++drawn[order[k]];
    for (int32_t i = 0; i < kHorseCount; ++i) ASSERT_EQ(drawn[i], 1) << "every horse drawn once";

    const HorseOdds& first = odds[order[0]];
    ASSERT_EQ(first.kind[kWin].numerator, 3);
    ASSERT_EQ(first.kind[kWin].denominator, 1);
    ASSERT_EQ(first.kind[kPlace].numerator, 2);
    ASSERT_EQ(first.kind[kPlace].denominator, 1);
    ASSERT_EQ(first.kind[kShow].numerator, 3);
    ASSERT_EQ(first.kind[kShow].denominator, 2);
    for (int32_t k = 0; k < kHorseCount; ++k) {
      const HorseOdds& h = odds[order[k]];
      ASSERT_GE(h.Win(), kLow[k]) << "draw " << k;
      ASSERT_LE(h.Win(), kHigh[k]) << "draw " << k;
      seenWin[h.Win()] = true;
      ASSERT_EQ(h.kind[kWin].denominator, 1);
      ASSERT_EQ(h.kind[kPlace].denominator, 1);
      ASSERT_GE(h.kind[kPlace].numerator, 2);
      // Place pays less than win, show no more than place.
      ASSERT_LT(h.kind[kPlace].numerator, h.Win());
      // A halved show price is always 3 - 2 (a place drawn at 2 - 1 or a
      // short win price); a place lowered to 2 later keeps its whole price.
      if (h.kind[kShow].denominator == 2) {
        ASSERT_EQ(h.kind[kShow].numerator, 3);
      }
      ASSERT_GE(h.kind[kShow].numerator, 2);
    }
  }
  for (int32_t w = 3; w <= 19; ++w) EXPECT_TRUE(seenWin[w]) << w << " - 1 never drawn";
}

TEST(HorseOdds, TextAndPayouts) {
  char text[12];
  struct Case {
    Odds odds;
    const char* text;
    int32_t amount;
    int32_t pays;
  };
  const Case cases[] = {
      {{3, 1}, "3 - 1", 10, 30},  // the stake is not paid back on top
      {{3, 2}, "3 - 2", 10, 15},
      {{3, 2}, "3 - 2", 11, 16},  // rounded down
      {{2, 1}, "2 - 1", 2, 4},
      {{19, 1}, "19 - 1", 1000, 19000},
      {{3, 2}, "3 - 2", 1, 1},
      {{7, 1}, "7 - 1", 0, 0},
  };
  for (const Case& c : cases) {
    FormatOdds(c.odds, text);
    EXPECT_STREQ(text, c.text);
    EXPECT_EQ(OddsPayout(c.amount, c.odds), c.pays) << c.amount << " at " << c.text;
  }
}

}  // namespace
}  // namespace horse
