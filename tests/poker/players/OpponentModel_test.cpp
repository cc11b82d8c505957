/*
 * Exercises the counters kept for an opponent seat and a number of players, first on OpponentModel
 * directly and then through the recording calls of PokerPlayer. A recorded event also counts for
 * the neighbouring numbers of players, and the counting tests pin down where that spreading, the
 * cap and the halving stop. The rate tests check how these counts are blended with a prior that
 * comes from the personality. The last test plays one hand into eight observers and then clears a
 * re-seated seat, so its steps depend on each other, while each test builds its own models.
 */
#include "poker/players/OpponentModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "poker/players/PokerPlayer.h"
#include "tests/poker/players/PlayersTest_support.h"

namespace poker {
namespace {

constexpr OpponentBlock kTexas = OpponentBlock::kTexas;

TEST(OpponentModelCounting, AnEventAlsoCountsForTheNeighbouringPlayerCounts) {
  // A record made with n players lands in n-1, n and n+1, clipped to 2..8: 5 gives 4, 5 and 6,
  // while 2 has no lower neighbour and 8 no upper one.
  struct Case {
    int16_t players;
    std::vector<int16_t> counted;
  } cases[] = {{2, {2, 3}}, {8, {7, 8}}, {5, {4, 5, 6}}};
  for (const Case& c : cases) {
    // A fresh model for each case keeps the expected counts at exactly 0 or 1.
    OpponentModel m;
    m.RecordDeal(kTexas, 3, c.players);
    for (int16_t n = 2; n <= 8; ++n) {
      const bool want = std::find(c.counted.begin(), c.counted.end(), n) != c.counted.end();
      EXPECT_EQ(m.Deals(kTexas, 3, n), want ? 1 : 0) << "recorded with " << c.players << ", count " << n;
      EXPECT_EQ(m.Deals(kTexas, 2, n), 0) << "other seats stay";
    }
  }
}

TEST(OpponentModelCounting, SixteenBitCountersStopBelow12288) {
  OpponentModel m;
  // 12300 records overrun the limit by 13, so both the recorded count 4 and its neighbour 3 have
  // to stay at 12287 instead of going on or wrapping.
  for (int i = 0; i < 12300; ++i) m.RecordUncontestedWin(OpponentBlock::kDraw, 0, 4);
  EXPECT_EQ(m.Uncontested(OpponentBlock::kDraw, 0, 4), 12287);
  EXPECT_EQ(m.Uncontested(OpponentBlock::kDraw, 0, 3), 12287);
}

TEST(OpponentModelCounting, The80thShowdownHalvesItsCellOnly) {
  OpponentModel m;
  // These 30 deals also go to counts 3 and 5, which gives the untouched neighbour at count 5
  // something to lose if the halving spread too far.
  for (int i = 0; i < 30; ++i) m.RecordDeal(kTexas, 1, 4);
  for (int i = 0; i < 7; ++i) m.RecordUncontestedWin(kTexas, 1, 4);
  // Counts 3, 4 and 5 now all stand at 79 showdowns, one short of the halving.
  for (int i = 0; i < 79; ++i) m.RecordShowdown(kTexas, 1, 4, 6);
  // Recorded with 3 players, this adds one to counts 2, 3 and 4 but not 5. Counts 3 and 4 reach 80
  // and drop to 40, count 2 goes from 0 to 1, and count 5 stays at 79.
  m.RecordShowdown(kTexas, 1, 3, 2);  // count 4 reaches 80 through its neighbour
  EXPECT_EQ(m.Showdowns(kTexas, 1, 4), 40);
  EXPECT_EQ(m.Deals(kTexas, 1, 4), 15) << "30 halved";
  // Halving is an integer division that drops the remainder: 7 becomes 3 and 79 becomes 39.
  EXPECT_EQ(m.Uncontested(kTexas, 1, 4), 3) << "7 halved";
  EXPECT_EQ(m.TexasGroups(1, 6, 4), 39) << "79 halved";
  // The group 2 showdown that triggers the halving is counted first and then halved with the rest,
  // so its single count is lost.
  EXPECT_EQ(m.TexasGroups(1, 2, 4), 0) << "1 halved";
  EXPECT_EQ(m.Showdowns(kTexas, 1, 5), 79) << "a neighbour is halved only at its own 80";
  EXPECT_EQ(m.Showdowns(kTexas, 1, 3), 40) << "count 3 reached its own 80 in the same call";
  EXPECT_EQ(m.Showdowns(kTexas, 1, 2), 1);
  EXPECT_EQ(m.Deals(kTexas, 1, 5), 30);
}

TEST(OpponentModelCounting, FlopsOnlyInTheFlopGamesAndBadSeatsAreIgnored) {
  OpponentModel m;
  m.RecordFlop(OpponentBlock::kSevenStud, 0, 4);
  EXPECT_EQ(m.Flops(OpponentBlock::kSevenStud, 0, 4), 0);
  m.RecordFlop(OpponentBlock::kOmaha, 0, 4);
  EXPECT_EQ(m.Flops(OpponentBlock::kOmaha, 0, 4), 1);
  // Seats outside 0..7 and player counts outside 2..8 are dropped whole, not clipped. Otherwise a
  // deal with 9 players could show up at its neighbour 8, and one with 1 player at 2.
  m.RecordDeal(kTexas, 8, 4);
  m.RecordDeal(kTexas, -1, 4);
  m.RecordDeal(kTexas, 0, 9);
  m.RecordDeal(kTexas, 0, 1);
  for (int16_t s = 0; s < 8; ++s) {
    for (int16_t n = 2; n <= 8; ++n) EXPECT_EQ(m.Deals(kTexas, s, n), 0);
  }
}

TEST(OpponentModelRates, UncontestedRateLeansOnThePriorAsSeen) {
  FakeTable table;
  PokerPlayer p;
  p.SetTable(&table);
  p.InitAI();  // the human, tutorial character 3: personality 5
  // Puts every block on personality 1, so the expected priors below don't depend on the tutorial
  // character.
  for (int16_t m = 0; m < kPokerAIModuleCount; ++m) p.InitModule(static_cast<PokerAIModule>(m), 1);
  // With nothing recorded the estimate is the prior alone, which is shared out over the players:
  // 0.30 / 4 = 0.075 at a table of four.
  for (int16_t n = 2; n <= 8; ++n) EXPECT_DOUBLE_EQ(p.EstimateTexasUncontestedRate(4, n), 0.30 / n);
  p.RecordDeal(OpponentBlock::kDraw, 2, 4);
  // One deal without a win against a prior weight of 25 gives 1.875 / 26, about 0.072, just under
  // the prior of 0.075.
  EXPECT_DOUBLE_EQ(p.GetDrawOpponentStrength(2, 4), (0 + 25 * 0.075) / (1 + 25));
  // Changing the personality of a block swaps its prior and weight but keeps the counts: the deal
  // recorded above is still the first of the ten expected below.
  p.InitModule(PokerAIModule::kDraw, 6);
  for (int i = 0; i < 9; ++i) p.RecordDeal(OpponentBlock::kDraw, 2, 4);
  for (int i = 0; i < 6; ++i) p.RecordUncontestedWin(OpponentBlock::kDraw, 2, 4);
  const double prior = 0.40 / 4;
  // With weight 100 this is 0.16 / 1.1, about 0.145. In the tournament the weight is 50, so the
  // same counts pull harder: 0.22 / 1.2, about 0.183.
  EXPECT_DOUBLE_EQ(p.GetDrawOpponentStrength(2, 4), (6 / 100.0 + prior) / (10 / 100.0 + 1.0));
  table.tournament = true;
  EXPECT_DOUBLE_EQ(p.GetDrawOpponentStrength(2, 4), (6 / 50.0 + prior) / (10 / 50.0 + 1.0))
      << "a tournament halves the prior weight";
  p.InitModule(PokerAIModule::kLowball, 2);
  // The tournament flag is still on here, but without any lowball records the weight cancels out
  // and only the prior 0.5 / 3 is left.
  EXPECT_DOUBLE_EQ(p.GetLowballOpponentStrength(2, 3), 0.5 / 3);
}

TEST(OpponentModelRates, HoldingChancesOfTheSixGroupsSumToOne) {
  PokerPlayer p;
  for (int16_t personality = 1; personality <= 10; ++personality) {
    p.InitTexasAI(personality);
    for (int16_t n = 2; n <= 8; ++n) {
      double sum = 0;
      // The six groups share one distribution, so with no showdowns recorded they must add up to
      // one for each personality and number of players.
      for (int16_t g = 1; g <= 6; ++g) sum += p.EstimateTexasHoldingChance(0, g, n);
      EXPECT_NEAR(sum, 1.0, 1e-12) << "personality " << personality << " players " << n;
    }
  }
  // Shown down often with group 6, the seat is pulled toward it.
  for (int i = 0; i < 40; ++i) p.RecordTexasShowdown(0, 6, 5);
  // Seat 1 has no records and the same personality behind it, so the difference comes from the 40
  // showdowns of seat 0 alone.
  EXPECT_GT(p.EstimateTexasHoldingChance(0, 6, 5), p.EstimateTexasHoldingChance(1, 6, 5));
  EXPECT_LE(p.EstimateTexasHoldingChance(0, 6, 5), 1.0);
}

// One Texas hold'em hand as the table records it into every present player's
// model: four seats dealt in, three see the flop, two show down; then a seat is
// re-seated and nobody remembers its occupant.
TEST(OpponentModelScriptedHand, EveryPlayerCountsTheHandThenForgetsAReseatedSeat) {
  std::array<std::unique_ptr<PokerPlayer>, 8> seats;
  for (auto& s : seats) s = std::make_unique<PokerPlayer>();
  // Seat 2 is dealt in but misses the flop, and seat 0 sees the flop without showing down, so each
  // counter ends up with a different set of seats.
  const int16_t dealt[] = {0, 2, 3, 5};
  const int16_t players = 4;
  // Each observer records the hand for all the seats involved, its own included.
  for (auto& observer : seats) {
    for (int16_t s : dealt) observer->RecordTexasDeal(s, players);
    for (int16_t s : {0, 3, 5}) observer->RecordTexasFlop(s, players);
    // The arguments are seat, group and number of players: seat 3 shows group 4 and seat 5 shows
    // group 2.
    observer->RecordTexasShowdown(3, 4, players);
    observer->RecordTexasShowdown(5, 2, players);
  }
  for (auto& observer : seats) {
    const OpponentModel& m = observer->GetOpponentModel();
    for (int16_t s = 0; s < 8; ++s) {
      const bool in = s == 0 || s == 2 || s == 3 || s == 5;
      EXPECT_EQ(m.Deals(kTexas, s, 4), in ? 1 : 0);
      EXPECT_EQ(m.Deals(kTexas, s, 3), in ? 1 : 0);
      // Read at count 5 although recorded with 4, so this also covers the upper neighbour, as the
      // line above covers the lower one.
      EXPECT_EQ(m.Flops(kTexas, s, 5), (s == 0 || s == 3 || s == 5) ? 1 : 0);
    }
    EXPECT_EQ(m.Showdowns(kTexas, 3, 4), 1);
    EXPECT_EQ(m.TexasGroups(3, 4, 5), 1);
    EXPECT_EQ(m.TexasGroups(5, 2, 3), 1);
    EXPECT_EQ(m.TexasGroups(5, 4, 4), 0);
  }
  // The next hand: seat 0 takes the pot uncontested in a draw game.
  for (auto& observer : seats) observer->RecordUncontestedWin(OpponentBlock::kDraw, 0, 3);
  // Seat 3 is re-seated: its player forgets every seat, every player forgets seat 3.
  seats[3]->LeaveSeat();
  // Forgetting goes both ways. At i = 3 both calls clear the same seat of the same player, which
  // does no harm.
  for (int16_t i = 0; i < 8; ++i) {
    seats[3]->ForgetSeat(i);
    seats[i]->ForgetSeat(3);
  }
  for (int16_t i = 0; i < 8; ++i) {
    const OpponentModel& m = seats[i]->GetOpponentModel();
    EXPECT_EQ(m.Deals(kTexas, 3, 4), 0) << "observer " << i;
    EXPECT_EQ(m.Showdowns(kTexas, 3, 4), 0);
    EXPECT_EQ(m.TexasGroups(3, 4, 4), 0);
    // Player 3 has forgotten every seat, so it can't keep the others' counts; its empty model is
    // checked after the loop.
    if (i != 3) {
      EXPECT_EQ(m.Deals(kTexas, 5, 4), 1) << "observer " << i << " keeps the others";
      EXPECT_EQ(m.Uncontested(OpponentBlock::kDraw, 0, 3), 1);
    }
  }
  const OpponentModel& fresh = seats[3]->GetOpponentModel();
  EXPECT_EQ(fresh.Deals(kTexas, 5, 4), 0);
  // The win was recorded in the draw block, so this shows that the forgetting is not confined to
  // Texas.
  EXPECT_EQ(fresh.Uncontested(OpponentBlock::kDraw, 0, 3), 0);
}

}  // namespace
}  // namespace poker
