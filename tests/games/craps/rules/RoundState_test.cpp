// The dice offers, betting order, roll decisions and a long computer game
// that must neither make nor lose money.

#include "games/craps/rules/RoundState.h"

#include <gtest/gtest.h>

#include "games/craps/rules/ComputerBettor.h"
#include "games/craps/rules/StickmanCalls.h"
#include "tests/games/craps/rules/CrapsTest_support.h"

namespace craps {
namespace {

using test::TestTable;

// A new table starts with seats 0 and 1 marked as already offered, which is why the search lands
// on seat 2.
TEST(RoundState, ANewTableOffersTheDiceToSeatTwoFirst) {
  TestTable t(1000, 0, 0);
  EXPECT_EQ(t.round.AdvanceCurrentPlayer(), 2);
  EXPECT_TRUE(t.round.ComputerAcceptsDice(2));
  t.round.AcceptDice(2);
  EXPECT_EQ(t.round.GetShooterSeat(), 2);
  EXPECT_TRUE(t.round.IsShooterAccepted());
  EXPECT_EQ(t.table.GetCurrentSeat(), -1);  // no human at this table
}

// Types 1 and 6 are the ones that open on Don't Pass. Seat 3 refuses as type 6 and accepts as type
// 4, so the character decides and not the seat.
TEST(RoundState, WrongBettorsNeverShoot) {
  TestTable t(1000, 0, 1);
  EXPECT_FALSE(t.round.ComputerAcceptsDice(2));
  t.table.Seat(3).character = 6;
  EXPECT_FALSE(t.round.ComputerAcceptsDice(3));
  t.table.Seat(3).character = 4;
  EXPECT_TRUE(t.round.ComputerAcceptsDice(3));
}

// While betting, the search starts at the current seat itself, skips seats with doneBetting set
// and wraps from 3 to 0. After a roll it goes by the checked flags instead and only looks upward.
TEST(RoundState, BettingOrderWrapsButSettlingDoesNot) {
  TestTable t(1000, 4);
  t.round.AcceptDice(2);
  for (int32_t seat : {1, 2}) t.round.Turn(seat).doneBetting = true;
  t.table.SetCurrentSeat(3);
  EXPECT_EQ(t.round.NextPlayerSeat(), 3);
  t.round.Turn(3).doneBetting = true;
  EXPECT_EQ(t.round.NextPlayerSeat(), 0);
  t.round.Turn(0).doneBetting = true;
  EXPECT_EQ(t.round.NextPlayerSeat(), -1);

  t.round.Roll(2, 3);
  t.table.SetCurrentSeat(-1);
  EXPECT_EQ(t.round.AdvanceCurrentPlayer(), 0);
  t.round.Turn(0).checked = true;
  t.round.Turn(1).checked = true;
  // Seat 2 is still unchecked here, but the search starts at 3 and ends there.
  t.table.SetCurrentSeat(3);
  t.round.Turn(3).checked = true;
  EXPECT_EQ(t.round.NextPlayerSeat(), -1);  // seat 2 lies below: no wrap
}

// Naming the same seat again must not start a new count: the streak of 1 and the single roll from
// before both survive the second SetShooter.
TEST(RoundState, SameShooterKeepsHisStreak) {
  TestTable t(1000, 0, 0);
  t.round.SetShooter(2);
  t.round.Roll(3, 4);  // natural
  t.round.SettleRoll();
  EXPECT_EQ(t.round.GetShooterStreak(), 1);
  t.round.SetShooter(2);
  EXPECT_TRUE(t.round.IsSameShooter());
  EXPECT_EQ(t.round.GetShooterStreak(), 1);
  EXPECT_EQ(t.round.GetShooterRolls(), 1);
}

struct DecisionCase {
  const char* name;
  // A pointBefore of 0 means a come-out roll.
  int32_t pointBefore, die1, die2;
  // The streak counts from 0 for a new shooter: a natural or a made point gives 1, come-out craps
  // gives -1, and a seven-out leaves 0.
  int32_t decision, pointAfter, streak;
};

const DecisionCase kRollDecisions[] = {
    {"new point", 0, 2, 4, kDecisionNone, 6, 0},
    {"come-out natural", 0, 5, 6, kDecisionComeOutNatural, 0, 1},
    {"come-out craps", 0, 1, 2, kDecisionComeOutCraps, 0, -1},
    {"point made", 6, 3, 3, kDecisionPointMade, 0, 1},
    {"seven-out", 6, 3, 4, kDecisionSevenOut, 0, 0},
    {"another number", 6, 4, 4, kDecisionNone, 6, 0},
};

TEST(RoundState, EachRollDecidesThePointAndTheStreak) {
  for (const DecisionCase& c : kRollDecisions) {
    TestTable t(1000, 1);
    t.round.AcceptDice(2);
    // Sets the point directly, so no earlier roll has touched the streak.
    t.table.SetPoint(c.pointBefore);
    t.round.Roll(c.die1, c.die2);
    // SettleRoll both returns the decision and updates the point, so the checks below need it to
    // run first. With point 6, a 3 and a 3 make the point and clear it to 0.
    EXPECT_EQ(t.round.SettleRoll(), c.decision) << c.name;
    EXPECT_EQ(t.table.GetPoint(), c.pointAfter) << c.name;
    EXPECT_EQ(t.round.GetShooterStreak(), c.streak) << c.name;
    // A seven-out is the one decision here that costs the shooter the dice; come-out craps does
    // not.
    EXPECT_EQ(t.round.IsShooterAccepted(), c.decision != kDecisionSevenOut) << c.name;
  }
}

TEST(RoundState, TournamentStandings) {
  TestTable t(1000, 0, 0);
  t.round.SetTournamentTurns(2);
  t.purses[0] = Purse(MakeMoney(200, 0));
  t.purses[1] = Purse(MakeMoney(1000, 0));
  t.purses[2] = Purse(MakeMoney(1100, 0));
  t.purses[3] = Purse(MakeMoney(1500, 0));
  EXPECT_TRUE(t.round.IsTrailing(0, 1000));    // 200 < 1500 - 400
  // Seat 1's 1000 is also below 1500 - 400 = 1100, so the margin alone would call it trailing.
  // Seat 0 holding less is what makes this false.
  EXPECT_FALSE(t.round.IsTrailing(1, 1000));   // not the poorest
  EXPECT_TRUE(t.round.IsLeading(3, 1000));     // 1500 > 1100 + 200
  // The margin for leading is a fifth of the second argument: 200 for 1000, 500 for 2500. Seat 3
  // is $400 ahead of seat 2, which beats the first and misses the second.
  EXPECT_FALSE(t.round.IsLeading(3, 2500));    // 1500 <= 1100 + 500
  // The purses are unchanged, yet with the turns at 1 nobody counts as trailing or leading any
  // more.
  t.round.SetTournamentTurns(1);
  EXPECT_FALSE(t.round.IsTrailing(0, 1000));
  EXPECT_FALSE(t.round.IsLeading(3, 1000));
  EXPECT_TRUE(t.round.HasSingleLeader());
  EXPECT_EQ(t.round.DecideTournamentWinner(), 3);
  // Seats 2 and 3 now tie at 1500: there is no single leader, and the lower seat is named the
  // winner.
  t.purses[2] = Purse(MakeMoney(1500, 0));
  EXPECT_FALSE(t.round.HasSingleLeader());
  EXPECT_EQ(t.round.DecideTournamentWinner(), 2);
}

// Four computer characters play 1,000 rolls: every dollar is in a bank, on the
// table or counted as lost to the house, and every stake stays on a valid row.
TEST(RoundState, AThousandComputerRollsConserveMoney) {
  TestTable t(20000, 0, 0, {5, 1000});
  // Seat 2 gets type 6, which refuses the dice, so both line bets and a refusal occur in the same
  // game.
  for (int32_t seat = 0; seat < kSeatCount; ++seat) t.table.Seat(seat).character = seat * 3;  // 0, 3, 6, 9
  Random random;
  // The fixed seed makes the game repeatable, so a roll number in a failure message can be reached
  // again.
  random.Seed(20);
  GeneratorSource source(random);
  ComputerBettor bettor(t.round, source);
  int64_t start = 0;
  for (Purse& p : t.purses) start += MoneyToCents(p.GetMoney());
  int64_t commissions = 0;
  for (int32_t roll = 0; roll < 1000; ++roll) {
    // After a seven-out a pass goes into finding a shooter, without a roll. If every seat refuses,
    // the offers are cleared so that a later pass can ask again.
    if (!t.round.IsShooterAccepted()) {
      for (int32_t seat = 0; seat < kSeatCount && !t.round.IsShooterAccepted(); ++seat) {
        if (t.round.ComputerAcceptsDice(seat)) t.round.AcceptDice(seat);
      }
      if (!t.round.IsShooterAccepted()) t.round.ResetOffers();
      continue;
    }
    t.round.BeginBetting();
    t.table.SetCurrentSeat(-1);
    // Ends because PlaceComputerBets marks its seat as done; without that the same seat would keep
    // coming back.
    while (t.round.AdvanceCurrentPlayer() >= 0) {
      int64_t before = 0;
      for (Purse& p : t.purses) before += MoneyToCents(p.GetMoney());
      Money tableBefore = t.table.UndecidedTotal();
      bettor.PlaceComputerBets();
      int64_t after = 0;
      for (Purse& p : t.purses) after += MoneyToCents(p.GetMoney());
      int64_t staked = MoneyToCents(t.table.UndecidedTotal()) - MoneyToCents(tableBefore);
      // What leaves the banks without appearing on the table is commission. A $25 Buy bet with $2
      // commission lowers the bank by 2700 cents and raises the table by 2500, leaving 200. A
      // negative difference would mean that betting created money.
      commissions += before - after - staked;
      ASSERT_GE(before - after - staked, 0);
    }
    t.round.Roll(static_cast<int32_t>(random.Range(6)) + 1, static_cast<int32_t>(random.Range(6)) + 1);
    // The call is chosen before SettleRoll, while the point and the stakes are still those the
    // dice were thrown at.
    ASSERT_GE(ChooseStickmanCall(t.table, source), -1);
    t.round.SettleRoll();

    int64_t banks = 0;
    for (Purse& p : t.purses) {
      ASSERT_GE(p.GetMoney().dollars, 0);
      banks += MoneyToCents(p.GetMoney());
    }
    int64_t houseWon = 0;
    for (int32_t kind = 0; kind < kKindCount; ++kind) {
      // Covers decided bets only, and turns negative when the players are ahead.
      houseWon += t.table.Tally(kind).staked - t.table.Tally(kind).returned;
    }
    // Commissions of stakes still riding are not yet in the tallies.
    int64_t ridingCommission = 0;
    for (int32_t area = 0; area < kAreaCount; ++area) {
      // Commission is held in whole dollars, while the sums here are in cents.
      for (const SeatBet& bet : t.table.Area(area).rows) ridingCommission += int64_t{bet.commission} * 100;
    }
    // Each cent sits in exactly one of the four terms. Right after the $25 Buy bet above, the bank
    // is down 27, the table holds 25 and the riding commission is 2. Dropping the last term would
    // fail the check whenever such a bet stays up.
    ASSERT_EQ(banks + MoneyToCents(t.table.UndecidedTotal()) + houseWon + ridingCommission, start) << "roll " << roll;
    // The right side adds up all commission taken since the start, so what still rides can never
    // exceed it.
    ASSERT_LE(ridingCommission, commissions);
  }
}

}  // namespace
}  // namespace craps

namespace craps {
namespace {

TEST(RoundStateOffers, ALoneHumanShootsWithoutBeingAsked) {
  test::TestTable t(1000, 1);
  // Emptying the other seats is what spares the human the question; with computers seated, the
  // next test gets kAskHuman.
  for (int32_t seat = 1; seat < kSeatCount; ++seat) t.table.Seat(seat).character = kCharacterOpen;
  // Seats 0 and 1 count as offered on a new table: the offers start again first.
  EXPECT_EQ(t.round.OfferDice(false), DiceOffer::kOffersReset);
  // Puts the search back before seat 0, so the fresh round of offers begins with the human.
  t.table.SetCurrentSeat(-1);
  EXPECT_EQ(t.round.OfferDice(false), DiceOffer::kAccepted);
  EXPECT_EQ(t.round.GetShooterSeat(), 0);
  EXPECT_EQ(t.table.GetCurrentSeat(), 0);
}

TEST(RoundStateOffers, ARefusalPassesTheDiceOn) {
  test::TestTable t(1000, 1, 0);
  // Clears the marks a new table puts on seats 0 and 1, so that the human is asked first and not
  // seat 2.
  t.round.ResetOffers();
  t.table.SetCurrentSeat(-1);
  EXPECT_EQ(t.round.OfferDice(false), DiceOffer::kAskHuman);
  EXPECT_EQ(t.table.GetCurrentSeat(), 0);
  EXPECT_EQ(t.round.AnswerOffer(0, false), DiceOffer::kPassed);
  EXPECT_EQ(t.round.OfferDice(false), DiceOffer::kAccepted);  // seat 1, a computer
  EXPECT_EQ(t.round.GetShooterSeat(), 1);
  // The refusal leaves seat 0 marked as offered, which is why the next offer went to seat 1.
  EXPECT_TRUE(t.round.Turn(0).offeredDice);
}

TEST(RoundStateOffers, WrongBettorsPassAndAutomaticRollTakesTheDice) {
  test::TestTable t(1000, 1, 1);
  t.table.SetCurrentSeat(1);
  t.round.Turn(2).offeredDice = false;
  EXPECT_EQ(t.round.OfferDice(false), DiceOffer::kPassed);  // seat 2, type 1
  EXPECT_EQ(t.round.OfferDice(false), DiceOffer::kPassed);  // seat 3, type 1
  // By now every seat has had its offer, so even an automatic roll gets a reset first. Only the
  // next call, starting before seat 0, gives the human the dice without asking.
  EXPECT_EQ(t.round.OfferDice(true), DiceOffer::kOffersReset);
  t.table.SetCurrentSeat(-1);
  EXPECT_EQ(t.round.OfferDice(true), DiceOffer::kAccepted);
  EXPECT_EQ(t.round.GetShooterSeat(), 0);
}

}  // namespace
}  // namespace craps
