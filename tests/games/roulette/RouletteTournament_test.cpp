/*
 * Plays tournaments at a four-seat table and checks how rounds are counted, how a winner is picked
 * and what the winner is awarded. The fixture seats three computer players and one human and
 * starts a tournament. The tests then set the round counter and banks directly and report a
 * finished spin with TournamentSpinOver. Each returned step says whether play ended, who won and
 * what status to show, and AfterTournament turns the result into an award. The last test plays
 * whole rounds instead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "games/roulette/rules/RouletteComputer.h"
#include "games/roulette/rules/RouletteTournament.h"
#include "tests/games/roulette/RouletteRound_support.h"

namespace roulette {
namespace {

Money Dollars(int32_t d) { return MakeMoney(d, 0); }

// The human sits in seat 3, so a win by seats 0 to 2 is a computer's win and a win by seat 3 earns
// the human award.
struct TournamentFixture : ::testing::Test {
  void SetUp() override {
    table.SetLimits({10, 1000});
    table.Seat(0)->SeatCharacter(kBart, "Bart");
    table.Seat(1)->SeatCharacter(kAnna, "Anna");
    table.Seat(2)->SeatCharacter(kRick, "Rick");
    table.Seat(3)->SeatCharacter(kCharacterHuman, "Pat");
    StartTournament(table, 10, 1000);
  }
  // Overwrites the four banks in seat order, which lets a test state a standing without playing
  // any spins.
  void Banks(int32_t a, int32_t b, int32_t c, int32_t d) {
    const int32_t banks[] = {a, b, c, d};
    for (int32_t s = 0; s < kSeatCount; ++s) table.Seat(s)->SetBank(Dollars(banks[s]));
  }
  RouletteTable table;
  test::SeededRandom random{7};
};

TEST_F(TournamentFixture, StartsEveryoneWithTheBankrollAndShowsTheRounds) {
  for (int32_t s = 0; s < kSeatCount; ++s) {
    EXPECT_EQ(table.Seat(s)->BankMoney().dollars, 1000);
    EXPECT_EQ(table.Seat(s)->stats.chosenBet.dollars, 10);
  }
  TournamentStep step = StartFirstTournamentRound(table);
  EXPECT_FALSE(step.ended);
  EXPECT_STREQ(step.status, "1/10");
  EXPECT_EQ(table.Tournament().roundCounter, 1);
  step = StartFirstTournamentRound(table);  // already under way: nothing
  EXPECT_EQ(table.Tournament().roundCounter, 1);
  // The first round is already showing, so nine calls carry the status from 2/10 to 10/10. The
  // tenth call, made below, reports the last spin and decides the tournament.
  for (int32_t round = 2; round <= 10; ++round) {
    step = TournamentSpinOver(table);
    EXPECT_EQ(std::string(step.status), std::to_string(round) + "/10");
  }
  Banks(900, 1500, 800, 1100);  // a unique leader after the tenth spin
  step = TournamentSpinOver(table);
  EXPECT_TRUE(step.ended);
  EXPECT_EQ(step.winner, 1);
  EXPECT_FALSE(step.noWinnerMessage);
  EXPECT_FALSE(table.Tournament().running);
  EXPECT_EQ(table.Tournament().winner, 1);
  const TournamentAward award = AfterTournament(table);
  EXPECT_EQ(award.winner, 1);
  EXPECT_FALSE(award.human);
  EXPECT_EQ(award.dollars, 0);  // a computer winner changes no player file
}

TEST_F(TournamentFixture, ATieAtTheTopPlaysTieBreakers) {
  table.Tournament().roundCounter = 10;
  Banks(1500, 1500, 800, 1100);
  EXPECT_FALSE(HasClearLeader(table));
  TournamentStep step = TournamentSpinOver(table);
  EXPECT_FALSE(step.ended);
  EXPECT_STREQ(step.status, "Tie Breaker");
  step = TournamentSpinOver(table);
  EXPECT_STREQ(step.status, "Tie Breaker");
  // Seat 3 now leads alone with 1600, which ends the tie breakers, and being human it collects an
  // award.
  Banks(1500, 1490, 800, 1600);
  step = TournamentSpinOver(table);
  EXPECT_TRUE(step.ended);
  EXPECT_EQ(step.winner, 3);
  const TournamentAward award = AfterTournament(table);
  EXPECT_TRUE(award.human);
  EXPECT_EQ(award.dollars, 1000);  // the bankroll goes to the human's own bank
}

TEST_F(TournamentFixture, EndsEarlyWhenOnlyOnePlayerCanBet) {
  table.Tournament().roundCounter = 4;
  // Seat 1 still holds 5 dollars but the table minimum is 10, so only seat 2 can bet and play
  // stops in round 4 of 10.
  Banks(0, 5, 1800, 0);
  const TournamentStep step = TournamentSpinOver(table);
  EXPECT_TRUE(step.ended);
  EXPECT_EQ(step.winner, 2);
  EXPECT_FALSE(step.noWinnerMessage);
}

TEST_F(TournamentFixture, EverybodyBroke) {
  struct Case {
    const char* name;
    int32_t round;
    bool message;
  } const cases[] = {{"within the rounds", 6, false}, {"in the last round", 10, false}, {"in a tie breaker", 11, true}};
  for (const Case& c : cases) {
    // Each case ends the tournament, so it has to be started again before the next one sets its
    // round.
    StartTournament(table, 10, 1000);
    table.Tournament().roundCounter = c.round;
    Banks(0, 0, 0, 0);
    const TournamentStep step = TournamentSpinOver(table);
    EXPECT_TRUE(step.ended) << c.name;
    EXPECT_EQ(step.winner, -1) << c.name;
    EXPECT_EQ(step.noWinnerMessage, c.message) << c.name;
    EXPECT_EQ(AfterTournament(table).winner, -1) << c.name;
  }
}

TEST_F(TournamentFixture, WinnerIsTheFirstOfTheRichest) {
  // Seats 1 and 2 share the top at 700, and the lower seat number is returned.
  Banks(500, 700, 700, 100);
  EXPECT_EQ(PickTournamentWinner(table), 1);
  Banks(0, 0, 0, 0);
  EXPECT_EQ(PickTournamentWinner(table), -1);
  EXPECT_TRUE(HasClearLeader(table));  // every bank 0
}

TEST_F(TournamentFixture, TenSpinsPlayedThroughTheRounds) {
  test::RoundLog log;
  ASSERT_FALSE(StartFirstTournamentRound(table).ended);
  int32_t spins = 0;
  while (table.Tournament().running && spins < 100) {
    // A fresh log per round means the checks after the loop see only what the final round
    // recorded.
    log = test::RoundLog{};
    ASSERT_TRUE(test::PlayRound(table, test::RoundOptions{}, &log));
    ++spins;
  }
  EXPECT_FALSE(table.Tournament().running);
  EXPECT_TRUE(log.tournamentEnded);
  // Ten rounds unless the field went broke first; more only to break a tie.
  if (spins > 10) {
    // After the ascending sort, index 3 is the richest bank and index 2 the runner-up, so the
    // strict comparison rules out a shared lead once play has gone past ten spins.
    int32_t banks[kSeatCount];
    for (int32_t s = 0; s < kSeatCount; ++s) banks[s] = table.Seat(s)->BankMoney().dollars;
    std::sort(banks, banks + kSeatCount);
    EXPECT_LT(banks[2], banks[3]);
  }
  if (log.tournamentWinner >= 0) {
    const int32_t best = table.Seat(log.tournamentWinner)->BankMoney().dollars;
    for (int32_t s = 0; s < kSeatCount; ++s) EXPECT_LE(table.Seat(s)->BankMoney().dollars, best);
  }
  EXPECT_LE(spins, 60);
}

}  // namespace
}  // namespace roulette
