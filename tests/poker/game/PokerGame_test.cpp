/*
 * Checks the table itself: rules and limits per game type, pot text and chips, the button and
 * betting positions, bets returned to a seat, the money check before a hand, dealing on from the
 * discards, standings and the end of a tournament. A recording host stands in for the dialogs and
 * tournament settings that the table asks about. The fixture owns the purses and the table works
 * on them through pointers, so a test can change a seated player's money from outside. Several
 * tests turn on the difference between a seat number and a betting position, which counts from the
 * seat after the dealer.
 */
#include "poker/game/PokerGame.h"

#include <gtest/gtest.h>

#include <array>
#include <set>

namespace poker {
namespace {

class Host : public PokerTableHost {
 public:
  bool IsTournamentRunning() const override { return tournament; }
  int32_t GetTournamentRounds() const override { return rounds; }
  bool HumanAskedToBeSkipped() const override { return skip; }
  void ShowOutOfMoneyDialog(PokerPlayer& p) override { outOfMoney.insert(p.GetSeat()); }
  bool ReplaceComputerPlayer(PokerPlayer& p) override {
    // The seat is only noted and its purse stays as it was, so a broke seat is still broke at the
    // next StartHand. The answer true reports the replacement as made.
    replaced.insert(p.GetSeat());
    return true;
  }
  bool tournament = false, skip = false;
  int32_t rounds = 0;
  std::set<int32_t> outOfMoney, replaced;
};

// A table with a purse at each seat the fixture fills.
class TableFixture : public ::testing::Test {
 protected:
  explicit TableFixture(int32_t gameType = kTexasHoldem) : game(gameType, 7) { game.SetHost(&host); }
  void Seat(int32_t seat, int32_t kind, int32_t dollars) {
    purses[seat] = Purse(Money{dollars, 0});
    // The third argument is the character number: 100 for the human and the seat's own number for
    // a computer player.
    game.SeatPlayer(seat, kind, kind == kHumanPlayer ? 100 : seat, &purses[seat]);
  }
  void SeatAll(int32_t dollars) {
    for (int32_t s = 0; s < kSeatCount; ++s) Seat(s, s == kHumanSeat ? kHumanPlayer : kComputerPlayer, dollars);
  }
  Host host;
  PokerGame game;
  std::array<Purse, kSeatCount> purses;
};


TEST(PokerGameRulesTest, EachGameTypeSetsItsRuleFields) {
  struct Case {
    int32_t type, structure, family, highLow, declare;
    const char* name;
    const char* key;
  } cases[] = {
      {0, 3, kFamilyHoldem, 0, 0, "Texas Hold'em", "holdem"},
      {1, 4, kFamilyHoldem, 0, 0, "Omaha Hold'em", "omaha"},
      {2, 4, kFamilyHoldem, 2, 1, "Omaha Hold'em Hi-Lo", "omaha-hilo"},
      {3, 1, kFamilyStud, 0, 0, "7 Card Stud", "stud"},
      {4, 1, kFamilyStud, 2, 0, "7 Card Stud Hi-Lo", "stud-hilo"},
      {5, 0, kFamilyDraw, 0, 0, "5 Card Draw", "draw"},
      {6, 0, kFamilyDraw, 1, 0, "5 Card Draw Lowball", "lowball"},
  };
  for (const Case& c : cases) {
    PokerGame g(c.type, 1);
    EXPECT_EQ(g.GetGameType(), c.type);
    EXPECT_EQ(g.GetSelectedGame(), c.type);
    EXPECT_EQ(g.GetStructure(), c.structure) << c.name;
    EXPECT_EQ(g.GetFamily(), c.family) << c.name;
    EXPECT_EQ(g.GetHighLow(), c.highLow) << c.name;
    EXPECT_EQ(g.GetDeclareMode(), c.declare) << c.name;
    // One sum covers four settings that are off in all seven games.
    EXPECT_EQ(g.GetSpreadLimit() + g.GetWildRule() + g.GetSplitRule() + g.GetJacksToOpen(), 0);
    EXPECT_STREQ(PokerGameName(c.type), c.name);
    EXPECT_EQ(PokerGameFromKey(c.key), c.type);
    // Lowball's aces sort low, every other game's high.
    EXPECT_EQ(g.GetDeck().At(0)->GetSortRank(), c.type == kFiveDrawLowball ? 0 : 13);
  }
  EXPECT_EQ(PokerGameFromKey("baccarat"), -1);
  // A type outside the table falls back to Texas Hold'em.
  EXPECT_EQ(PokerGame(42, 1).GetGameType(), kTexasHoldem);
}

TEST(PokerGameRulesTest, LimitsComeFromTheTableMinimumAndStakesLeaveThem) {
  PokerGame g(kTexasHoldem, 1);
  g.SetLimits(15);
  // Called after the limits on purpose, since the figures below must still be those of
  // SetLimits(15): half of 15 rounded down to 7 for ante and blind, 15 for the early bet and twice
  // that, 30, for the late one.
  g.SetStakesLevel(3);
  EXPECT_EQ(g.GetAnte(), 7);
  EXPECT_EQ(g.GetBlind(), 7);
  EXPECT_EQ(g.GetEarlyBet(), 15);
  EXPECT_EQ(g.GetSpreadMinimum(), 15);
  EXPECT_EQ(g.GetSpreadEarlyMaximum(), 15);
  EXPECT_EQ(g.GetLateBet(), 30);
  EXPECT_EQ(g.GetSpreadLateMaximum(), 30);
}

TEST(PokerGameTextTest, PotTextGroupsThousands) {
  struct Case {
    int32_t pot;
    const char* text;
  } cases[] = {{0, "Pot $0"},          {999, "Pot $999"},           {1000, "Pot $1,000"},
               {12005, "Pot $12,005"}, {1005000, "Pot $1,005,000"}, {999999, "Pot $999,999"}};
  // The rows with 12005 and 1005000 check that groups after the first keep their leading zeros,
  // and 999 and 1000 lie on either side of the first comma.
  for (const Case& c : cases) EXPECT_EQ(FormatPotText(c.pot), c.text);
}

TEST(PokerGameTextTest, PotChipsTakeTheLargestValueAndStopAtTwoHundred) {
  // The second argument is the number of chips already in the pot. 137 is split from the top as
  // 100, 25 and 10, and the remaining 2 takes two ones.
  EXPECT_EQ(PotChipValues(137, 0), (std::vector<int32_t>{100, 25, 10, 1, 1}));
  EXPECT_TRUE(PotChipValues(0, 0).empty());
  EXPECT_TRUE(PotChipValues(500, kMaxPotChips).empty());
  // There is room for two more chips, so the three ones needed for 3 dollars are cut to two and
  // the last dollar gets no chip.
  EXPECT_EQ(PotChipValues(3, kMaxPotChips - 2).size(), 2u);
  EXPECT_EQ(PotChipValues(2500000, 0), (std::vector<int32_t>{1000000, 1000000, 500000}));
}

using PokerGameSeatsTest = TableFixture;

TEST_F(PokerGameSeatsTest, NextSeatWrapsAndUnknownPositionsHaveNoSeat) {
  game.SetCurrentSeat(7);
  game.NextSeat();
  EXPECT_EQ(game.GetCurrentSeat(), 0);
  SeatAll(100);
  // Seating players gives them no positions; SeatAtPosition finds nobody until
  // AssignBettingPositions has run.
  EXPECT_EQ(game.SeatAtPosition(0), -1);
  EXPECT_EQ(game.SeatAtPosition(-1), -1);
  game.AssignBettingPositions();
  // Eight players hold positions 0 to 7, so 8 is the first one without a seat.
  EXPECT_EQ(game.SeatAtPosition(8), -1);
}

TEST_F(PokerGameSeatsTest, ButtonStartsAfterTheStartSeatAndSkipsSeatsOutOfTheHand) {
  SeatAll(100);
  // The search for the button begins one past this seat, so 7 wraps round to seat 0.
  game.SetStartSeat(7);
  game.RotateButton();
  EXPECT_EQ(game.GetButtonSeat(), 0);
  EXPECT_EQ(game.GetDealer(), 0);
  EXPECT_EQ(game.GetPlayer(0)->IsDealer(), 1);
  // Seat 1 is occupied but sits out and seat 2 is emptied. The button passes over both kinds and
  // goes from 0 to 3.
  game.GetPlayer(1)->SetPlaying(kNotPlaying);
  game.SeatPlayer(2, kEmptySeat, 101, nullptr);
  game.RotateButton();
  EXPECT_EQ(game.GetButtonSeat(), 3);
  EXPECT_EQ(game.GetDealer(), 3);
  EXPECT_EQ(game.GetPlayer(0)->IsDealer(), 0);
  // Positions start after the dealer; the seat out of the hand has none.
  EXPECT_EQ(game.AssignBettingPositions(), 6);
  EXPECT_EQ(game.GetPlayer(4)->GetBettingPosition(), 0);
  EXPECT_EQ(game.GetPlayer(3)->GetBettingPosition(), 5);
  EXPECT_EQ(game.GetPlayer(1)->GetBettingPosition(), -1);
  // From dealer seat 3 the order is 4, 5, 6, 7, 0, 3, so position 3 belongs to seat 7 and the
  // dealer comes last.
  EXPECT_EQ(game.SeatAtPosition(3), 7);
}

TEST_F(PokerGameSeatsTest, AnEmptyTableMovesNoButton) {
  // With no seat filled, the search for the next player has to end by itself and leave both values
  // as they were.
  game.RotateButton();
  game.MoveDealer();
  EXPECT_EQ(game.GetButtonSeat(), -1);
  EXPECT_EQ(game.GetDealer(), 0);
}

// A seat that sits the hand out reads no bets (it has no betting position).
TEST_F(PokerGameSeatsTest, AmountOnTableOfASeatOutOfTheHandIsZero) {
  SeatAll(100);
  game.GetPlayer(2)->SetPlaying(kNotPlaying);
  // With the dealer at seat 7, seat 0 gets position 0 and is the one that makes the bet below.
  game.SetDealer(7);
  const int32_t n = game.AssignBettingPositions();
  PotManager& pot = game.GetPotManager();
  pot.Init(static_cast<int16_t>(n));
  pot.StartBettingRound(0, 4);
  pot.Bet(10);
  EXPECT_EQ(game.GetAmountOnTable(0), 10);
  EXPECT_EQ(game.GetAmountOnTable(2), 0);
  // Seat numbers outside 0 to 7 also read as zero.
  EXPECT_EQ(game.GetAmountOnTable(-1), 0);
  EXPECT_EQ(game.GetAmountOnTable(8), 0);
}

// The uncalled bet goes back to the seat holding the position the books name,
// not to the seat with that number.
TEST_F(PokerGameSeatsTest, ReturnedBetIsPaidToTheSeatAtItsPosition) {
  Seat(2, kComputerPlayer, 100);
  Seat(4, kComputerPlayer, 4);
  Seat(6, kComputerPlayer, 100);
  // From dealer seat 4 the positions are seat 6 at 0, seat 2 at 1 and seat 4 at 2.
  game.SetDealer(4);
  ASSERT_EQ(game.AssignBettingPositions(), 3);
  ASSERT_EQ(game.SeatAtPosition(0), 6);
  PotManager& pot = game.GetPotManager();
  pot.Init(3);
  pot.StartBettingRound(0, 4);
  pot.Bet(10);
  // The pot manager keeps only the books, so the test takes each bet out of the player's purse
  // itself.
  game.GetPlayer(6)->SubtractMoney(10);
  pot.CallAllIn(4);
  game.GetPlayer(2)->SubtractMoney(4);
  ASSERT_EQ(pot.Fold(), kNoMoreBetting);
  // Position 0 bet 10 and only 4 of it was called, so 10 - 4 = 6 goes back. Seat 6 ends with 100 -
  // 10 + 6 = 96.
  ASSERT_EQ(pot.GetReturnedBet(), 6);
  ASSERT_EQ(pot.GetReturnedBetSeat(), 0);
  EXPECT_EQ(game.PayReturnedBet(), 6);
  EXPECT_EQ(game.GetPlayer(6)->GetMoney(), 96);
  // Seat 0 would have been paid if the position had been taken for a seat number.
  EXPECT_EQ(game.GetPlayer(0)->GetMoney(), 0);
}

TEST_F(PokerGameSeatsTest, MoneyCheckReplacesBrokeComputersAndWarnsTheHuman) {
  SeatAll(50);
  // Overwriting the purse changes the money of the player already seated, because the table holds
  // a pointer to it.
  purses[1] = Purse(Money{0, 0});
  // Less than a whole dollar counts as out of money.
  purses[kHumanSeat] = Purse(Money{0, 99});
  EXPECT_EQ(game.StartHand(), 1);
  EXPECT_EQ(host.replaced, (std::set<int32_t>{1}));
  EXPECT_EQ(host.outOfMoney, (std::set<int32_t>{kHumanSeat}));
  host.replaced.clear();
  host.outOfMoney.clear();
  // A human who asked to be skipped gets no dialog, even with the purse still short.
  host.skip = true;
  game.StartHand();
  EXPECT_TRUE(host.outOfMoney.empty());
  host.replaced.clear();
  // During a tournament a broke computer player keeps the seat and is not replaced.
  host.tournament = true;
  game.StartHand();
  EXPECT_TRUE(host.replaced.empty());
}

TEST_F(PokerGameSeatsTest, ANewOccupantStartsWithNoStatisticsAndNobodyRemembersTheOldOne) {
  SeatAll(50);
  // Every player has seen every seat in some blocks of the model.
  const OpponentBlock blocks[] = {OpponentBlock::kTexas, OpponentBlock::kSevenStud, OpponentBlock::kDraw};
  for (int32_t observer = 0; observer < kSeatCount; ++observer)
    for (int16_t seen = 0; seen < kSeatCount; ++seen)
      for (const OpponentBlock b : blocks) {
        game.GetPlayer(observer)->GetOpponentModel().RecordDeal(b, seen, 4);
        game.GetPlayer(observer)->GetOpponentModel().RecordUncontestedWin(b, seen, 4);
      }
  const auto seenBy = [&](int32_t observer, int16_t seen) {
    int32_t n = 0;
    for (const OpponentBlock b : blocks) {
      const OpponentModel& m = game.GetPlayer(observer)->GetOpponentModel();
      // Adding up both counters over the three blocks gives 0 only if nothing at all is
      // remembered.
      n += m.Deals(b, seen, 4) + m.Uncontested(b, seen, 4);
    }
    return n;
  };
  // Seat 1 goes broke and is replaced at the money check; seat 6 gets a new
  // character through the seating.
  purses[1] = Purse(Money{0, 0});
  game.StartHand();
  ASSERT_EQ(host.replaced, (std::set<int32_t>{1}));
  // The character number changes from 6 to 40 while the purse stays the same, so it is the new
  // character that clears the statistics.
  game.SeatPlayer(6, kComputerPlayer, 40, &purses[6]);
  for (int32_t observer = 0; observer < kSeatCount; ++observer) {
    for (int16_t seen = 0; seen < kSeatCount; ++seen) {
      const bool forgotten = observer == 1 || observer == 6 || seen == 1 || seen == 6;
      // Comparing the two conditions checks both directions: the pairs that involve seat 1 or 6
      // must be empty, and the other 36 of the 64 must still hold their counts.
      EXPECT_EQ(seenBy(observer, seen) == 0, forgotten) << observer << " about " << seen;
    }
  }
}

class DealRecorder : public PokerTableView {
 public:
  void OnCardDealt(const PokerPlayer&, const Card& card, bool, int32_t) override { dealt.push_back(card.GetValue()); }
  void OnDiscardsReshuffled() override { ++reshuffles; }
  std::vector<int32_t> dealt;
  int reshuffles = 0;
};

TEST(PokerGameDealTest, TheFiftySecondCardReshufflesTheDiscardsAndDealingGoesOnFromThem) {
  PokerGame g(kFiveDraw, 3);
  DealRecorder rec;
  g.SetView(&rec);
  Purse purse(Money{100, 0});
  g.SeatPlayer(0, kComputerPlayer, 0, &purse);
  PokerPlayer& p = *g.GetPlayer(0);
  g.GetDeck().Shuffle();
  std::set<int32_t> seen;
  // The loop stops one card short of the full deck, with 5 cards in the hand and 46 in the
  // discards, so that the reshuffle can be seen to come with the next card.
  for (int i = 0; i < 51; ++i) {
    const Card* c = g.DealCard(p, false);
    ASSERT_NE(c, nullptr);
    seen.insert(c->GetValue());
    if (i >= 5) {  // keep five in the hand, throw the rest away
      const Card* out = p.GetCard(p.GetCardCount() - 1);
      p.RemoveCard(out);
      g.Discard(out);
    }
  }
  EXPECT_EQ(rec.reshuffles, 0);
  ASSERT_NE(g.DealCard(p, false), nullptr);
  EXPECT_EQ(rec.reshuffles, 1);
  EXPECT_EQ(seen.size(), 51u);
  const int32_t limit = g.GetReuseLimit();
  EXPECT_EQ(limit, static_cast<int32_t>(g.GetDiscards().size()));
  // Read after the reshuffle and before the next deal, since the pile's new order decides which
  // card comes first.
  const int32_t expected = g.GetDiscards()[0]->GetValue();
  const Card* next = g.DealCard(p, true);
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->GetValue(), expected);
  EXPECT_EQ(g.GetReusePosition(), 1);
  // The discards dealt again are the cards thrown away, each once.
  std::set<int32_t> pile;
  for (const Card* c : g.GetDiscards()) pile.insert(c->GetValue());
  EXPECT_EQ(pile.size(), g.GetDiscards().size());
  g.ClearTable(true);
  // Clearing the table ends the dealing from the pile, so both the position in it and its limit
  // return to 0.
  EXPECT_EQ(g.GetReusePosition() + g.GetReuseLimit(), 0);
  EXPECT_EQ(p.GetCardCount(), 0);
}

TEST(PokerGameDealTest, NoCardIsDealtOnceDeckAndPileAreUsedUp) {
  PokerGame g(kTexasHoldem, 3);
  Purse purse(Money{100, 0});
  g.SeatPlayer(0, kComputerPlayer, 0, &purse);
  for (int i = 0; i < kDeckSize; ++i) ASSERT_NE(g.DealCard(*g.GetPlayer(0), true), nullptr);
  // No card was discarded, so there is no pile to go on with, and the deal after the last card of
  // the deck returns null.
  EXPECT_EQ(g.DealCard(*g.GetPlayer(0), true), nullptr);
}

using PokerStandingsTest = TableFixture;

TEST_F(PokerStandingsTest, StandingCountsRicherSeatsAndTheGapToTheBest) {
  Seat(0, kComputerPlayer, 500);
  Seat(3, kComputerPlayer, 900);
  Seat(kHumanSeat, kHumanPlayer, 700);
  Seat(7, kComputerPlayer, 900);
  struct Case {
    // The place is one more than the number of richer seats, so the two seats with 900 share place
    // 1 and the next one, with 700, is third.
    int16_t seat, place;
    int32_t gap;
  } cases[] = {{3, 1, 0}, {7, 1, 0}, {kHumanSeat, 3, 200}, {0, 4, 400}};
  for (const Case& c : cases) {
    int16_t place = -1;
    int32_t gap = -1;
    game.GetStanding(c.seat, &place, &gap);
    EXPECT_EQ(place, c.place) << "seat " << c.seat;
    EXPECT_EQ(gap, c.gap) << "seat " << c.seat;
  }
  game.SeatPlayer(7, kEmptySeat, 101, nullptr);
  int16_t place = 0;
  int32_t gap = 0;
  game.GetStanding(3, &place, &gap);
  EXPECT_EQ(place, 1);
  // The gap is measured against the best of the other seats. With seat 7 gone that is the human's
  // 700, and 700 - 900 gives -200 for the leader.
  EXPECT_EQ(gap, -200);
}

TEST_F(PokerStandingsTest, TournamentIsDecidedByMoneyOrByTheRounds) {
  host.tournament = true;
  host.rounds = 10;
  struct Case {
    std::array<int32_t, 3> money;
    int32_t hand;
    int32_t winner;
  } cases[] = {
      {{1000, 0, 0}, 1, 0},           // only one seat can cover the bet unit
      {{300, 400, 300}, 5, kTournamentGoesOn},
      {{300, 400, 300}, 11, 1},       // the rounds are used up
      {{800, 800, 0}, 11, kTournamentTied},
      {{800, 800, 900}, 11, 2},       // a richer seat after a tie wins
      {{0, 0, 0}, 1, kTournamentTied},
  };
  for (const Case& c : cases) {
    for (int32_t s = 0; s < 3; ++s) Seat(s, kComputerPlayer, c.money[s]);
    game.SetTournamentHand(c.hand);
    // Both outputs start at values no case expects, so the checks below show that the call really
    // wrote them.
    int16_t place = 9;
    int32_t money = -1;
    EXPECT_EQ(game.CheckTournamentOver(&place, &money), c.winner) << c.money[0] << "," << c.money[1] << "," << c.money[2];
    EXPECT_EQ(place, 0);
    // Only a seat number can index the money; a tie or an unfinished tournament has no winner's
    // amount to compare.
    if (c.winner >= 0) {
      EXPECT_EQ(money, c.money[c.winner]);
    }
  }
}

// Before a hand: a shared lead past the rounds plays on, one seat holding all
// the money ends it even with no round limit at all (elimination).
TEST_F(PokerStandingsTest, TournamentEndsBeforeAHandOnlyWhenItCan) {
  host.tournament = true;
  struct Case {
    int32_t rounds, hand;
    std::array<int32_t, 2> money;
    bool ends;
    int32_t winner;
  } cases[] = {
      {0, 500, {250, 750}, false, -1}, {0, 500, {0, 1000}, true, 1}, {10, 11, {500, 500}, false, -1},
      {10, 12, {499, 501}, true, 1},   {10, 10, {100, 900}, false, -1}, {10, 3, {1000, 0}, true, 0},
  };
  for (const Case& c : cases) {
    // A value of 0 means no limit on rounds. With a limit of 10, hand 10 may still be played, and
    // hand 11 is the first at which a sole leader would end the tournament.
    host.rounds = c.rounds;
    Seat(0, kComputerPlayer, c.money[0]);
    Seat(kHumanSeat, kHumanPlayer, c.money[1]);
    game.SetTournamentHand(c.hand);
    int32_t winner = -1;
    EXPECT_EQ(game.TournamentEndsBeforeHand(&winner), c.ends) << c.rounds << " " << c.hand;
    if (c.ends) {
      // The table names the winner by its column in the money pair, and column 1 is the human's
      // seat.
      EXPECT_EQ(winner, c.winner == 1 ? kHumanSeat : 0);
    }
  }
}

}  // namespace
}  // namespace poker
