// The pai gow room played as a person plays it: a bet by a click on the spot,
// a hand set by clicking two cards (an illegal one refused, the practice hint
// against the house way), the "Low Hand Choice" and "Next Hand" dialogs and
// their "Don't ask me again", and the money examples of both bankers.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "casino/dialogs/TutorialDialog.h"
#include "casino/records/MoneyJournal.h"
#include "framework/controls/qorCheckBox.h"
#include "tests/games/paigow/room/PaigowWorld.h"

namespace paigow_test {
namespace {

class PaigowRoomTest : public PaigowWorld {
 protected:
  /// Alice alone with the computers, at her betting turn.
  PaigowPlayer* SeatAlice(int32_t bank) {
    Persons({{"Alice", bank}});
    game_->GetPlayerRecord(0)->charactersOn = 1;
    QuietTable();
    EnterPaigow();
    EXPECT_TRUE(RunToPersonsTurn(kStateBetting));
    return P()->CurrentPlayer();
  }
  void ClickSpot(int32_t seat) { Click(kChipSpots[seat].x, kChipSpots[seat].y - 8); }
  void ClickCard(PaigowCard* card) {
    const auto [x, y] = PointOn(card);
    Click(x, y);
  }
};

TEST_F(PaigowRoomTest, AClickOnTheSpotBetsTheChosenAmount) {
  PaigowPlayer* me = SeatAlice(1000);
  ASSERT_NE(me, nullptr);
  me->SetBetAmount(25, 0);
  ClickSpot(me->GetSeat());
  EXPECT_EQ(MoneyToCents(P()->BetAreaOf(me->GetSeat())->Stake()), 2500);
  EXPECT_EQ(me->GetBankDollars(), 975);
}

TEST_F(PaigowRoomTest, TwoCardsClickedSetTheHandAndTheRoundSettlesIt) {
  PaigowPlayer* me = SeatAlice(1000);
  ASSERT_NE(me, nullptr);
  me->SetBetAmount(25, 0);
  ClickSpot(me->GetSeat());
  ASSERT_TRUE(RunToPersonsTurn(kStateSetHand));
  PaigowHand& hand = me->GetHand();
  ASSERT_TRUE(hand.IsFull());
  for (int32_t i = 0; i < hand.Size(); ++i) EXPECT_TRUE(hand.CardAt(i)->IsFaceUp()) << i;
  CardByte w1 = kNoCard, w2 = kNoCard;
  P()->AI().HouseWay(hand.Bytes(), &w1, &w2);
  for (CardByte b : {w1, w2}) ClickCard(P()->Deck()->FindCard(b));
  // Accepted at once (no question asked): laid out face down for the comparison.
  EXPECT_TRUE(hand.IsSet());
  EXPECT_EQ(hand.CountChosen(), 0);
  ASSERT_LT(RunUntil([&] { return State() == kStateRoundEnd; }, 20000), 20000);
  const int32_t result = me->GetResult();
  const int32_t expected = result == kResultWon ? 1000 + 23 : result == kResultPush ? 1000 : 975;
  EXPECT_EQ(me->GetBankDollars(), expected) << "result " << result;
  EXPECT_EQ(Record(0)->bank.dollars, expected) << "the bank is saved";
  EXPECT_TRUE(hand.ResultMarker(0)->IsVisible());
  EXPECT_TRUE(hand.ResultMarker(1)->IsVisible());
}

// The stake on the spot is written down with the bank change that took it, so
// a program ended before the comparison gives it back at the next start; the
// settled round leaves nothing written down.
TEST_F(PaigowRoomTest, TheStakeIsInTheMoneyJournalUntilTheRoundSettlesIt) {
  PaigowPlayer* me = SeatAlice(1000);
  ASSERT_NE(me, nullptr);
  me->SetBetAmount(25, 0);
  ClickSpot(me->GetSeat());
  const std::vector<AsideEntry>& entries = game_->GetMoneyJournal().Entries();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].name, "Alice");
  EXPECT_EQ(entries[0].HeldCents(), 2500);
  EXPECT_EQ(entries[0].RefundFor(MoneyToCents(Record(0)->bank)), 2500) << "the bank as saved gets the stake back";
  ASSERT_TRUE(RunToPersonsTurn(kStateSetHand));
  CardByte w1 = kNoCard, w2 = kNoCard;
  P()->AI().HouseWay(me->GetHand().Bytes(), &w1, &w2);
  for (CardByte b : {w1, w2}) ClickCard(P()->Deck()->FindCard(b));
  ASSERT_LT(RunUntil([&] { return State() == kStateRoundEnd; }, 20000), 20000);
  EXPECT_TRUE(game_->GetMoneyJournal().Entries().empty()) << "the settled stake is in play no more";
}

TEST_F(PaigowRoomTest, AnIllegalTwoCardHandIsRefusedAndTheChoiceStartsAgain) {
  PaigowPlayer* me = SeatAlice(1000);
  ClickSpot(me->GetSeat());
  ASSERT_TRUE(RunToPersonsTurn(kStateSetHand));
  // The person's seven cards: no pair, so an ace and king behind beat the rest.
  PaigowHand& hand = me->GetHand();
  for (int32_t i = 0; i < hand.Size(); ++i) hand.CardAt(i)->ReturnToDeck();
  hand.Reset();
  const CardByte cards[7] = {MakeCard(14, 3), MakeCard(13, 3), MakeCard(2, 0), MakeCard(3, 1),
                             MakeCard(5, 2), MakeCard(7, 0), MakeCard(9, 1)};
  for (CardByte b : cards) {
    PaigowCard* c = P()->Deck()->FindCard(b);
    c->TurnUp(me->GetSeat());
    hand.AddCard(c);
  }
  hand.LayOut();
  room_test::Messages().clear();
  ClickCard(P()->Deck()->FindCard(MakeCard(14, 3)));
  ClickCard(P()->Deck()->FindCard(MakeCard(13, 3)));
  ASSERT_EQ(room_test::Messages().size(), 1u);
  EXPECT_EQ(room_test::Messages()[0], "Illegal Low Hand: Your two-card hand cannot beat your five-card hand.  Select a "
                           "different two-card hand.");
  EXPECT_FALSE(hand.IsSet());
  EXPECT_EQ(hand.CountChosen(), 0);
  EXPECT_EQ(State(), kStateSetHand);
  ClickCard(P()->Deck()->FindCard(MakeCard(9, 1)));
  ClickCard(P()->Deck()->FindCard(MakeCard(7, 0)));
  EXPECT_TRUE(hand.IsSet());
}

TEST_F(PaigowRoomTest, LowHandChoiceAsksUntilDontAskAgainThenStaysOff) {
  Persons({{"Alice", 1000}});
  game_->GetPlayerRecord(0)->charactersOn = 1;
  QuietTable();
  Option(Options::kVerifyLowByte, true);
  EnterPaigow();
  ASSERT_TRUE(RunToPersonsTurn(kStateBetting));
  PaigowPlayer* me = P()->CurrentPlayer();
  ClickSpot(me->GetSeat());
  ASSERT_TRUE(RunToPersonsTurn(kStateSetHand));
  PaigowHand& hand = me->GetHand();
  CardByte w1 = kNoCard, w2 = kNoCard;
  P()->AI().HouseWay(hand.Bytes(), &w1, &w2);
  PaigowCard* a = P()->Deck()->FindCard(w1);
  PaigowCard* b = P()->Deck()->FindCard(w2);
  ClickCard(a);
  ClickCard(b);
  PaigowDoneDialog* dialog = P()->DoneDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->IsShown());
  EXPECT_EQ(dialog->Which(), 0);
  EXPECT_EQ(hand.CountChosen(), 2) << "the split waits for Continue";
  EXPECT_EQ(State(), kStateSetHand);
  ClickCard(b);
  EXPECT_FALSE(dialog->IsShown()) << "one card unchosen hides the question";
  ClickCard(b);
  EXPECT_TRUE(dialog->IsShown());
  EXPECT_FALSE(dialog->GetCheckBox()->IsChecked());
  dialog->GetCheckBox()->Check();
  dialog->GetButton()->Activate();
  EXPECT_TRUE(hand.IsSet());
  EXPECT_FALSE(P()->GetOptions().verifyLowHand);
  EXPECT_EQ(game_->GetGameBlock(kRoomPaiGow, 0)->GetByte(Options::kVerifyLowByte), 0);
  // The next hand is taken at once.
  ASSERT_TRUE(RunToPersonsTurn(kStateBetting));
  ClickSpot(P()->CurrentSeat());
  ASSERT_TRUE(RunToPersonsTurn(kStateSetHand));
  PersonSetsHouseWay();
  EXPECT_TRUE(P()->CurrentPlayer() == nullptr || State() != kStateSetHand || P()->CurrentPlayer()->GetHand().IsSet());
  EXPECT_FALSE(dialog->IsShown());
}

TEST_F(PaigowRoomTest, NextHandWaitsForContinueAndDontAskAgainIsKept) {
  Persons({{"Alice", 1000}});
  game_->GetPlayerRecord(0)->charactersOn = 1;
  QuietTable();
  Option(Options::kContinueByte, true);
  EnterPaigow();
  ASSERT_TRUE(RunToPersonsTurn(kStateBetting));
  ClickSpot(P()->CurrentSeat());
  ASSERT_TRUE(RunToPersonsTurn(kStateSetHand));
  PersonSetsHouseWay();
  ASSERT_LT(RunUntil([&] { return State() == kStateRoundEnd; }, 20000), 20000);
  Frames(400);
  EXPECT_EQ(State(), kStateRoundEnd) << "the table waits for Continue";
  PaigowDoneDialog* dialog = P()->DoneDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->IsShown());
  EXPECT_EQ(dialog->Which(), 1);
  dialog->GetCheckBox()->Check();
  dialog->GetButton()->Activate();
  Frames(2);
  EXPECT_NE(State(), kStateRoundEnd);
  EXPECT_EQ(game_->GetGameBlock(kRoomPaiGow, 0)->GetByte(Options::kContinueByte), 0);
  EXPECT_FALSE(P()->GetOptions().continueButton);
}

TEST_F(PaigowRoomTest, ThePersonBanksAndTheHousesBetStaysWithinWhatTheBankerCovers) {
  // The person's chosen bet is far above the table's maximum: the house's hand
  // against the banker is still a bet the table allows, so the banker's bank,
  // checked against the maximum for every hand, covers every hand it meets.
  Persons({{"Alice", 100000}});
  game_->GetPlayerRecord(0)->charactersOn = 1;
  QuietTable();
  Option(Options::kBankersByte, true);
  AcceptBank() = true;
  EnterPaigow();
  ASSERT_TRUE(RunToPersonsTurn(kStateBetting));
  PaigowPlayer* alice = P()->CurrentPlayer();
  const int32_t maximum = ThePaigowRoom()->GetMaximumBet();
  const int64_t start = MoneyAtTable();
  bool banked = false;
  int32_t houseStake = -1;
  const int32_t limit = 40000;
  RunUntil(
      [&] {
        if (PersonsTurn(kStateBetting)) PersonBets(10);
        if (PersonsTurn(kStateSetHand) && !P()->CurrentPlayer()->GetHand().IsSet()) PersonSetsHouseWay();
        if (P()->BankerSeat() == alice->GetSeat() && P()->IsPhase(kPhaseBetting))
          alice->SetBetAmount(maximum * 10, 0);
        if (P()->BankerSeat() == alice->GetSeat() && P()->IsPhase(kPhaseFirstDeal)) {
          banked = true;
          houseStake = P()->BetAreaOf(kHouse)->Stake().dollars;
          return true;
        }
        return false;
      },
      limit);
  ASSERT_TRUE(banked) << "the offer came round and was taken";
  EXPECT_EQ(houseStake, maximum);
  ASSERT_LT(RunUntil(
                [&] {
                  if (PersonsTurn(kStateSetHand) && !P()->CurrentPlayer()->GetHand().IsSet()) PersonSetsHouseWay();
                  return State() == kStateRoundEnd;
                },
                limit),
            limit);
  EXPECT_EQ(MoneyAtTable(), start);
}

// The puck goes round the table with the offer of the bank: it marks the seat
// the bank is offered to in every round, whether the person takes it, turns it
// down, or the seat is a computer's and the house banks.
TEST_F(PaigowRoomTest, TheBankersPuckMarksTheSeatOfferedTheBank) {
  for (bool accept : {false, true}) {
    SCOPED_TRACE(accept ? "the offer taken" : "the offer turned down");
    Persons({{"Alice", 100000}});
    game_->GetPlayerRecord(0)->charactersOn = 1;
    QuietTable();
    Option(Options::kBankersByte, true);
    AcceptBank() = accept;
    EnterPaigow();
    std::set<int32_t> offered;
    int32_t wrong = 0;
    const int32_t limit = 60000;
    RunUntil(
        [&] {
          if (PersonsTurn(kStateBetting)) PersonBets(10);
          if (PersonsTurn(kStateSetHand) && !P()->CurrentPlayer()->GetHand().IsSet()) PersonSetsHouseWay();
          qorView* puck = P()->BankerMarker();
          if (P()->IsPhase(kPhaseBetting) && puck) {
            offered.insert(P()->BankOfferSeat());
            if (!puck->IsVisible() || puck->GetCel() != P()->BankOfferSeat()) ++wrong;
          }
          return offered.size() >= 5;
        },
        limit);
    EXPECT_EQ(offered.size(), 5u) << "the offer went round every place";
    EXPECT_EQ(wrong, 0) << "frames of betting with the puck elsewhere";
    game_->RequestRoom(kRoomCasinoFloor);
    Frame();
  }
}

/// One settlement at the table: the seat's stake, who banks, the result, and
/// what the seat's and the banker's banks show after it.
struct SettleCase {
  int32_t stake;
  bool personBanks;
  SeatResult result;
  int32_t seatChange;    // from the bank once the stake is on the spot
  int32_t bankerChange;  // the banking person's bank (0 with the house)
};

std::string CaseName(const ::testing::TestParamInfo<SettleCase>& info) {
  static const char* const kResults[] = {"Lost", "Push", "Won"};
  const SettleCase& c = info.param;
  return std::string(c.personBanks ? "PlayerBanks" : "HouseBanks") + kResults[c.result] + std::to_string(c.stake);
}

class PaigowMoneyExamples : public PaigowWorld, public ::testing::WithParamInterface<SettleCase> {};

TEST_P(PaigowMoneyExamples, TheSettlementPaysAsTheTableRules) {
  const SettleCase c = GetParam();
  // The banking player is a seat of its own (a computer's bank serves as well
  // as a person's: the settlement only moves money between the two banks).
  Persons({{"Alice", 1000}});
  game_->GetPlayerRecord(0)->charactersOn = 1;
  game_->SetTableStakes(5);
  QuietTable();
  EnterPaigow();
  ASSERT_TRUE(RunToPersonsTurn(kStateBetting));
  Paigow* p = P();
  PaigowPlayer* alice = p->CurrentPlayer();
  const int32_t bobSeat = alice->GetSeat() == 0 ? 1 : 0;
  PaigowPlayer* bob = p->GetPlayer(bobSeat);
  ASSERT_TRUE(bob->IsPresent());
  const int32_t aliceBefore = alice->GetBankDollars(), bobBefore = bob->GetBankDollars();
  alice->SetBetAmount(c.stake, 0);
  const Money stake = alice->GetBet();
  p->BetAreaOf(alice->GetSeat())->PlaceBet(true, &stake, 0, true);
  ASSERT_EQ(alice->GetBankDollars(), aliceBefore - c.stake);
  const int64_t houseBefore = p->HouseNetCents();
  p->SetBanker(c.personBanks ? bobSeat : kHouse);
  p->SettleCurrentSeat(c.result);
  EXPECT_EQ(alice->GetBankDollars() - (aliceBefore - c.stake), c.seatChange);
  EXPECT_EQ(bob->GetBankDollars() - bobBefore, c.bankerChange);
  // What neither bank took is the house's: the commission, or a loss to the house.
  EXPECT_EQ(p->HouseNetCents() - houseBefore, 100 * (c.stake - c.seatChange - c.bankerChange));
  EXPECT_EQ(MoneyToCents(p->BetAreaOf(alice->GetSeat())->Stake()), 0) << "a settled bet is off the table";
}

INSTANTIATE_TEST_SUITE_P(
    BothBankers, PaigowMoneyExamples,
    ::testing::Values(SettleCase{10, false, kResultWon, 19, 0}, SettleCase{5, false, kResultWon, 9, 0},
                      SettleCase{20, false, kResultWon, 39, 0}, SettleCase{10, false, kResultLost, 0, 0},
                      SettleCase{10, false, kResultPush, 10, 0}, SettleCase{10, true, kResultWon, 19, -10},
                      SettleCase{10, true, kResultLost, 0, 9}, SettleCase{25, true, kResultPush, 25, 0}),
    CaseName);

}  // namespace
}  // namespace paigow_test
