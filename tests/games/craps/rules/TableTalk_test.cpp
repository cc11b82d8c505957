// Who remarks on what at the craps table.

#include "games/craps/rules/TableTalk.h"

#include <gtest/gtest.h>

#include "tests/games/craps/rules/CrapsTest_support.h"

namespace craps {
namespace {

using test::ScriptedSource;
using test::TestTable;

TEST(TableTalk, NobodyTalksWithoutComputers) {
  TestTable t(1000, 4);
  ScriptedSource random({});
  for (int32_t occasion = 1; occasion <= 4; ++occasion) {
    Remark r = ChooseRemark(t.round, occasion, random, {});
    EXPECT_EQ(r.talker, -1);
    EXPECT_TRUE(r.IsSilent());
  }
  // Silence must also cost no random number: the source records no request over the four
  // occasions.
  EXPECT_TRUE(random.ranges.empty());
}

TEST(TableTalk, AComputerShooterSpeaksWhenTheBetsAreDown) {
  TestTable t(1000, 1, 0);
  t.round.SetShooter(2);
  ScriptedSource random({0});
  Remark r = ChooseRemark(t.round, kTalkBetsDown, random, {});
  EXPECT_EQ(r.talker, 2);
  // Seat 2 is a computer and holds the dice, so it speaks for itself with 306. Once the human in
  // seat 0 shoots, the same occasion gives 307 instead.
  EXPECT_EQ(r.specific, 306);
  EXPECT_FLOAT_EQ(r.importance, 0.5f);
  t.round.SetShooter(0);  // the human shoots: a right bettor cheers him on
  Remark h = ChooseRemark(t.round, kTalkBetsDown, random, {});
  EXPECT_EQ(h.specific, 307);
}

TEST(TableTalk, BigWinnersAndLosersAfterTheSettlement) {
  TestTable t(1000, 1, 0);
  t.table.Seat(2).lastNet = MakeMoney(60, 0);  // above 10 x the $5 minimum
  ScriptedSource random({0});
  Remark r = ChooseRemark(t.round, kTalkRollSettled, random, {});
  EXPECT_EQ(r.talker, 2);
  EXPECT_EQ(r.specific, 315);
  EXPECT_EQ(r.generic, 338);
  EXPECT_FLOAT_EQ(r.importance, 1.0f);

  // Seat 2's win is cleared so that the human's $30 loss is the one result left to remark on. A
  // loss ranks below a win here, 0.75 against 1.0.
  t.table.Seat(2).lastNet = {};
  t.table.Seat(0).lastNet = MakeMoney(-30, 0);
  Remark l = ChooseRemark(t.round, kTalkRollSettled, random, {});
  EXPECT_EQ(l.specific, 318);
  EXPECT_EQ(l.generic, 341);
  EXPECT_FLOAT_EQ(l.importance, 0.75f);
}

TEST(TableTalk, AHumanShortOfMoneyIsNoticed) {
  TestTable t(1000, 1, 0);
  t.purses[0] = Purse(MakeMoney(40, 0));
  ScriptedSource random({0, 0});
  Remark r = ChooseRemark(t.round, kTalkComputerBet, random, {});
  // The $40 purse draws a remark on two occasions, each with its own number: 336 while a computer
  // bets and 319 after the settlement.
  EXPECT_EQ(r.specific, 336);
  Remark s = ChooseRemark(t.round, kTalkRollSettled, random, {});
  EXPECT_EQ(s.specific, 319);
  // Unlike the big win and big loss remarks, this one comes without a generic version, shown by
  // -1.
  EXPECT_EQ(s.generic, -1);
}

TEST(TableTalk, TheTournamentWinnerIsHailed) {
  TestTable t(1000, 1, 0);
  ScriptedSource random({0});
  TalkContext context;
  context.tournamentWinner = 3;
  Remark r = ChooseRemark(t.round, kTalkTournamentOver, random, context);
  EXPECT_EQ(r.talker, 3);
  // A winning computer speaks up itself, so talker and winner are both seat 3. When the winner is
  // the human in seat 0, the remark becomes 326.
  EXPECT_EQ(r.specific, 325);
  context.tournamentWinner = 0;
  EXPECT_EQ(ChooseRemark(t.round, kTalkTournamentOver, random, context).specific, 326);
}

TEST(RoundStateTournament, TiesPlayOnPastTheLastTurn) {
  TestTable t(1000, 0, 0);
  t.round.SetTournamentTurns(3);
  EXPECT_FALSE(t.round.EndTournamentTurn(4));  // turn 4 of 4 begins
  EXPECT_FALSE(t.round.EndTournamentTurn(4));  // four equal banks: a tie breaker
  t.purses[1] = Purse(MakeMoney(1200, 0));
  // The $1,200 purse breaks the four-way tie at $1,000, so the call that returned false a moment
  // ago now ends the tournament.
  EXPECT_TRUE(t.round.EndTournamentTurn(4));
}

}  // namespace
}  // namespace craps
