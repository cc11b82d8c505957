// Every analysis on odd holdings (wild cards, no-card codes, cards twice, too few
// or too many cards): each finishes, stays within its arrays and keeps its sums.

#include <gtest/gtest.h>

#include <numeric>
#include <random>

#include "poker/analysis/HighDrawClasses.h"
#include "poker/analysis/HoldemAnalysis.h"
#include "poker/analysis/LowballClasses.h"
#include "poker/analysis/OmahaAnalysis.h"
#include "poker/analysis/PartialHoldings.h"
#include "poker/analysis/StudOutcomes.h"
#include "tests/poker/analysis/AnalysisTest_support.h"

namespace poker {
namespace {

// Deals from a seeded mt19937, whose number sequence is fixed by the standard, so a failing trial
// can be repeated with the same seed.
class OddDealer {
 public:
  explicit OddDealer(unsigned seed) : random_(seed) {}

  // Makes between 0 and most calls to Add, both ends included. Natural cards are drawn with
  // replacement, so repeats also occur without the branch that copies the first card; that branch
  // falls through to a natural card while the set is empty.
  CardSet Deal(int most) {
    CardSet s;
    const int n = static_cast<int>(random_() % (most + 1));
    for (int i = 0; i < n; ++i) {
      const unsigned kind = random_() % 10;
      if (kind == 0) s.Add(kWildCard);
      else if (kind == 1) s.Add(kWildAceCard);
      else if (kind == 2) s.Add(CardCode());  // no card
      else if (kind == 3 && s.GetCount() > 0) s.Add(s.GetCard(0));
      else s.Add(test::Deck(static_cast<int>(random_() % 52)));
    }
    return s;
  }
  unsigned Next() { return static_cast<unsigned>(random_()); }

 private:
  std::mt19937 random_;
};

// Calls whose results are dropped only have to return; the others are held to a range or a sum.
TEST(AnalysisOddHandsTest, EveryOperationFinishesWithinItsArrays) {
  OddDealer dealer(17);
  for (int trial = 0; trial < 300; ++trial) {
    const CardSet a = dealer.Deal(9), b = dealer.Deal(6);
    CardMask unseen = test::MaskWithout({&a, &b});
    // In one trial out of five the unseen cards also include wild ones.
    if (trial % 5 == 0) unseen.wild14 = 2;
    int32_t x, y, z, w;
    int16_t s16;
    HoldemStartingGroup(a);
    RateAgainstAllHoleCards(a, b, x, y, z, static_cast<int16_t>(trial % 7));
    CountNextCardImprovements(a, b, x, y, z, w);
    EXPECT_LE(x, y);
    StraightFlushPossible(b, trial % 2);
    const int16_t boardClass = ClassifyBoard(b);
    EXPECT_TRUE(boardClass >= 0 && boardClass <= 70) << test::Text(b);
    CountLowBoardRanks(b);
    BestPossibleLow(b);
    BestOmahaLow(a, b);
    if (a.GetCount() <= 5 && b.GetCount() <= 5) {
      RateOmahaHand(a, b, x, y, z, trial % 2);
      CountOmahaOuts(a, b);
      CountOmahaLowOuts(a, b);
    }
    uint16_t r[12];
    CountOmahaHiLoDraws(a, r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8], r[9], r[10], r[11]);
    // The two ranges don't overlap: 0 to 28 for pat hands, 29 to 31 for draws, with -1 for no
    // draw. Lowball below splits the same way at 41 and 42.
    const int16_t pat = DrawPatClass(a);
    const int16_t drawing = DrawDrawingClass(a);
    EXPECT_TRUE(pat >= 0 && pat <= 28) << test::Text(a);
    EXPECT_TRUE(drawing == -1 || (drawing >= 29 && drawing <= 31)) << test::Text(a);
    int32_t flags[5];
    // The class runs from -1 to 32, one past the highest draw class checked above. A remainder of
    // 0 wraps around in the unsigned subtraction, and the cast brings it back to -1.
    ChooseHighDiscards(a, static_cast<int16_t>(dealer.Next() % 34 - 1), flags, static_cast<int16_t>(dealer.Next() % 4 - 1));
    const int16_t low = LowballPatClass(a);
    EXPECT_TRUE(low >= 0 && low <= 41) << test::Text(a);
    for (int16_t c : {LowballDrawOneClass(a), LowballDrawTwoClass(a), LowballDrawThreeClass(a)}) {
      EXPECT_TRUE(c == -1 || (c >= 42 && c <= 68)) << test::Text(a);
      // A class of -1 is passed on as well, so choosing discards must cope with having no draw
      // class.
      ChooseLowballDiscards(a, c, flags);
    }
    BestLowCards(a);
    const int16_t partial = PartialHandClass(a);
    EXPECT_TRUE(partial >= 1 && partial <= 27) << test::Text(a);
    CountStraightCompletions(a, x, s16);
    CountStraightCompletionsCross(a, x, s16);
    int32_t six[6];
    CountLowRankCompletions(a, kNoOmahaLow, kWorstLowValue, b, CardSet(), six);
    // Passing is tried on exactly seven cards, which must split into three passed and four kept.
    if (a.GetCount() == 7) {
      int32_t positions[3];
      CardSet pass, keep;
      PickCardsToPass(a, positions, pass, keep);
      EXPECT_EQ(pass.GetCount(), 3);
      EXPECT_EQ(keep.GetCount(), 4);
    }
    int16_t counts[10];
    CountSevenStudOutcomes(a, unseen, counts);
    if (a.GetCount() >= 5) CountFiveStudOutcomes(a, unseen, counts);
    CountLowOutcomes(a, unseen, counts);
    BestWithOneMoreCard(a, unseen);
    CountStudImprovements(a, unseen, b, static_cast<int16_t>(trial % 3), x, y, z);
    int32_t grid[9];
    const int16_t n = static_cast<int16_t>(trial % 3);
    CountFutureOutcomes(a, unseen, b, n, grid);
    // Summed before the next call overwrites grid. The int64_t start value makes accumulate add in
    // 64 bits, so nine large 32-bit cells can't overflow.
    const int64_t outcomes = std::accumulate(grid, grid + 9, int64_t{0});
    CountFutureOutcomesHighSpade(a, unseen, b, n, grid);
    // The high spade variant may spread the outcomes differently over the cells but must count
    // equally many.
    EXPECT_EQ(std::accumulate(grid, grid + 9, int64_t{0}), outcomes);
    CountFutureOutcomesSpadeQueen(a, unseen, b, n, grid);
    CountFutureOutcomesHoleSpade(a, unseen, b, b, n, grid);
    EXPECT_EQ(grid[3], 0);
  }
}

}  // namespace
}  // namespace poker
