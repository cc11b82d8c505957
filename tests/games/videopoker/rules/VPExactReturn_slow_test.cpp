// The exact return counted a second, obvious way: for a spread of deals every
// replacement draw of the advised hold is dealt out and judged one by one.
// And the sampled simulator lands inside its 95% interval of the exact return.

#include <gtest/gtest.h>

#include <cmath>

#include "games/videopoker/rules/VPBestHandAI.h"
#include "games/videopoker/rules/VPExactReturn.h"
#include "games/videopoker/rules/VPSimulation.h"

namespace {

using videopoker::Card;

// Final hands by row of one deal and hold, drawing every combination.
videopoker::DrawCounts DrawEveryWay(int32_t type, int32_t deck, const int32_t* dealt, uint32_t heldMask) {
  videopoker::DrawCounts out;
  const videopoker::MachineType& mt = videopoker::MachineTypeOf(type);
  int32_t held[5];
  int32_t h = 0;
  for (int32_t i = 0; i < 5; ++i) {
    if ((heldMask >> i) & 1U) held[h++] = dealt[i];
  }
  int32_t rest[53];
  int32_t n = 0;
  for (int32_t card = 0; card < deck; ++card) {
    bool inDeal = false;
    for (int32_t i = 0; i < 5; ++i) inDeal = inDeal || dealt[i] == card;
    if (!inDeal) rest[n++] = card;
  }
  const int32_t need = 5 - h;
  int32_t pick[5] = {0, 1, 2, 3, 4};
  videopoker::VPBestHandAI ai;
  while (true) {
    int32_t cards[5];
    for (int32_t i = 0; i < h; ++i) cards[i] = held[i];
    for (int32_t i = 0; i < need; ++i) cards[h + i] = rest[pick[i]];
    std::sort(cards, cards + 5);
    Card sorted[5];
    for (int32_t i = 0; i < 5; ++i) sorted[i] = Card::FromIndex(cards[i]);
    const int32_t row = ai.EvaluateSorted(type, sorted);
    ++out.rows[row < 0 ? mt.rowCount : row];
    ++out.outcomes;
    // Next combination of `need` out of n.
    int32_t i = need - 1;
    while (i >= 0 && pick[i] == n - need + i) --i;
    if (i < 0) break;
    ++pick[i];
    for (int32_t j = i + 1; j < need; ++j) pick[j] = pick[j - 1] + 1;
  }
  return out;
}

class ExactCounts : public testing::TestWithParam<int32_t> {};

TEST_P(ExactCounts, InclusionExclusionMatchesDrawingEveryCard) {
  const int32_t type = GetParam();
  const videopoker::SupersetCounts table(type, 4);
  const int32_t deck = table.DeckSize();
  // Every 3001st deal, a spread over all the first cards and kinds of hold.
  int64_t index = 0;
  int32_t checked = 0;
  int32_t holdSizes[6] = {};
  int64_t mismatches = 0;
  videopoker::ForEveryHand(deck, [&](const int32_t* c) {
    if (index++ % 3001 != 0) return;
    const uint32_t hold = videopoker::AdvisedHoldMask(type, c);
    // Five-card draws are slow to deal out; a few of them suffice.
    if (hold == 0 && holdSizes[0] >= 12) return;
    ++holdSizes[__builtin_popcount(hold)];
    const videopoker::DrawCounts fast = table.CountDraws(c, hold);
    const videopoker::DrawCounts slow = DrawEveryWay(type, deck, c, hold);
    bool same = fast.outcomes == slow.outcomes;
    for (int32_t r = 0; r <= table.RowCount(); ++r) same = same && fast.rows[r] == slow.rows[r];
    if (!same && mismatches++ < 5) ADD_FAILURE() << "deal " << index - 1 << " hold " << hold;
    ++checked;
  });
  EXPECT_EQ(mismatches, 0);
  EXPECT_GT(checked, 600);
  for (int32_t h = 0; h <= 5; ++h) EXPECT_GT(holdSizes[h], 0) << "no deal held " << h << " cards";
}

INSTANTIATE_TEST_SUITE_P(Types, ExactCounts, testing::Values(0, 5, 8, 10));

TEST(ExactReturn, RowProbabilitiesSumToOne) {
  for (int32_t type : {0, 9}) {
    const videopoker::ExactReturn r = videopoker::ComputeExactReturn(type, 5, 4);
    unsigned __int128 sum = 0;
    for (int32_t row = 0; row <= videopoker::MachineTypeOf(type).rowCount; ++row) sum += r.rowNumerators[row];
    EXPECT_TRUE(sum == r.denominator) << "type " << type;
    EXPECT_GT(r.ReturnPercent(), 80.0);
    EXPECT_LT(r.ReturnPercent(), 110.0);
  }
}

TEST(ExactReturn, OneCoinPaysTheSameTableWithoutTheTopPrizeBonus) {
  // On type 8 every row pays five times at five coins: the return per coin is
  // the same; on type 0 the five-coin royal is worth more.
  const videopoker::ExactReturn joker1 = videopoker::ComputeExactReturn(8, 1, 4);
  const videopoker::ExactReturn joker5 = videopoker::ComputeExactReturn(8, 5, 4);
  EXPECT_TRUE(joker1.returnNumerator == joker5.returnNumerator && joker1.returnDenominator == joker5.returnDenominator);
  const videopoker::ExactReturn jacks1 = videopoker::ComputeExactReturn(0, 1, 4);
  const videopoker::ExactReturn jacks5 = videopoker::ComputeExactReturn(0, 5, 4);
  EXPECT_NEAR(jacks5.ReturnPercent() - jacks1.ReturnPercent(),
              100.0 * jacks1.RowProbability(0) * (1000 - 250), 1e-9);
}

struct SampleCase {
  int32_t type;
  int32_t coins;
};

class Sampled : public testing::TestWithParam<SampleCase> {};

TEST_P(Sampled, LandsWithinTheNinetyFivePercentIntervalOfTheExactReturn) {
  const SampleCase& c = GetParam();
  const videopoker::ExactReturn exact = videopoker::ComputeExactReturn(c.type, c.coins, 4);
  const videopoker::SimulationRun run = videopoker::SimulateHands(c.type, c.coins, 400000, 11);
  EXPECT_TRUE(run.moneyConserved);
  EXPECT_LE(std::fabs(run.ReturnPercent() - exact.ReturnPercent()), run.HalfInterval95())
      << "sampled " << run.ReturnPercent() << " exact " << exact.ReturnPercent();
}

INSTANTIATE_TEST_SUITE_P(Machines, Sampled, testing::Values(SampleCase{1, 1}, SampleCase{6, 5}, SampleCase{9, 3}));

}  // namespace
