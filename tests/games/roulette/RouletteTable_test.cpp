/*
 * Exercises the table's rules at several levels: whole rounds played by PlayRound, single
 * AdvanceTurn steps, and direct calls that place, settle and sweep bets. The fixture supplies a
 * table and a seeded random generator, while table-driven tests build a new table for each case so
 * that chips and streaks cannot leak between them. A settled round follows a fixed order: bets,
 * winning number, CheckBets, EndCheck, then the two sweeps. Much of the checking is money
 * accounting, done in cents so that banks, stakes and nets can be compared exactly.
 */
#include <gtest/gtest.h>

#include <vector>

#include "games/roulette/rules/RouletteTable.h"
#include "tests/games/roulette/RouletteRound_support.h"

namespace roulette {
namespace {

using test::PlayRound;
using test::RoundLog;
using test::RoundOptions;

Money Dollars(int32_t d) { return MakeMoney(d, 0); }

/// A $5 table with the human at seat 3 and, optionally, computer characters at 0..2.
struct TableFixture : ::testing::Test {
  // The chosen bet starts at the table minimum, so a seated computer has a valid stake before its
  // first turn.
  void Seat(int32_t seat, int32_t type, const char* name, int32_t bank) {
    RouletteSeat* s = table.Seat(seat);
    s->SeatCharacter(type, name);
    s->SetBank(Dollars(bank));
    s->stats.chosenBet = Dollars(table.Limits().minimum);
  }
  void SeatComputers() {
    Seat(0, 4, "Jasper", 1000);
    Seat(1, 2, "Ethel", 1000);
    Seat(2, 0, "Bart", 1000);
  }
  RouletteTable table;
  // The generator stays installed as long as the fixture lives, which makes the spins and computer
  // choices of a test repeatable.
  test::SeededRandom random{99};
};

TEST_F(TableFixture, ARoundGivesTheComputersTheirTurnsFirstAndTheHumanLast) {
  SeatComputers();
  Seat(3, kCharacterHuman, "Pat", 500);
  RoundOptions options;
  bool bettingOpenForHuman = false;
  // Runs inside the human's betting turn, the one moment when the open flag can be seen set; by
  // the end of the round it is false again.
  options.humanBets = [&](RouletteTable& t, int32_t seat) {
    bettingOpenForHuman = t.BettingOpen();
    EXPECT_EQ(t.PlaceBet(seat, 17, true, Dollars(10)).refusal, PlaceRefusal::kNone);
  };
  RoundLog log;
  ASSERT_TRUE(PlayRound(table, options, &log));
  EXPECT_EQ(log.bettingTurns, (std::vector<int32_t>{0, 1, 2, 3}));
  EXPECT_TRUE(bettingOpenForHuman);
  EXPECT_FALSE(table.BettingOpen());
  EXPECT_EQ(log.checked, (std::vector<int32_t>{0, 1, 2, 3}));
  // The states of one round in their order (repeated states folded).
  std::vector<int32_t> states;
  for (const test::Visit& v : log.visits) {
    // The advance state comes between the others and would hide the order, so it is left out. Four
    // betting turns in a row fold into one entry, while checking and its end alternate and
    // therefore stay visible four times.
    if (v.state != kStateAdvanceTurn && (states.empty() || states.back() != v.state)) states.push_back(v.state);
  }
  const std::vector<int32_t> expected = {
      kStateBeginBetting, kStatePlaceBets,   kStateNoMoreBets,        kStateSpinWheel,
      kStateCheckBets,    kStateEndSweepBets, kStateCheckBets,        kStateEndSweepBets,
      kStateCheckBets,    kStateEndSweepBets, kStateCheckBets,        kStateEndSweepBets,
      kStateSweepBets,    kStateSweepWinningBets, kStateEndSweepWinningBets, kStateNewGame};
  EXPECT_EQ(states, expected);
  // The round ends with the table reset: phase back to betting and no current seat, so the next
  // advance starts from seat 0.
  EXPECT_EQ(table.GetPhase(), kPhaseBetting);
  EXPECT_EQ(table.GetCurrentSeat(), -1);
  EXPECT_EQ(table.History().At(0), log.pocket);
  // The $10 on 17 is remembered although the chips themselves are gone, because PlayRound stores a
  // human's bets right after they are placed.
  EXPECT_EQ(table.Seat(3)->lastAmounts[17], 10);
  for (int32_t s = 0; s < kSeatCount; ++s) EXPECT_EQ(table.Bets().ChipsOnTable(s).dollars, 0) << s;
}

TEST_F(TableFixture, ComputerTurnsWaitAndTheHumansOpenTheBetting) {
  SeatComputers();
  Seat(3, kCharacterHuman, "Pat", 500);
  TurnStep step = table.AdvanceTurn();
  EXPECT_EQ(step.kind, TurnStep::kTurn);
  EXPECT_EQ(step.activeSeat, 0);
  EXPECT_EQ(step.nextState, kStatePlaceBets);
  EXPECT_EQ(step.wait, kComputerTurnDelay);
  EXPECT_FALSE(table.BettingOpen());
  // Jumps over the turns of seats 1 and 2, so the next advance lands on the human at seat 3.
  table.SetCurrentSeat(2);
  step = table.AdvanceTurn();
  EXPECT_EQ(step.activeSeat, 3);
  EXPECT_EQ(step.wait, 0);
  EXPECT_TRUE(table.BettingOpen());
  // Seat 3 is the last one, so this advance ends the pass, changes the phase and closes the
  // betting in a single step.
  step = table.AdvanceTurn();
  EXPECT_TRUE(step.passEnded);
  EXPECT_EQ(step.phase, kPhaseNoMoreBets);
  EXPECT_EQ(step.nextState, kStateNoMoreBets);
  EXPECT_FALSE(table.BettingOpen());
}

TEST_F(TableFixture, SettlementPlaques) {
  struct Bet {
    int32_t spot, dollars;
  };
  // In the second case $1 on 17 wins $35 and $10 on red loses, as 17 is black: net $25. On 12 red
  // wins $10 and black loses $10; the net of zero still shows a plaque and ends the streak.
  // Without a bet there is no plaque and the streak stays at 2.
  struct Case {
    const char* name;
    std::vector<Bet> bets;
    int32_t pocket;
    bool shown;
    const char* line1;
    const char* line2;
    int32_t streakAfter;  // from 2
  } const cases[] = {
      {"red only, zero comes", {{kSpotRed, 10}}, 0, true, "Just Lost:", "$10.00", 0},
      {"a number won, red lost", {{17, 1}, {kSpotRed, 10}}, 17, true, "Just Won:", "$25.00", 3},
      {"red and black on a red number", {{kSpotRed, 10}, {kSpotBlack, 10}}, 12, true, "Net:", "$0.00", 0},
      {"no bet", {}, 5, false, "", "", 2},
      {"a big loss", {{kSpotFirstDozen, 1000}, {kSpotLow, 234}}, 37, true, "Just Lost:", "$1,234.00", 0},
  };
  for (const Case& c : cases) {
    RouletteTable t;
    // The limits have to admit both the $1 and the $1,000 bets of the cases.
    t.SetLimits({1, 1000});
    RouletteSeat* s = t.Seat(3);
    s->SeatCharacter(kCharacterHuman, "Pat");
    s->SetBank(Dollars(5000));
    s->winStreak = 2;
    for (const Bet& b : c.bets) ASSERT_EQ(t.PlaceBet(3, b.spot, true, Dollars(b.dollars)).refusal, PlaceRefusal::kNone);
    ASSERT_TRUE(t.SetWinningNumber(c.pocket));
    // Taken after the stakes have left the bank, so the later difference is just what the
    // settlement pays back.
    const Money bankBefore = s->BankMoney();
    const Money net = t.CheckBets(3);
    const NetPlaque plaque = t.EndCheck(3);
    EXPECT_EQ(plaque.shown, c.shown) << c.name;
    EXPECT_EQ(plaque.line1, c.line1) << c.name;
    EXPECT_EQ(plaque.line2, c.line2) << c.name;
    EXPECT_EQ(s->winStreak, c.streakAfter) << c.name;
    // The bank got back the winners' stakes and winnings: net plus what was staked on winners.
    int32_t stakedOnWinners = 0;
    for (const Bet& b : c.bets) stakedOnWinners += SpotCovers(b.spot, c.pocket) ? b.dollars : 0;
    // Net already has the lost stakes subtracted, and those left the bank earlier, so they are
    // added back. For $1 on 17 and $10 on red: 25 + 1 + 10 = $36, which is the $1 stake plus $35
    // won.
    EXPECT_EQ(MoneyToCents(s->BankMoney()) - MoneyToCents(bankBefore),
              MoneyToCents(net) + stakedOnWinners * 100 + [&] {
                int64_t lost = 0;
                for (const Bet& b : c.bets) lost += SpotCovers(b.spot, c.pocket) ? 0 : b.dollars * 100;
                return lost;
              }())
        << c.name;
    // Winners wait under the marker; losers were swept; the rake leaves only winners.
    for (const Bet& b : c.bets) {
      // Settling splits the bets in two: a winner gets a marker and is not yet swept, a loser has
      // no marker and is swept already. This has to be looked at before the sweeps below clear the
      // table.
      EXPECT_EQ(t.Bets().HasMarker(b.spot), SpotCovers(b.spot, c.pocket)) << c.name;
      EXPECT_EQ(t.Bets().Bet(3, b.spot)->swept, !SpotCovers(b.spot, c.pocket)) << c.name;
    }
    t.SweepLosingBets();
    EXPECT_FALSE(t.Bets().AnyLosingBet()) << c.name;
    t.SweepWinningBets();
    t.EndSweepWinningBets();
    EXPECT_EQ(t.Bets().ChipsOnTable(3).dollars, 0) << c.name;
    EXPECT_EQ(t.GetPhase(), kPhaseNewGame);
  }
}

// Taking part depends on the phase as well as on money, so the same four seats are asked again
// after each change of phase.
TEST_F(TableFixture, WhoTakesPartInBetting) {
  Seat(0, 1, "Elayne", 3);    // cannot cover, nothing down
  Seat(1, 3, "Leo", 3);       // cannot cover, but has chips down
  Seat(2, 5, "Rebecca", 100); // covers
  // seat 3 stays open
  table.Seat(1)->SetBank(Dollars(10));
  ASSERT_EQ(table.PlaceBet(1, 5, true, Dollars(7)).refusal, PlaceRefusal::kNone);
  EXPECT_FALSE(table.CanPlay(0));
  EXPECT_TRUE(table.CanPlay(1));
  EXPECT_TRUE(table.CanPlay(2));
  EXPECT_FALSE(table.CanPlay(3));
  // Seat 4 does not exist; the answer is a plain no, as for an open seat.
  EXPECT_FALSE(table.CanPlay(4));
  EXPECT_EQ(table.CountActivePlayers(), 2);
  EXPECT_TRUE(table.IsOutOfMoney(0));
  EXPECT_FALSE(table.IsOutOfMoney(1));
  EXPECT_FALSE(table.IsOutOfMoney(3));  // an open seat is not broke
  EXPECT_FALSE(table.IsOutOfMoney(9));
  table.SetPhase(kPhaseNoMoreBets);
  EXPECT_FALSE(table.CanPlay(2));
  // Being out of money counts during betting; once betting is over, the same empty-handed seat is
  // no longer reported.
  EXPECT_FALSE(table.IsOutOfMoney(0));
  table.SetPhase(kPhaseSweepLosers);
  EXPECT_FALSE(table.CanPlay(2));
  table.SetPhase(kPhaseCheckBets);
  // When bets are checked, even the seat that could not afford to bet takes its turn.
  EXPECT_TRUE(table.CanPlay(0));
}

TEST_F(TableFixture, AnOpenSeatsLeftoverBetsGoAndAnEmptyTableIdles) {
  Seat(1, 3, "Leo", 100);
  ASSERT_EQ(table.PlaceBet(1, 5, true, Dollars(7)).refusal, PlaceRefusal::kNone);
  // Opening the seat after the $7 bet leaves chips without an owner. They must be gone once
  // AnyoneCanBet has been asked, or an abandoned bet could enter the next spin.
  table.Seat(1)->SeatCharacter(kCharacterOpenSeat, "");
  EXPECT_FALSE(table.AnyoneCanBet());
  EXPECT_FALSE(table.Bets().HasBetsOnTable(1));
  const TurnStep step = table.AdvanceTurn();
  EXPECT_EQ(step.kind, TurnStep::kIdle);
  EXPECT_EQ(table.GetCurrentSeat(), -1);
  // A broke human who did not ask to be skipped still keeps the table going.
  Seat(3, kCharacterHuman, "Pat", 0);
  EXPECT_TRUE(table.AnyoneCanBet());
  const TurnStep broke = table.AdvanceTurn();
  EXPECT_EQ(broke.kind, TurnStep::kSkipSeat);  // seat 0, open
  table.SetCurrentSeat(2);
  EXPECT_EQ(table.AdvanceTurn().kind, TurnStep::kOutOfMoney);
  EXPECT_EQ(table.GetCurrentSeat(), 3);
  // The seat goes back from 3 to 2, so after the human has answered, the next advance comes to
  // seat 3 again.
  table.ResumeTurn();
  EXPECT_EQ(table.GetCurrentSeat(), 2);
}

TEST_F(TableFixture, LastBetsArePlacedAgainAndARefusalSkipsOnlyItsSpot) {
  Seat(3, kCharacterHuman, "Pat", 100);
  Seat(1, 6, "Rick", 100);
  table.SetCurrentSeat(3);
  table.SetBettingOpen(true);
  EXPECT_TRUE(table.CanBetNow());
  ASSERT_EQ(table.PlaceBet(3, 17, true, Dollars(5)).refusal, PlaceRefusal::kNone);
  ASSERT_EQ(table.PlaceBet(3, kSpotRed, true, Dollars(10)).refusal, PlaceRefusal::kNone);
  table.RememberBets(3);
  EXPECT_EQ(table.Seat(3)->lastAmounts[17], 5);
  EXPECT_EQ(table.Seat(3)->lastAmounts[kSpotRed], 10);
  table.RemoveBetsOf(3);
  // With $12 the $5 on 17 goes down first, since lower spots are served first, and leaves $7. Red
  // needs $10 and is refused, so one bet counts as placed.
  table.Seat(3)->SetBank(Dollars(12));
  PlaceRefusal refusals[kSpotCount];
  EXPECT_EQ(table.PlaceLastBets(3, refusals), 1);
  EXPECT_EQ(refusals[17], PlaceRefusal::kNone);
  EXPECT_EQ(refusals[kSpotRed], PlaceRefusal::kBankExceeded);
  EXPECT_EQ(table.Bets().Bet(3, 17)->amount.dollars, 5);
  EXPECT_EQ(table.Seat(3)->BankMoney().dollars, 7);
  // Out of the betting turn nothing is placed; a computer's turn is no human's.
  table.RemoveBetsOf(3);
  table.SetBettingOpen(false);
  EXPECT_FALSE(table.CanBetNow());
  // With the argument set, closed betting no longer stands in the way; the same call without it
  // has just returned false.
  EXPECT_TRUE(table.CanBetNow(true));
  EXPECT_EQ(table.PlaceLastBets(3), 0);
  table.SetBettingOpen(true);
  // Betting is open here, but the turn belongs to a computer, so the human's last bets are still
  // not placed.
  table.SetCurrentSeat(1);
  EXPECT_FALSE(table.CanBetNow());
  EXPECT_EQ(table.PlaceLastBets(3), 0);
  EXPECT_FALSE(table.Bets().HasBetsOnTable(3));
}

TEST_F(TableFixture, LeavingBetweenRoundsRefundsAndDuringARoundLoses) {
  Seat(3, kCharacterHuman, "Pat", 100);
  table.PlaceBet(3, 17, true, Dollars(20));
  // In the betting phase the $20 stake returns and the bank is back at $100. After the phase
  // change below, the same call forfeits the stake and leaves $80.
  table.SettleBeforeLeaving();
  EXPECT_EQ(table.Seat(3)->BankMoney().dollars, 100);
  table.PlaceBet(3, 17, true, Dollars(20));
  table.SetPhase(kPhaseCheckBets);
  table.SettleBeforeLeaving();
  EXPECT_EQ(table.Seat(3)->BankMoney().dollars, 80);
  EXPECT_FALSE(table.Bets().HasBetsOnTable(3));
}

// The ordinary cases put the limit at $500 for a $5 table and $1,000 for a $100 table. In a
// tournament it follows the rounds left: (10 - 5) * $100 = $500. With one $10 round left that
// would be just $10, so a floor of $250 applies, also when the counter has passed the last round.
TEST_F(TableFixture, LowOnMoney) {
  struct Case {
    const char* name;
    int32_t minimum, bank, onTable;
    bool tournament;
    int32_t rounds, round;
    bool low;
  } const cases[] = {
      {"$480 at a $5 table", 5, 480, 0, false, 0, 0, true},
      {"$500 at a $5 table", 5, 500, 0, false, 0, 0, false},
      {"$480 and $20 down", 5, 480, 20, false, 0, 0, false},
      {"$999 at a $100 table", 100, 999, 0, false, 0, 0, true},
      {"$1,000 at a $100 table", 100, 1000, 0, false, 0, 0, false},
      {"tournament, 5 rounds of $100 left", 100, 499, 0, true, 10, 5, true},
      {"tournament, 5 rounds of $100 left, $500", 100, 500, 0, true, 10, 5, false},
      {"tournament, last rounds: at least $250", 10, 249, 0, true, 10, 9, true},
      {"tournament, tie breakers", 10, 250, 0, true, 10, 12, false},
  };
  for (const Case& c : cases) {
    RouletteTable t;
    t.SetLimits({c.minimum, 100000});
    t.Tournament().running = c.tournament;
    t.Tournament().rounds = c.rounds;
    t.Tournament().roundCounter = c.round;
    RouletteSeat* s = t.Seat(3);
    s->SeatCharacter(kCharacterHuman, "Pat");
    // The stake is added to the bank first and leaves it again with the bet, so the seat ends up
    // holding exactly the case's bank. In the $480 and $20 case the chips on the table lift it out
    // of being low.
    s->SetBank(Dollars(c.bank + c.onTable));
    if (c.onTable > 0) {
      ASSERT_EQ(t.PlaceBet(3, 1, true, Dollars(c.onTable)).refusal, PlaceRefusal::kNone) << c.name;
    }
    EXPECT_EQ(t.IsLowOnMoney(3), c.low) << c.name;
  }
}

TEST_F(TableFixture, TournamentStanding) {
  SeatComputers();
  Seat(3, kCharacterHuman, "Pat", 1000);
  TournamentInfo& t = table.Tournament();
  t.running = true;
  t.rounds = 10;
  t.bankroll = 1000;
  table.Seat(0)->SetBank(Dollars(1700));  // leads: 1700 > 1000 + 200
  table.Seat(1)->SetBank(Dollars(500));   // trails: 500 < 1700 - 400
  // In round 1 the same banks make nobody a leader or a straggler; the standing starts to count by
  // round 4.
  t.roundCounter = 1;
  for (int32_t s = 0; s < kSeatCount; ++s) {
    EXPECT_FALSE(table.IsLeading(s)) << s;
    EXPECT_FALSE(table.IsTrailing(s)) << s;
  }
  t.roundCounter = 4;
  EXPECT_TRUE(table.IsLeading(0));
  EXPECT_TRUE(table.IsTrailing(1));
  EXPECT_FALSE(table.IsLeading(3));
  EXPECT_FALSE(table.IsTrailing(3));
  EXPECT_FALSE(table.IsInFinalRounds(0));
  // A leader must be clear of each rival: 1700 is less than 1500 + 200, so raising one other bank
  // takes the lead away.
  table.Seat(2)->SetBank(Dollars(1500));  // 1700 is not 200 above 1500
  EXPECT_FALSE(table.IsLeading(0));
  t.roundCounter = 10;
  EXPECT_TRUE(table.IsInFinalRounds(0));
  // Standings and final rounds exist just within a running tournament, whatever the counter and
  // banks still say.
  t.running = false;
  EXPECT_FALSE(table.IsInFinalRounds(0));
  EXPECT_FALSE(table.IsTrailing(1));
}

TEST_F(TableFixture, TheLastHumanSpinsTheWheel) {
  SeatComputers();
  Seat(3, kCharacterHuman, "Pat", 100);
  EXPECT_EQ(table.LastHumanSeat(), 3);
  EXPECT_STREQ(table.BettingButtonLabel(3), "Spin");
  // Adding a human at a lower seat leaves the spin with seat 3, because the highest-numbered human
  // seat decides. When seat 3 opens, the button passes to seat 2.
  table.Seat(2)->SeatCharacter(kCharacterHuman, "Sam");
  EXPECT_STREQ(table.BettingButtonLabel(2), "Done");
  EXPECT_STREQ(table.BettingButtonLabel(3), "Spin");
  table.Seat(3)->SeatCharacter(kCharacterOpenSeat, "");
  EXPECT_STREQ(table.BettingButtonLabel(2), "Spin");
  table.Seat(2)->SeatCharacter(kCharacterOpenSeat, "");
  EXPECT_EQ(table.LastHumanSeat(), -1);
}

TEST(RouletteOptionsTest, OfflineTheBlockDecidesOnlineTheyAreFixed) {
  // The bytes are, in order, the voice, the bet amounts and the continue button. The offline
  // reading has to come first, because the online call overwrites this same array with its fixed
  // values.
  uint8_t block[RouletteOptions::kBytes] = {1, 0, 0};
  RouletteOptions o = RouletteOptions::FromGameBlock(block, false);
  EXPECT_TRUE(o.croupierVoice);
  EXPECT_FALSE(o.showBetAmounts);
  EXPECT_FALSE(o.continueButton);
  o = RouletteOptions::FromGameBlock(block, true);
  EXPECT_FALSE(o.croupierVoice);
  EXPECT_TRUE(o.showBetAmounts);
  EXPECT_TRUE(o.continueButton);
  EXPECT_EQ(block[0], 0);  // and written so into the record
  EXPECT_EQ(block[1], 1);
  EXPECT_EQ(block[2], 1);
}

TEST_F(TableFixture, SeatAndPocketNumbersFromOutsideAreChecked) {
  EXPECT_EQ(table.Seat(-1), nullptr);
  EXPECT_EQ(table.Seat(4), nullptr);
  EXPECT_EQ(table.PlaceBet(4, 1, true, Dollars(5)).refusal, PlaceRefusal::kInvalid);
  EXPECT_EQ(table.PlaceBet(0, 200, true, Dollars(5)).refusal, PlaceRefusal::kInvalid);
  EXPECT_FALSE(table.SetWinningNumber(38));
  EXPECT_FALSE(table.SetWinningNumber(-1));
  // Refused numbers leave the winning number as it was, here still -1 for none.
  EXPECT_EQ(table.WinningNumber(), -1);
  // An invalid seat ends up as -1, no seat, and is not stored as given.
  table.SetCurrentSeat(7);
  EXPECT_EQ(table.GetCurrentSeat(), -1);
  EXPECT_EQ(table.CheckBets(9).dollars, 0);
  EXPECT_FALSE(table.EndCheck(-2).shown);
  EXPECT_STREQ(StateName(kStateAfterTournament), "ROULETTE_AFTER_TOURNAMENT");
  EXPECT_STREQ(StateName(kStateSetup), "ROULETTE_SETUP");
  EXPECT_STREQ(StateName(17), "?");
}

TEST_F(TableFixture, AThousandComputerSpinsKeepEveryDollarAccountedFor) {
  SeatComputers();
  Seat(3, 9, "Carlos", 1000);
  RoundLog log;
  int64_t added = 0;
  for (int32_t round = 0; round < 1000; ++round) {
    // Between rounds no chips lie on the table, so the four banks together hold all the money and
    // can be compared before and after.
    int64_t before = 0;
    for (int32_t s = 0; s < kSeatCount; ++s) before += MoneyToCents(table.Seat(s)->BankMoney());
    // Clearing the log keeps moneyAddedForReplacements to this round alone; the running total is
    // kept in added.
    log = RoundLog{};
    ASSERT_TRUE(PlayRound(table, RoundOptions{}, &log)) << "round " << round;
    int64_t after = 0;
    int64_t nets = 0;
    for (int32_t s = 0; s < kSeatCount; ++s) {
      after += MoneyToCents(table.Seat(s)->BankMoney());
      nets += MoneyToCents(table.Seat(s)->stats.lastNet);
      EXPECT_EQ(table.Bets().ChipsOnTable(s).dollars, 0) << "round " << round;
      // Replacements happen within the round, so a computer that went broke must still never show
      // a negative bank.
      EXPECT_GE(table.Seat(s)->BankMoney().dollars, 0);
    }
    added += log.moneyAddedForReplacements;
    // Banks moved by exactly the settled nets (and the fresh banks of replaced players).
    EXPECT_EQ(after - before, nets + log.moneyAddedForReplacements * 100) << "round " << round;
    for (int32_t spot = 0; spot < kSpotCount; ++spot) ASSERT_FALSE(table.Bets().HasMarker(spot));
  }
  // A thousand spins overfill the history, whose count must stop at its capacity.
  EXPECT_EQ(table.History().Count(), SpinHistory::kEntries);
  EXPECT_GT(added, 0);  // computers went broke and were replaced along the way
}

// A seat's money lives in the wallet the table is handed (at the tables, the
// gambler's bank): stakes leave it and wins come back into it, the largest bank
// is kept through it, and the seat's own purse is not touched meanwhile.
TEST(RouletteSeatWallet, StakesAndWinsMoveThroughTheHandedWallet) {
  // Records each movement in cents as well as the balance, so the test sees the order and number
  // of transfers and not just their sum.
  struct Ledger : Wallet {
    Money money;
    std::vector<int64_t> moves;
    Money GetMoney() const override { return money; }
    void AddMoney(Money delta) override {
      money = MoneyAdd(money, delta);
      moves.push_back(MoneyToCents(delta));
    }
  };
  // In the second case the bank falls to $35 below the cap after the two stakes, so just $35 of
  // the $360 can be paid in and the move recorded is 3500, not 36000.
  struct Case {
    const char* name;
    int32_t bank;
    int32_t bankAfter;
    std::vector<int64_t> moves;  // cents, in order
  } const cases[] = {
      // $10 on 17 and $20 on red; 17 (black) comes: 10 + 35 x 10 come back.
      {"an ordinary bank", 300, 630, {-1000, -2000, 36000}},
      {"a win past the largest bank", kMoneyCap - 5, kMoneyCap, {-1000, -2000, 3500}},
  };
  for (const Case& c : cases) {
    RouletteTable t;
    t.SetLimits({1, 1000});
    RouletteSeat* s = t.Seat(3);
    s->SeatCharacter(kCharacterHuman, "Pat");
    // The seat's own purse gets a different amount from the ledger, so it is clear which of the
    // two BankMoney reads.
    s->SetBank(Dollars(40));
    Ledger ledger;
    ledger.money = Dollars(c.bank);
    s->UseWallet(&ledger);
    EXPECT_EQ(s->BankMoney().dollars, c.bank) << c.name;
    ASSERT_EQ(t.PlaceBet(3, 17, true, Dollars(10)).refusal, PlaceRefusal::kNone) << c.name;
    ASSERT_EQ(t.PlaceBet(3, kSpotRed, true, Dollars(20)).refusal, PlaceRefusal::kNone) << c.name;
    ASSERT_TRUE(t.SetWinningNumber(17));
    // Stake and winnings come back as a single deposit, and the losing red bet makes no entry of
    // its own.
    t.CheckBets(3);
    EXPECT_EQ(MoneyToCents(ledger.money), int64_t{c.bankAfter} * 100) << c.name;
    EXPECT_EQ(ledger.moves, c.moves) << c.name;
    // Detaches the ledger before it goes out of scope at the end of this pass; the seat then reads
    // its own purse again.
    s->UseWallet(nullptr);
    EXPECT_EQ(s->BankMoney().dollars, 40) << c.name << ": the seat's own purse untouched";
  }
}

}  // namespace
}  // namespace roulette
