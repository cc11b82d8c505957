/*
 * Plays short scripted hands on a PotManager and checks the answer to each move. A move answers
 * with the position that acts next, or with a negative code once the round, the betting or the
 * hand is over, so the order of calls in a test is itself the betting order. The chips put in form
 * levels of equal contribution, which the showdown tests open with StartShowdown, fill with shown
 * hands and settle by a winner, a tie or a high and low split. Small helpers build the hand values
 * and a level ready for showdown.
 */
#include "poker/table/PotManager.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

namespace poker {
namespace {

// High hands are pairs, of which the bigger rank wins; the low hands below are unpaired, and there
// the smaller value wins.
HandValue High(uint8_t top) { return HandValue(kPair, HandRank(top)); }
HandValue Low(uint8_t top) { return HandValue(kHighCard, HandRank(top)); }

TEST(PotManagerRound, EverybodyChecksRoundEndsAtTheFirstChecker) {
  PotManager pm;
  pm.Init(3);
  pm.StartBettingRound(0, 3);
  EXPECT_EQ(pm.CanCheck(), 1);
  EXPECT_EQ(pm.Check(), 1);
  EXPECT_EQ(pm.Check(), 2);
  EXPECT_EQ(pm.Check(), kRoundComplete);
  EXPECT_FALSE(pm.IsRoundOpen());
  EXPECT_EQ(pm.GetRoundChecks(0), 1);
  EXPECT_EQ(pm.GetHandChecks(2), 1);
}

TEST(PotManagerRound, BlindsWithReopenLetTheBigBlindActLast) {
  PotManager pm;
  pm.Init(3);
  pm.StartBettingRound(0, 3);
  EXPECT_EQ(pm.BlindBet(1, 1), 1);
  EXPECT_EQ(pm.BlindRaise(1, 1), 2);
  EXPECT_EQ(pm.GetRaisesLeft(), 2) << "the big blind uses up a raise";
  EXPECT_EQ(pm.GetRoundRaises(0), 0) << "a blind is no raise in the counters";
  EXPECT_EQ(pm.GetRoundRaises(1), 0);
  EXPECT_EQ(pm.Call(), 0);
  EXPECT_EQ(pm.Call(), 1) << "everybody called: the big blind may still act";
  EXPECT_EQ(pm.CanCheck(), 1);
  EXPECT_EQ(pm.Check(), kRoundComplete);
  // Position 0 posts 1, position 1 posts 2, position 2 calls 2 and position 0 adds 1, which makes
  // 6.
  EXPECT_EQ(pm.GetPot(), 6);
}

TEST(PotManagerRound, RaiseCapHoldsUnlessOnlyTwoCanAct) {
  PotManager pm;
  pm.Init(3);
  pm.StartBettingRound(0, 1);
  EXPECT_EQ(pm.Bet(2), 1);
  EXPECT_EQ(pm.CanRaise(), 1);
  EXPECT_EQ(pm.Raise(2), 2);
  EXPECT_EQ(pm.GetRaisesLeft(), 0);
  EXPECT_EQ(pm.CanRaise(), 0) << "three can act and no raise is left";
  EXPECT_EQ(pm.Fold(), 0);
  EXPECT_EQ(pm.CanRaise(), 1) << "heads up there is no cap";
  // Raises are still counted down when the cap no longer binds, so five more from 0 leave -5.
  // CanRaise must not take a count below zero as a refusal while only two can act.
  for (int i = 0; i < 5; ++i) EXPECT_GE(pm.Raise(2), 0);
  EXPECT_EQ(pm.GetRaisesLeft(), -5);
  EXPECT_EQ(pm.CanRaise(), 1);
  EXPECT_EQ(pm.Call(), kRoundComplete);
  // The opening bet counts here too: 1 bet, 1 raise and 5 more raises make 7, although the bet
  // used up none of the capped raises.
  EXPECT_EQ(pm.GetHandRaises(0) + pm.GetHandRaises(1), 7);
}

TEST(PotManagerRound, AFoldLeavingOnePlayerEndsTheHand) {
  PotManager pm;
  pm.Init(3);
  pm.StartBettingRound(0, 3);
  EXPECT_EQ(pm.Bet(2), 1);
  EXPECT_EQ(pm.Fold(), 2);
  EXPECT_EQ(pm.Fold(), kOnePlayerLeft);
  EXPECT_EQ(pm.FirstUnfoldedSeat(), 0);
  EXPECT_EQ(pm.CountUnfolded(), 1);
}

TEST(PotManagerRound, UncalledPartOfABetGoesBack) {
  PotManager pm;
  pm.Init(2);
  pm.StartBettingRound(0, 3);
  EXPECT_EQ(pm.Bet(10), 1);
  EXPECT_EQ(pm.CallAllIn(4), kNoMoreBetting);
  EXPECT_EQ(pm.GetReturnedBet(), 6);
  EXPECT_EQ(pm.GetReturnedBetSeat(), 0);
  EXPECT_EQ(pm.GetPot(), 8);
}

TEST(PotManagerRound, FoldedBetsAboveTheCallGoBackWithTheUncalledRaise) {
  // A, B, F, C in betting order; A bets 30, B is all in for 24, F calls, C
  // raises to 60, A and F fold.
  PotManager pm;
  pm.Init(4);
  pm.StartBettingRound(0, 3);
  EXPECT_EQ(pm.Bet(30), 1);
  EXPECT_EQ(pm.CallAllIn(24), 2);
  EXPECT_EQ(pm.Call(), 3);
  EXPECT_EQ(pm.Raise(30), 0);
  EXPECT_EQ(pm.Fold(), 2);
  EXPECT_EQ(pm.Fold(), kNoMoreBetting);
  // B's 24 is the most that an unfolded rival put in against C, so each seat is cut to it: 36 back
  // from C's 60 and 6 from each of the folded 30s, 48 together. Of the 144 put in, 96 stay.
  EXPECT_EQ(pm.GetReturnedBet(), 48);
  EXPECT_EQ(pm.GetReturnedBetSeat(), 3);
  for (int16_t p = 0; p < 4; ++p) EXPECT_EQ(pm.GetBets(p), 24) << "position " << p;
  EXPECT_EQ(pm.GetPot(), 96);
}

TEST(PotManagerRound, LastActorCheckingAgainstAllInsEndsTheBetting) {
  PotManager pm;
  pm.Init(3);
  pm.StartBettingRound(0, 3);
  EXPECT_EQ(pm.BetAllIn(5), 1);
  EXPECT_EQ(pm.CallAllIn(0), 2);
  EXPECT_EQ(pm.Call(), kNoMoreBetting);
  pm.StartBettingRound(2, 3);
  // Position 2 is the only one still able to act, so its check ends the betting for the hand and
  // not just the round.
  EXPECT_EQ(pm.Check(), kNoMoreBetting) << "never a position";
  EXPECT_EQ(pm.GetReturnedBet(), 0) << "nothing uncalled, and no stale amount";
}

TEST(PotManagerAnte, EveryPositionPostsThenTheRoundEnds) {
  PotManager pm;
  pm.Init(3);
  pm.StartAnteRound(2, 1);
  EXPECT_EQ(pm.PostAnte(), 2);
  // The antes start at position 1 and wrap round to 0. Position 2 can post just 1 of the 2 and is
  // all in, so the pot is 2 + 1 + 2 = 5.
  EXPECT_EQ(pm.PostAnteAllIn(1), 0);
  EXPECT_EQ(pm.PostAnte(), kRoundComplete);
  EXPECT_EQ(pm.GetPot(), 5);
  EXPECT_TRUE(pm.IsAllIn(2));
  pm.StartBettingRound(0, 3);
  EXPECT_EQ(pm.GetAmountToCall(), 0) << "after the antes nothing is owed";
}

TEST(PotManagerAnte, AntesLeavingOneActorEndTheBetting) {
  PotManager pm;
  pm.Init(2);
  pm.StartAnteRound(5, 0);
  EXPECT_EQ(pm.PostAnte(), 1);
  EXPECT_EQ(pm.PostAnteAllIn(3), kNoMoreBetting);
  // The part of an ante that nobody can match is treated like an uncalled bet: 5 against 3 sends 2
  // back.
  EXPECT_EQ(pm.GetReturnedBet(), 2);
  EXPECT_EQ(pm.GetReturnedBetSeat(), 0);
}

TEST(PotManagerAnte, MarkAllInWithOneActorLeftReturnsTheUncalledBet) {
  PotManager pm;
  pm.Init(3);
  pm.StartBettingRound(0, 3);
  EXPECT_EQ(pm.Bet(10), 1);
  EXPECT_EQ(pm.CallAllIn(4), 2);
  // Position 2 leaves the betting without putting anything in. The largest contribution against
  // position 0 is then 4, so 10 - 4 = 6 go back.
  EXPECT_EQ(pm.MarkAllIn(2), kNoMoreBetting);
  EXPECT_EQ(pm.GetReturnedBet(), 6);
  EXPECT_EQ(pm.MarkAllIn(0), kRoundComplete) << "nobody can act: -1";
}

// The level of C all in for 20 against A and B with 50 each.
TEST(PotManagerShowdown, TheLargerContributionsAreShownAndSplitFirst) {
  PotManager pm;
  pm.Init(3);
  pm.StartBettingRound(0, 3);
  EXPECT_EQ(pm.Bet(50), 1);
  EXPECT_EQ(pm.Call(), 2);
  EXPECT_EQ(pm.CallAllIn(20), kRoundComplete);
  ASSERT_EQ(pm.StartShowdown(), 1);
  EXPECT_EQ(pm.GetLevelBets(), 50);
  EXPECT_EQ(pm.NextShowdownSeat(), 0) << "the bettor shows first";
  pm.SetShownHand(0, High(5));
  EXPECT_EQ(pm.NextShowdownSeat(), 1);
  pm.SetShownHand(1, High(9));
  EXPECT_EQ(pm.NextShowdownSeat(), -1);
  EXPECT_EQ(pm.FindPotWinner(kHighSide), 1);
  // The first level holds what lies above 20: 30 each from A and B, 60 in all, with no part for C.
  // The second holds 20 from each of the three, again 60.
  EXPECT_EQ(pm.GetWinnings(1), 60);
  ASSERT_EQ(pm.StartShowdown(), 1);
  EXPECT_EQ(pm.GetLevelBets(), 20);
  EXPECT_EQ(pm.NextShowdownSeat(), 2) << "only the all-in player shows now";
  pm.SetShownHand(2, High(7));
  // The hands A and B showed for the first level still stand, which is how B's 9 beats C's 7 here
  // without being shown again.
  EXPECT_EQ(pm.NextShowdownSeat(), -1);
  EXPECT_EQ(pm.FindPotWinner(kHighSide), 1);
  EXPECT_EQ(pm.GetWinnings(1), 60);
  EXPECT_EQ(pm.StartShowdown(), 0);
  EXPECT_EQ(pm.GetPot(), 0);
  EXPECT_FALSE(pm.IsInitialised());
}

// Unfolded positions 0..unfolded-1 put in `each`; `foldedCount` more put in
// `folded` and then fold. `aggressor` opens the second round, so it is the last
// to bet in the hand.
PotManager Level(int16_t unfolded, int32_t each, int16_t foldedCount, int32_t folded,
                 int16_t aggressor) {
  PotManager pm;
  const int16_t n = static_cast<int16_t>(unfolded + foldedCount);
  pm.Init(n);
  // The first round takes `folded` from each position and the second opens at `aggressor` with the
  // rest, so a seat that then folds has put in exactly `folded`. Level(2, 50, 1, 1, 1) gives 50 +
  // 50 + 1 = 101. The aggressor must be below `unfolded`, since the bettor has to stay in.
  pm.StartBettingRound(0, 8);
  pm.Bet(folded);
  for (int16_t p = 1; p < n; ++p) pm.Call();
  pm.StartBettingRound(aggressor, 8);
  pm.Bet(each - folded);
  while (pm.IsRoundOpen()) {
    if (pm.GetCurrentPosition() >= unfolded) {
      pm.Fold();
    } else {
      pm.Call();
    }
  }
  return pm;
}

// Expects the hands to have been shown already: a seat still waiting is a failure, and giving it
// the worst hand lets the loop move on to the next.
void ShowAll(PotManager& pm) {
  for (int16_t p = pm.NextShowdownSeat(); p >= 0; p = pm.NextShowdownSeat()) {
    ADD_FAILURE() << "position " << p << " was left unshown";
    pm.SetShownHand(p, kWorstHighValue);
  }
}

TEST(PotManagerShowdown, TiedLevelGivesTheOddChipToTheLastAggressor) {
  PotManager pm = Level(2, 50, 1, 1, 1);
  EXPECT_EQ(pm.GetPot(), 101);
  ASSERT_EQ(pm.StartShowdown(), 1);
  EXPECT_EQ(pm.NextShowdownSeat(), 1) << "the last to bet shows first";
  pm.SetShownHand(1, High(9));
  EXPECT_EQ(pm.NextShowdownSeat(), 0);
  pm.SetShownHand(0, High(9));
  EXPECT_EQ(pm.FindPotWinner(kHighSide), kTie);
  EXPECT_EQ(pm.GetWinnings(0), 50);
  // Half of 101 is 50 with 1 left over, and position 1 gets it for having bet last, not for its
  // place in the order.
  EXPECT_EQ(pm.GetWinnings(1), 51);
  EXPECT_EQ(pm.NextPaidSeat(), 0);
  EXPECT_EQ(pm.NextPaidSeat(), 1);
  EXPECT_EQ(pm.NextPaidSeat(), -1);
  EXPECT_EQ(pm.StartShowdown(), 0);
}

TEST(PotManagerShowdown, LowSideWinnerIsTheSmallestValue) {
  PotManager pm = Level(3, 10, 0, 0, 2);
  ASSERT_EQ(pm.StartShowdown(), 1);
  EXPECT_EQ(pm.NextShowdownSeat(), 2);
  pm.SetShownHand(2, Low(9));
  EXPECT_EQ(pm.NextShowdownSeat(), 0) << "clockwise from the first shown";
  pm.SetShownHand(0, Low(6));
  EXPECT_EQ(pm.NextShowdownSeat(), 1);
  pm.SetShownHand(1, Low(7));
  EXPECT_EQ(pm.FindPotWinner(kLowSide), 0);
  EXPECT_EQ(pm.GetWinnings(0), 30);
}

// The vectors are indexed by unfolded position and need `unfolded` entries each. The level is
// unfolded * each + folded, and the high and low shares together must add up to it.
struct HiLoCase {
  const char* name;
  int16_t unfolded;
  int32_t each;
  int32_t folded;  // one folded position put in this much
  int16_t aggressor;
  std::vector<int> high;  // the high hand's rank per unfolded position, bigger wins
  std::vector<int> low;   // the low hand's top rank, smaller wins; 0: no low
  std::vector<int32_t> highShares;
  std::vector<int32_t> lowShares;
};

class PotManagerHiLo : public ::testing::TestWithParam<HiLoCase> {};

TEST_P(PotManagerHiLo, HalvesAndOddChipsFollowTheTableRule) {
  const HiLoCase& c = GetParam();
  PotManager pm = Level(c.unfolded, c.each, 1, c.folded, c.aggressor);
  const int32_t level = pm.GetPot();
  ASSERT_EQ(pm.StartShowdown(), 1);
  for (int16_t p = 0; p < c.unfolded; ++p) {
    const HandValue low = c.low[p] ? Low(static_cast<uint8_t>(c.low[p])) : kWorstLowValue;
    pm.SetShownHands(p, High(static_cast<uint8_t>(c.high[p])), low, 0);
  }
  ShowAll(pm);
  pm.SplitPot(HandValue(kHighCard, HandRank(8)));
  int32_t total = 0;
  for (int16_t p = 0; p < c.unfolded; ++p) {
    EXPECT_EQ(pm.GetHalfWinnings(p, kHighSide), c.highShares[p]) << "high, position " << p;
    EXPECT_EQ(pm.GetHalfWinnings(p, kLowSide), c.lowShares[p]) << "low, position " << p;
    total += pm.GetHalfWinnings(p, kHighSide) + pm.GetHalfWinnings(p, kLowSide);
  }
  EXPECT_EQ(total, level);
  EXPECT_EQ(pm.StartShowdown(), 0);
  EXPECT_EQ(pm.GetPot(), 0);
}

TEST(PotManagerHiLoWinners, HalfWinnersAreCountedAndTakenLowestFirst) {
  PotManager pm = Level(3, 33, 1, 2, 0);
  ASSERT_EQ(pm.StartShowdown(), 1);
  pm.SetShownHands(0, High(9), kWorstLowValue, 0);
  pm.SetShownHands(1, High(3), Low(5), 0);
  pm.SetShownHands(2, High(3), Low(5), 0);
  pm.SplitPot(HandValue(kHighCard, HandRank(8)));
  // The answer is a position while one winner is left, kTie while several are, and kNoWinner when
  // none is. So 0 here means that position 0 won the high half, and the 2 further down is the
  // position left after TakeHalfWinner removed position 1.
  EXPECT_EQ(pm.CountHalfWinners(kHighSide), 0);
  EXPECT_EQ(pm.CountHalfWinners(kLowSide), kTie);
  EXPECT_EQ(pm.TakeHalfWinner(kLowSide), 1);
  EXPECT_EQ(pm.CountHalfWinners(kLowSide), 2);
  EXPECT_EQ(pm.TakeHalfWinner(kLowSide), 2);
  EXPECT_EQ(pm.CountHalfWinners(kLowSide), kNoWinner);
  EXPECT_EQ(pm.TakeHalfWinner(kLowSide), -1);
}

// With a single winner on each side the high half gets the odd chip: Scoop's 2 * 40 + 1 = 81 gives
// 41 and 40. In NoLowQualifies the odd chip of 101 goes to position 1, the last to bet. GoogleTest
// builds the test names from `name`, so each must be unique and hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Splits, PotManagerHiLo,
    ::testing::Values(
        // Level 101: one high winner, two low winners: 51 high, 25 and 25 low.
        HiLoCase{"OneHighTwoLow", 3, 33, 2, 0, {9, 3, 3}, {0, 5, 5}, {51, 0, 0}, {0, 25, 25}},
        // Level 101: two high winners, one low winner: 25 and 25 high, 51 low.
        HiLoCase{"TwoHighOneLow", 3, 33, 2, 0, {9, 9, 3}, {0, 0, 5}, {25, 25, 0}, {0, 0, 51}},
        // Level 100: three high winners, two low: 16 each and 2 more to the last
        // aggressor among them; 25 and 25 low.
        HiLoCase{"ThreeHighTwoLow", 3, 33, 1, 1, {9, 9, 9}, {5, 5, 0}, {16, 18, 16}, {25, 25, 0}},
        // No low within the qualifier: the high winners share the whole level.
        HiLoCase{"NoLowQualifies", 2, 50, 1, 1, {9, 9}, {0, 0}, {50, 51}, {0, 0}},
        // A hand winning both halves takes both.
        HiLoCase{"Scoop", 2, 40, 1, 0, {9, 3}, {5, 7}, {41, 0}, {40, 0}}),
    [](const ::testing::TestParamInfo<HiLoCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace poker
