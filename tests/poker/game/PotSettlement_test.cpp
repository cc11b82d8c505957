/*
 * Sets up a three-player PokerGame and checks what PotSettlement does when a pot ends: who is
 * paid, which markers show, and which talk code and seat are left behind. SeatPlayers fills the
 * pot with antes, ShowDown registers the hands, and a settlement made for one statement then pays,
 * writing into the fixture's paid, talk and talkSeat. The tests of remarks and pot sizes skip the
 * payout and put their own values in. Case tables speak of positions while the game and talkSeat
 * speak of seats, so kSeats has to translate between the two.
 */
#include "poker/game/PotSettlement.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <vector>

namespace poker {
namespace {

// The talk codes the hold'em and stud families use; the draw family numbers
// its codes otherwise (its 13 is a shared pot, not a scoop).
constexpr EndTalkCodes kCodes{0, 7, 9, 10, 11, 12, 13, 15, 8};
// Compare with kCodes place by place: the shared pot is 13 here and 12 there, the plain win 8
// against 7, and the scoop and split places hold kNoTalkCode.
constexpr EndTalkCodes kDrawCodes{0, 8, 10, 11, 12, 13, kNoTalkCode, kNoTalkCode, 9};
// None of the codes in kCodes is 3, so a test that still reads 3 afterwards knows the settlement
// did not touch talk.
constexpr int32_t kStaleActionCode = 3;  // a call: what the last action left

// Lows compare from the highest card down, and the ace counts as the lowest card: 7-5-4-3-A is
// better than 8-6-4-3-2 because 7 is below 8.
constexpr HandValue kLowSeven{kHighCard, kHandRankSeven, kHandRankFive, kHandRankFour, kHandRankThree, kHandRankLowAce};
constexpr HandValue kLowEight{kHighCard, kHandRankEight, kHandRankSix, kHandRankFour, kHandRankThree, kHandRankDeuce};
// A pair ranks above every high-card hand, so this lies past kQualifier and can take no low half.
// In the lowball case it is simply the worst hand.
constexpr HandValue kNoLow{kPair, kHandRankKing};
// The category decides before the rank, so the three high hands order as flush, three fours, pair
// of tens, although a four is lower than a ten.
constexpr HandValue kFlushAce{kFlush, kHandRankAce};
constexpr HandValue kPairTens{kPair, kHandRankTen};
constexpr HandValue kTripsFours{kThreeOfAKind, kHandRankFour};
// Eight or better: a nine-high low is past the qualifier.
constexpr HandValue kQualifier{kHighCard, kHandRankNine};

// Three players at seats 0, 1 and the human's seat, in positions 0, 1, 2,
// each having put `kAnte` units into the pot; what the settlement pays is
// written down by position.
class SettlementFixture : public ::testing::Test {
 protected:
  // Three antes of 20 make a pot of 60, which divides evenly into halves of 30 and quarters of 15,
  // so no case has to deal with an odd unit.
  static constexpr int32_t kAnte = 20;
  // The index is the betting position and the value is the seat. They differ for the third player,
  // so code that mixes up the two goes wrong there.
  static constexpr std::array<int32_t, 3> kSeats{0, 1, kHumanSeat};

  SettlementFixture() : game(kOmahaHiLo, 7) { game.SetLimits(5); }

  // Starts a case afresh: full purses, everyone in the hand, and a new pot holding 60 units. It
  // must run before ShowDown or a fold, and a test that wants a folded player has to fold him
  // afterwards, since this puts all three back in the hand.
  void SeatPlayers(const std::array<int32_t, 3>& kinds) {
    for (size_t i = 0; i < kSeats.size(); ++i) {
      purses[i] = Purse(Money{5000, 0});
      game.SeatPlayer(kSeats[i], kinds[i], kinds[i] == kHumanPlayer ? 100 : kSeats[i], &purses[i]);
      PokerPlayer& p = *game.GetPlayer(kSeats[i]);
      p.SetPlaying(kInHand);
      p.SetBettingPosition(static_cast<int32_t>(i));
    }
    PotManager& pot = game.GetPotManager();
    pot.Init(3);
    pot.StartAnteRound(kAnte, 0);
    for (int i = 0; i < 3; ++i) pot.PostAnte();
  }

  // Shows the hands in the order the pot asks for them, until it answers a negative number. What
  // it answers is a position, so it indexes the case arrays directly. With `low` null each player
  // registers a single hand, as one-sided games need; otherwise a high and a low are registered
  // together.
  void ShowDown(const std::array<HandValue, 3>& high, const std::array<HandValue, 3>* low) {
    PotManager& pot = game.GetPotManager();
    ASSERT_EQ(pot.StartShowdown(), 1);
    for (int16_t p = pot.NextShowdownSeat(); p >= 0; p = pot.NextShowdownSeat()) {
      if (low) {
        pot.SetShownHands(p, high[p], (*low)[p], 0);
      } else {
        pot.SetShownHand(p, high[p]);
      }
    }
  }

  // The settlement gets talk and talkSeat to write into, so its results outlive the temporary
  // object. Payments are added up rather than stored, so that a position paid in two parts shows
  // its total: 30 and 30 read as 60. With `firstLevel` false, a pot won at a showdown keeps its
  // plain code 7 whatever its size.
  PotSettlement Settlement(const EndTalkCodes& codes = kCodes, bool firstLevel = false) {
    return PotSettlement(game, codes, talk, talkSeat, 3, firstLevel,
                         [this](int32_t position, int32_t units) { paid[position] += units; });
  }

  // Turns the map into an array that compares directly with a case's expectation; a position that
  // was never paid reads 0.
  std::array<int32_t, 3> Paid() const {
    std::array<int32_t, 3> out{};
    for (const auto& [position, units] : paid) out[position] = units;
    return out;
  }
  const PokerPlayer& At(int32_t position) const { return *game.GetPlayer(kSeats[position]); }

  PokerGame game;
  std::array<Purse, 3> purses;
  // Units paid, by position. Amounts accumulate, so the loops clear it before each case.
  std::map<int32_t, int32_t> paid;
  int32_t talk = kStaleActionCode;
  // A seat, not a position; -1 until the settlement names someone.
  int32_t talkSeat = -1;
};

constexpr int32_t C = kComputerPlayer;
constexpr int32_t H = kHumanPlayer;

// Each case splits 60 units between the best high and the best qualifying low. Tied winners divide
// their half: two tied lows get 15 each beside the high's 30, and two tied highs with a low get 15
// each beside the low's 30. Without a qualifying low the high side shares all 60.
TEST_F(SettlementFixture, HiLoLevelsPayTheHalvesAndSetTheRemark) {
  struct Case {
    const char* name;
    std::array<int32_t, 3> kinds;
    std::array<HandValue, 3> high, low;
    // Matters when the highs tie and a low is paid: false sets code 0 and names the first tied
    // position, true leaves the stale code and seat as they were.
    bool loneHalfTalks;  // the stud rule
    std::array<int32_t, 3> paid;
    // Here talkSeat is a position, turned into a seat at the check; -1 means the settlement must
    // leave it unset.
    int32_t talk, talkSeat;
    // The winnings marker goes to whoever wins the high side, the split marker to whoever wins the
    // low half. A scoop therefore shows both on one player, and a pot without a low shows no split
    // marker.
    std::array<bool, 3> winnings, split;  // the markers
  } cases[] = {
      {"one hand takes both halves", {C, C, H}, {kFlushAce, kPairTens, kTripsFours}, {kLowSeven, kNoLow, kLowEight},
       false, {60, 0, 0}, 13, 0, {true, false, false}, {true, false, false}},
      {"no qualifying low: the high hand takes it all", {C, C, H}, {kPairTens, kFlushAce, kTripsFours},
       {kNoLow, kNoLow, kNoLow}, false, {0, 60, 0}, 7, 1, {false, true, false}, {false, false, false}},
      {"the halves to a computer and the human: the computer remarks", {C, C, H},
       {kFlushAce, kPairTens, kTripsFours}, {kNoLow, kNoLow, kLowEight}, false, {30, 0, 30}, 15, 0,
       {true, false, false}, {false, false, true}},
      {"the human's high and a computer's low: the computer remarks", {C, C, H},
       {kPairTens, kTripsFours, kFlushAce}, {kNoLow, kLowSeven, kNoLow}, true, {0, 30, 30}, 15, 1,
       {false, false, true}, {false, true, false}},
      {"tied highs with a low (hold'em): no remark", {C, H, C}, {kFlushAce, kFlushAce, kPairTens},
       {kNoLow, kNoLow, kLowEight}, false, {15, 15, 30}, 0, 0, {true, true, false}, {false, false, true}},
      {"tied highs with a low (stud): the tie says nothing", {C, H, C}, {kFlushAce, kFlushAce, kPairTens},
       {kNoLow, kNoLow, kLowEight}, true, {15, 15, 30}, kStaleActionCode, -1, {true, true, false},
       {false, false, true}},
      {"tied highs and no low: the first computer shares", {C, H, C}, {kFlushAce, kFlushAce, kPairTens},
       {kNoLow, kNoLow, kNoLow}, true, {30, 30, 0}, 12, 0, {true, true, false}, {false, false, false}},
      {"tied lows: each gets a quarter, the high its half", {C, C, H}, {kFlushAce, kPairTens, kPairTens},
       {kNoLow, kLowSeven, kLowSeven}, false, {30, 15, 15}, 0, -1, {true, false, false}, {false, true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    paid.clear();
    talk = kStaleActionCode;
    talkSeat = -1;
    // The same game serves every case, so markers from the case before must go or they would count
    // as this one's.
    for (int32_t s : kSeats) {
      game.GetPlayer(s)->HideWinningsMarker();
      game.GetPlayer(s)->HideSplitMarker();
    }
    SeatPlayers(c.kinds);
    ShowDown(c.high, &c.low);
    Settlement().PaySplitLevel({kQualifier, c.loneHalfTalks});
    EXPECT_EQ(Paid(), c.paid);
    EXPECT_EQ(talk, c.talk);
    EXPECT_EQ(talkSeat, c.talkSeat < 0 ? -1 : kSeats[c.talkSeat]);
    for (int32_t i = 0; i < 3; ++i) {
      EXPECT_EQ(At(i).IsWinningsMarkerShown(), c.winnings[i]) << "position " << i;
      EXPECT_EQ(At(i).IsSplitMarkerShown(), c.split[i]) << "position " << i;
    }
  }
}

// Only one side is paid, so the winner takes 60, or two tied hands take 30 each. The remark for a
// tie goes to the first computer among the winners, passing over a human who comes earlier: with
// the human at position 0 and a computer at 2 tied, position 2 speaks.
TEST_F(SettlementFixture, OneSidedLevelsPayTheWinnerOrTheTieInTurn) {
  struct Case {
    const char* name;
    std::array<int32_t, 3> kinds;
    std::array<HandValue, 3> shown;
    int32_t side;
    // PayLevel answers the position of a lone winner, or kTie when the pot was shared.
    int16_t answer;
    std::array<int32_t, 3> paid;
    // -1 leaves the seat unchecked: with no computer among the tied winners, only the code 0 is
    // expected.
    int32_t talk, talkPosition;
  } cases[] = {
      {"the best high hand", {C, C, H}, {kPairTens, kFlushAce, kTripsFours}, kHighSide, 1, {0, 60, 0}, 7, 1},
      {"lowball: the lowest hand", {C, C, H}, {kLowEight, kNoLow, kLowSeven}, kLowSide, 2, {0, 0, 60}, 7, 2},
      {"a tie: the first computer shares", {C, C, H}, {kFlushAce, kPairTens, kFlushAce}, kHighSide, kTie,
       {30, 0, 30}, 12, 0},
      {"a tie the human comes first in: the computer after shares", {H, C, C}, {kFlushAce, kPairTens, kFlushAce},
       kHighSide, kTie, {30, 0, 30}, 12, 2},
      {"a tie without a computer: no remark", {H, C, H}, {kFlushAce, kPairTens, kFlushAce}, kHighSide, kTie,
       {30, 0, 30}, 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    paid.clear();
    talk = kStaleActionCode;
    talkSeat = -1;
    for (int32_t s : kSeats) game.GetPlayer(s)->HideWinnerMarker();
    SeatPlayers(c.kinds);
    ShowDown(c.shown, nullptr);
    EXPECT_EQ(Settlement().PayLevel(c.side), c.answer);
    EXPECT_EQ(Paid(), c.paid);
    EXPECT_EQ(talk, c.talk);
    if (c.talkPosition >= 0) {
      EXPECT_EQ(talkSeat, kSeats[c.talkPosition]);
    }
    // Everyone who was paid shows the winner marker, both sharers of a tie included.
    for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(At(i).IsWinnerMarkerShown(), c.paid[i] > 0) << "position " << i;
  }
}

TEST_F(SettlementFixture, TheLastPlayerInTakesThePotWithoutShowing) {
  SeatPlayers({C, H, C});
  PotManager& pot = game.GetPotManager();
  // The round opens at position 0, so the two folds take out positions 0 and 1 and leave position
  // 2 with the whole 60.
  pot.StartBettingRound(0, 3);
  pot.Fold();
  pot.Fold();
  std::vector<int32_t> recorded;
  // The callback hears the winner's seat while the return value is his position. The recorded list
  // must hold exactly one entry, so a second call would fail the test.
  const int16_t position = Settlement().PayUncontested([&](int32_t seat) { recorded.push_back(seat); });
  EXPECT_EQ(position, 2);
  EXPECT_EQ(Paid(), (std::array<int32_t, 3>{0, 0, 60}));
  EXPECT_EQ(recorded, std::vector<int32_t>{kSeats[2]});
  EXPECT_TRUE(At(2).IsWinnerMarkerShown());
  EXPECT_EQ(talkSeat, kSeats[2]);
  // A pot taken without a showdown is measured even past the first level.
  EXPECT_TRUE(talk == 11 || talk == 9 || talk == 10) << talk;
}

// The pot-size rule, at amounts whatever the coins say: small below three
// early bets, big above fifteen late maximums, else the code given.
TEST_F(SettlementFixture, PotSizeRuleOnlyMeasuresTheFirstLevelAndUncontestedPots) {
  SeatPlayers({C, C, H});
  // One unit below the limit for a small pot; `middle` sits exactly on three early bets and must
  // no longer count as small.
  const int32_t small = 3 * game.GetEarlyBet() - 1;
  const int32_t big = 15 * game.GetSpreadLateMaximum() + 1;
  const int32_t middle = 3 * game.GetEarlyBet();
  ASSERT_GT(small, 0);
  // Makes sure the middle amount is not big for these limits. Five late maximums is a stricter
  // bound than the fifteen the rule uses.
  ASSERT_LE(middle, 5 * game.GetSpreadLateMaximum());
  struct Case {
    const char* name;
    int32_t units, otherwise;
    // Size counts when this is true or when the code given is 11, the uncontested one. The big
    // amount with 7 on a side pot stays 7, but with 11 it becomes 10.
    bool firstLevel;
    int32_t talk;
  } cases[] = {
      {"a small first pot", small, 7, true, 9},
      {"a big first pot", big, 7, true, 10},
      {"a middling first pot", middle, 7, true, 7},
      {"a big side pot is only taken", big, 7, false, 7},
      {"a small side pot is only taken", small, 7, false, 7},
      {"a big pot without a showdown", big, 11, false, 10},
      {"a small pot without a showdown", small, 11, false, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Settlement(kCodes, c.firstLevel).SetPotTalk(c.units, c.otherwise);
    EXPECT_EQ(talk, c.talk);
  }
}

// Sets talk and talkSeat as a payout would have left them. A computer named there speaks for
// itself; when it is the human, a computer at the table may answer instead. Those cases seat at
// most one computer, so the expected speaker does not depend on the draw.
TEST_F(SettlementFixture, ClosingRemarkFollowsTheTalkCodeAndWhoWon) {
  struct Case {
    const char* name;
    std::array<int32_t, 3> kinds;
    // The same number means different things by family: 13 is a scoop under kCodes and a shared
    // pot under kDrawCodes.
    bool draw;  // the draw family's codes
    int32_t talk, talkPosition;
    int32_t foldedPosition;  // -1: all still in the hand
    int32_t speaker;         // position, -1 nobody
    TalkRemark remark;
  } cases[] = {
      {"a computer took the pot", {C, C, H}, false, 7, 0, -1, 0, TalkRemark::kWinPot},
      {"a computer took a big pot", {C, C, H}, false, 10, 1, -1, 1, TalkRemark::kWinBigPot},
      {"a computer shares a tie", {C, C, H}, false, 12, 0, -1, 0, TalkRemark::kShareHigh},
      {"a computer scoops", {C, C, H}, false, 13, 1, -1, 1, TalkRemark::kScoop},
      {"the draw's 13 is a shared pot", {C, C, H}, true, 13, 1, -1, 1, TalkRemark::kShareHigh},
      {"the draw's 8 is a pot taken", {C, C, H}, true, 8, 0, -1, 0, TalkRemark::kWinPot},
      {"a computer split the halves", {C, C, H}, false, 15, 0, -1, 0, TalkRemark::kSplitHighLow},
      {"a computer won uncontested", {C, C, H}, false, 11, 1, -1, 1, TalkRemark::kWinUncontested},
      {"a computer leads the tournament", {C, C, H}, false, 8, 0, -1, 0, TalkRemark::kTournamentLead},
      {"nothing to say", {C, C, H}, false, 0, 0, -1, -1, TalkRemark::kCount},
      {"an action's code is no end of hand", {C, C, H}, false, kStaleActionCode, 0, -1, -1, TalkRemark::kCount},
      {"the human won uncontested: a computer answers", {H, C, H}, false, 11, 0, -1, 1,
       TalkRemark::kHumanWinsUncontested},
      {"the human took the pot from a folded computer", {H, C, H}, false, 7, 0, 1, 1, TalkRemark::kHumanWinsPot},
      {"the human won and no computer sits here", {H, H, H}, false, 7, 0, -1, -1, TalkRemark::kCount},
      {"the human won a tie: nobody answers", {H, C, H}, false, 12, 0, -1, -1, TalkRemark::kCount},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SeatPlayers(c.kinds);
    // Has to follow SeatPlayers, which puts everyone in the hand. A computer that folded can still
    // be the one to answer the human's win.
    if (c.foldedPosition >= 0) game.GetPlayer(kSeats[c.foldedPosition])->SetPlaying(kFoldedPlaying);
    talk = c.talk;
    talkSeat = kSeats[c.talkPosition];
    const RemarkChoice said = Settlement(c.draw ? kDrawCodes : kCodes).ChooseClosingRemark(StrongHands{});
    EXPECT_EQ(said.Speaks(), c.speaker >= 0);
    // When nobody speaks, the seat and remark carry no expectation; kCount only fills the column.
    if (c.speaker < 0) continue;
    EXPECT_EQ(said.seat, kSeats[c.speaker]);
    EXPECT_EQ(said.remark, c.remark);
  }
}

// A computer that wins the tournament says so itself. When the human wins, some computer speaks
// about losing, and since which one is not fixed, only its kind is checked. With three humans
// there is nobody to say it.
TEST_F(SettlementFixture, TournamentsLastWordComesFromAComputer) {
  SeatPlayers({C, C, H});
  EXPECT_EQ(Settlement().CheckTournament(), -1);  // no tournament at this table
  const RemarkChoice won = Settlement().ChooseTournamentRemark(kSeats[1]);
  EXPECT_EQ(won.seat, kSeats[1]);
  EXPECT_EQ(won.remark, TalkRemark::kTournamentWin);
  const RemarkChoice lost = Settlement().ChooseTournamentRemark(kHumanSeat);
  ASSERT_TRUE(lost.Speaks());
  EXPECT_TRUE(IsComputerSeat(game, lost.seat)) << lost.seat;
  EXPECT_EQ(lost.remark, TalkRemark::kTournamentLost);
  SeatPlayers({H, H, H});
  EXPECT_FALSE(Settlement().ChooseTournamentRemark(kHumanSeat).Speaks());
}

// With true, only computers still in the hand can be drawn; with false, folded ones count too. If
// none fits, the answer is -1, which callers must check before using it as a seat.
TEST_F(SettlementFixture, ComputerDrawnForARemarkIsAComputerOfTheRightKind) {
  SeatPlayers({C, C, H});
  game.GetPlayer(0)->SetPlaying(kFoldedPlaying);
  // The draw is random, so it is repeated to give a wrong seat a chance to turn up.
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(DrawComputerSeat(game, true), 1);  // the only computer still in
    const int32_t any = DrawComputerSeat(game, false);
    EXPECT_TRUE(any == 0 || any == 1) << any;
  }
  game.GetPlayer(1)->SetPlaying(kFoldedPlaying);
  EXPECT_EQ(DrawComputerSeat(game, true), -1);
  EXPECT_FALSE(IsComputerSeat(game, kHumanSeat));
  EXPECT_FALSE(IsComputerSeat(game, 3));   // empty
  EXPECT_FALSE(IsComputerSeat(game, -1));  // no seat
}

}  // namespace
}  // namespace poker
