// The blackjack room at an online table: the room opens the table and tells
// the client, shows the server's table as it is sent (the people, their banks,
// the hands with the hole card face down until the dealer plays, outcomes),
// and hands the person's bet and action to the client instead of playing them.

#include <cstring>
#include <vector>

#include "games/blackjack/BjDialogs.h"
#include "games/blackjack/BjLayout.h"
#include "games/blackjack/BjOnline.h"
#include "tests/games/blackjack/BjWorld.h"

namespace {

using bjworld::BjWorld;
using bjworld::Options;

class FakeTable : public BjOnlineTable {
 public:
  void RoomOpened() override { ++opened; }
  void SendBet(int32_t dollars) override { bets.push_back(dollars); }
  void SendAction(int32_t action) override { actions.push_back(action); }
  void EndOfHandShown() override { ++handsShown; }
  void StopAskingAtEndOfHand() override { ++stopAsking; }
  int opened = 0, handsShown = 0, stopAsking = 0;
  std::vector<int32_t> bets, actions;
};

// Card bytes: rank - 1 low (ace 0), suit + 1 high.
constexpr uint8_t kTen = 0x19, kSeven = 0x26, kSix = 0x35, kKing = 0x4C, kAce = 0x10;

class BjOnlineTest : public BjWorld {
 protected:
  void SetUp() override {
    BjWorld::SetUp();
    if (IsSkipped()) return;
    SetBjOnline(&table_);
    Open(Options{});
    Enter();
    ASSERT_NE(B(), nullptr);
  }
  void TearDown() override {
    SetBjOnline(nullptr);
    BjWorld::TearDown();
  }
  /// Petra at seat 1 with $500 left after a $25 bet, Olga at seat 3; the
  /// dealer's hole card not shown.
  static BjOnlineView Dealt() {
    BjOnlineView v;
    v.phase = 4;
    v.mySeat = 1;
    v.currentSeat = 1;
    v.dealer[0] = kBjCardBack;
    v.dealer[1] = kSix;
    BjOnlineSeat& me = v.seats[1];
    me.present = true;
    std::snprintf(me.name, sizeof me.name, "Petra");
    me.bankCents = 500'00;
    me.bet = 25;
    me.hands[0][0] = kTen;
    me.hands[0][1] = kSeven;
    me.currentHand = 0;
    BjOnlineSeat& other = v.seats[3];
    other.present = true;
    std::snprintf(other.name, sizeof other.name, "Olga");
    other.bankCents = 1234'50;
    return v;
  }
  FakeTable table_;
};

TEST_F(BjOnlineTest, TheRoomOpensTheTableAndShowsTheServersSeatsCardsAndBanks) {
  EXPECT_EQ(table_.opened, 1);
  Frames(120);
  EXPECT_EQ(State(), kStateOpenTable) << "the room plays no round of its own";
  B()->ShowOnline(Dealt());
  Frame();
  BjPlayer* me = B()->GetPlayer(1);
  EXPECT_STREQ(me->GetName(), "Petra");
  EXPECT_EQ(BankCents(1), 500'00) << "the bank the server's record gives";
  EXPECT_EQ(MoneyToCents(B()->AmountOnTable(1)), 25'00) << "the bet on the spot";
  EXPECT_STREQ(B()->GetPlayer(3)->GetName(), "Olga");
  EXPECT_EQ(BankCents(3), 1234'50);
  EXPECT_FALSE(B()->GetPlayer(0)->IsPresent()) << "an open seat";
  const bj::Hand& hand = B()->GetTable().GetSeat(1).GetHand();
  EXPECT_EQ(hand.CardCount(), 2);
  EXPECT_EQ(hand.BestTotal(), 17);
  const bj::Hand& dealer = B()->GetTable().DealerHand();
  ASSERT_EQ(dealer.ListCount(), 2);
  const bj::Shoe& shoe = B()->GetTable().GetShoe();
  EXPECT_FALSE(shoe.GetCard(dealer.CardAt(0)).faceUp) << "the hole card lies face down";
  EXPECT_TRUE(shoe.GetCard(dealer.CardAt(1)).faceUp);
  // The dealer's turn: the hole card comes as it is, face up.
  BjOnlineView dealerTurn = Dealt();
  dealerTurn.dealer[0] = kKing;
  dealerTurn.dealerPlays = true;
  dealerTurn.currentSeat = 4;
  B()->ShowOnline(dealerTurn);
  const bj::Hand& shown = B()->GetTable().DealerHand();
  EXPECT_TRUE(B()->GetTable().GetShoe().GetCard(shown.CardAt(0)).faceUp);
  EXPECT_EQ(shown.BestTotal(), 16);
}

TEST_F(BjOnlineTest, ThePersonsBetAndActionGoToTheTableNotToTheRoundsOfTheRoom) {
  BjOnlineView betting;
  betting.phase = 1;
  betting.mySeat = 1;
  betting.myBet = true;
  betting.seats[1].present = true;
  std::snprintf(betting.seats[1].name, sizeof betting.seats[1].name, "Petra");
  betting.seats[1].bankCents = 525'00;
  B()->ShowOnline(betting);
  ASSERT_TRUE(RunUntil([&] { return WaitingForBet(); }, 60));
  harness::SendKey(*game_, KEY_CHAR, ' ', 0);
  Frame();
  ASSERT_EQ(table_.bets.size(), 1u);
  EXPECT_EQ(table_.bets[0], 5) << "the table's least at these stakes";
  EXPECT_EQ(State(), kStateNextRound) << "the room waits for the table";

  BjOnlineView turn = Dealt();
  turn.myAction = true;
  B()->ShowOnline(turn);
  ASSERT_TRUE(RunUntil([&] { return WaitingForAction(); }, 60));
  ClickAction(bj::kActionStand);
  EXPECT_EQ(table_.actions, (std::vector<int32_t>{bj::kActionStand}));
  EXPECT_EQ(B()->GetTable().GetSeat(1).GetHand().CardCount(), 2) << "the room dealt nothing itself";
  EXPECT_FALSE(B()->GetActionDialog()->IsShown());
  // A natural at the showdown: the outcome marker the server gives.
  BjOnlineView over = Dealt();
  over.phase = 5;
  over.dealerPlays = true;
  over.dealer[0] = kKing;
  over.seats[1].hands[0][0] = kAce;
  over.seats[1].hands[0][1] = kKing;
  over.seats[1].handState[0] = 5;
  B()->ShowOnline(over);
  EXPECT_EQ(B()->GetTable().GetSeat(1).GetHand().MarkerOf(0), bj::kMarkerBlackjack);
  EXPECT_EQ(table_.actions.size(), 1u);
}

/// Whether a chip of the seat's piles stands where the offline table puts the
/// pile of spot `spot` among `subs` sub-hands.
bool ChipAt(Bj* bj, int32_t seat, int32_t spot, int32_t subs) {
  const bjlayout::Point at = bjlayout::ChipPosition(seat, spot, subs);
  for (const auto& chip : bj->ChipViews(seat))
    if (chip->GetX() == at.x && chip->GetY() == at.y) return true;
  return false;
}

TEST_F(BjOnlineTest, SplitAndDoubledHandsShowTheirStakesAndTheShowdownsPayouts) {
  constexpr uint8_t kEight = 0x17, kEightToo = 0x27, kThree = 0x12, kTwo = 0x31;
  // A $25 pair of eights split; the second hand doubled. $500 is what the
  // record's bank keeps after the bet, the split and the double.
  BjOnlineView split = Dealt();
  BjOnlineSeat& me = split.seats[1];
  const uint8_t first[] = {kEight, kThree, kTen};
  const uint8_t second[] = {kEightToo, kTwo, kKing};
  std::memcpy(me.hands[0], first, sizeof first);
  std::memcpy(me.hands[1], second, sizeof second);
  me.doubled[1] = 1;
  me.handState[0] = me.handState[1] = 1;
  struct Case {
    const char* what;
    uint8_t states[2];
    int64_t bank;
    int64_t onSpot[2];  // stakes still on the spots
    int64_t paid[2];    // what the settled spots show
  };
  const Case cases[] = {
      {"both stood, before the showdown", {1, 1}, 500'00, {25'00, 50'00}, {0, 0}},
      {"the first pushes, the doubled one wins", {2, 3}, 625'00, {0, 0}, {25'00, 100'00}},
      {"the first wins, the doubled one loses", {3, 4}, 550'00, {0, 0}, {50'00, 0}},
      {"a bust and a surrender show no chips", {6, 7}, 512'50, {0, 0}, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    me.handState[0] = c.states[0];
    me.handState[1] = c.states[1];
    me.bankCents = c.bank;
    split.phase = c.states[0] == 1 ? 4 : 5;  // stood hands are still in play
    split.dealerPlays = split.phase == 5;
    B()->ShowOnline(split);
    Frame();
    const bj::Seat& seat = B()->GetTable().GetSeat(1);
    ASSERT_EQ(seat.GetHand().SubHandCount(), 2);
    EXPECT_EQ(BankCents(1), c.bank) << "the bank is the record's, not moved by the chips";
    for (int32_t h = 0; h < 2; ++h) {
      EXPECT_EQ(MoneyToCents(seat.StakeOf(h)), c.onSpot[h]) << "hand " << h;
      EXPECT_EQ(MoneyToCents(seat.PaidOn(h)), c.paid[h]) << "hand " << h;
      EXPECT_EQ(ChipAt(B(), 1, h, 2), c.onSpot[h] + c.paid[h] > 0) << "hand " << h;
    }
    if (&c == &cases[1]) Shot("bj_online_split_paid");
  }
  // A natural pays five halves of the bet on the one spot.
  BjOnlineView natural = Dealt();
  natural.phase = 5;
  natural.seats[1].hands[0][0] = kAce;
  natural.seats[1].hands[0][1] = kKing;
  natural.seats[1].handState[0] = 5;
  natural.seats[1].bankCents = 562'50;
  B()->ShowOnline(natural);
  EXPECT_EQ(MoneyToCents(B()->GetTable().GetSeat(1).PaidOn(0)), 62'50);
  EXPECT_TRUE(ChipAt(B(), 1, 0, 1));
  EXPECT_EQ(BankCents(1), 562'50);
}

TEST_F(BjOnlineTest, TheShowdownMarksTheDealersNaturalOrBust) {
  struct Case {
    uint8_t cards[3];
    int32_t marker;
  };
  const Case cases[] = {{{kAce, kKing, 0}, bj::kMarkerBlackjack},
                        {{kKing, kSix, kTen}, bj::kMarkerBust},
                        {{kKing, kSeven, 0}, bj::kMarkerNone}};
  for (const Case& c : cases) {
    BjOnlineView over = Dealt();
    over.phase = 5;
    over.dealerPlays = true;
    std::memcpy(over.dealer, c.cards, sizeof c.cards);
    B()->ShowOnline(over);
    EXPECT_EQ(B()->GetTable().DealerHand().MarkerOf(0), c.marker) << int(c.cards[0]) << " " << int(c.cards[1]);
  }
  // Before the showdown a dealer's two cards show no outcome.
  BjOnlineView dealing = Dealt();
  dealing.dealer[0] = kAce;
  dealing.dealer[1] = kKing;
  B()->ShowOnline(dealing);
  EXPECT_EQ(B()->GetTable().DealerHand().MarkerOf(0), bj::kMarkerNone);
}

TEST_F(BjOnlineTest, TheInsuranceStakeLiesOnTheTableWhileTheTableTakesInsurance) {
  // $25 bet, $12.50 insurance: the record's bank has both taken.
  BjOnlineView insuring = Dealt();
  insuring.phase = 3;
  insuring.dealer[1] = kAce;
  insuring.seats[1].insurance = true;
  insuring.seats[1].bankCents = 487'50;
  B()->ShowOnline(insuring);
  Frame();
  const bj::Seat& seat = B()->GetTable().GetSeat(1);
  EXPECT_EQ(MoneyToCents(seat.InsuranceStake()), 12'50);
  EXPECT_EQ(BankCents(1), 487'50);
  bool shown = false;
  for (const auto& chip : B()->ChipViews(1))
    shown |= chip->GetX() == bjlayout::kInsuranceChips[1].x && chip->GetY() == bjlayout::kInsuranceChips[1].y;
  EXPECT_TRUE(shown) << "the insurance chips at their place";
  // The hands are played: the insurance was settled when the dealer looked.
  insuring.phase = 4;
  B()->ShowOnline(insuring);
  EXPECT_FALSE(seat.HasInsurance());
  EXPECT_EQ(MoneyToCents(seat.StakeOf(0)), 25'00);
  EXPECT_EQ(BankCents(1), 487'50);
}

}  // namespace
