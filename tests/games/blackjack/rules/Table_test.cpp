// Rounds at the table from stacked shoes: naturals, insurance, doubles,
// splits of aces, the dealer's soft 17 and the dealer who has nothing to play.

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "RulesTest_support.h"
#include "games/blackjack/rules/BjAutoRound.h"
#include "games/blackjack/rules/BjTable.h"

using bjtest::kA;
using bjtest::kT;

namespace {

// One human seat (seat 0) with $1,000 at a table of the given rules.
class TableTest : public testing::Test {
 protected:
  // Builds a fresh table with a fixed seed, so each call destroys the table before it. The purse
  // is a member of the fixture and is not refilled: a test that calls this more than once carries
  // its winnings and losses over.
  void Open(const bj::Rules& rules) {
    table_ = std::make_unique<bj::Table>(rules, 2024);
    bj::Seat& seat = table_->GetSeat(0);
    seat.SetPresent(true);
    seat.SetHuman(true);
    seat.SetWallet(&bank_);
    table_->SetMinimumBet(MakeMoney(5, 0));
  }
  /// The next cards by rank (suits cycle so that several decks supply them), in
  /// the dealing order: player, dealer's hole card, player, dealer's up-card,
  /// then the hits.
  void Stack(std::initializer_list<int> ranks) {
    std::vector<uint8_t> bytes;
    int suit = 0;
    for (int rank : ranks) {
      bytes.push_back(bj::CardByte(bjtest::MakeCard(rank, suit)));
      suit = (suit + 1) % 4;
    }
    // Fails when the shoe can't supply the cards asked for. The fatal assertion only leaves this
    // helper, so the test body itself runs on after it.
    ASSERT_TRUE(table_->GetShoe().StackNext(bytes.data(), static_cast<int>(bytes.size())));
  }
  // The reset has to come before the bet, because a reset clears the seat and gives a stake on the
  // table back to its purse.
  void StartDeal(Money bet) {
    table_->ResetRound();
    ASSERT_TRUE(table_->GetSeat(0).PlaceMainBet(bet));
  }
  void Deal() { table_->DealInitialCards(); }
  // The purse in cents. A stake leaves it as soon as the bet is placed, so in the middle of a
  // round this is lower by everything on the table: $1,000 with $25 bet reads 97500.
  int64_t Bank() const { return MoneyToCents(bank_.GetMoney()); }
  bj::Seat& Player() { return table_->GetSeat(0); }
  /// Plays the seat's turn with the given actions in order.
  void PlayTurn(std::initializer_list<int> actions) {
    // Each pass of the loop is one step of the turn. Only a step that starts with kTurnChoose uses
    // up an action from the list; the other starts go on without one, so the list holds just the
    // decisions the player is asked for.
    auto next = actions.begin();
    for (;;) {
      const bj::TurnStart start = table_->BeginTurn(0);
      if (start == bj::kTurnChoose) {
        // Returns before the iterator is read at the end of the list, and so also ends a turn that
        // asks for more decisions than the test planned.
        ASSERT_NE(next, actions.end()) << "the turn wants another action";
        ASSERT_TRUE(table_->ChooseAction(0, *next++));
      }
      // An automatic start has no action to apply and goes straight to AfterAction, which decides
      // whether the turn continues.
      if (start != bj::kTurnAutomatic) table_->ApplyAction(0);
      if (table_->AfterAction(0) == bj::kTurnOver) break;
    }
    // Leftover actions mean the turn ended sooner than the test expected, for example on a 21 or a
    // bust.
    EXPECT_EQ(next, actions.end()) << "actions left over";
  }
  // Plays the dealer's part after the seat's turn. The hole card is turned up first, then the
  // dealer draws for as long as the table's rules demand, which may be not at all, and only then
  // is seat 0 settled against the final hand.
  void DealerAndSettle() {
    table_->SetPhase(bj::kPhaseDealersTurn);
    table_->RevealDealerHand();
    while (table_->DealerMustHit()) table_->DealDealerCard();
    table_->SetPhase(bj::kPhaseSettlement);
    table_->SettleSeat(0);
  }

  // Declared before the table so that it is destroyed after it: the seat keeps a pointer to this
  // purse.
  Purse bank_{MakeMoney(1000, 0)};
  std::unique_ptr<bj::Table> table_;
};

// Ace and king against the dealer's 9 and 7. The $10 stake comes back with 3:2 on top, $15, as
// soon as the turn begins, and the later settlement must leave the bank alone. The dealer's 16
// would normally draw, but with the only hand already paid it stays at two cards.
TEST_F(TableTest, ANaturalIsPaidAtItsTurnAndNotAgain) {
  Open(bj::PresetRules(bj::kPresetLasVegasStrip));
  StartDeal(MakeMoney(10, 0));
  Stack({kA, 9, 13, 7});
  Deal();
  ASSERT_FALSE(table_->DealerHasNatural());
  EXPECT_EQ(table_->BeginTurn(0), bj::kTurnNatural);
  EXPECT_EQ(Bank(), 100000 + 1500);
  table_->ApplyAction(0);
  EXPECT_EQ(table_->AfterAction(0), bj::kTurnOver);
  DealerAndSettle();
  EXPECT_EQ(Bank(), 100000 + 1500);
  EXPECT_EQ(table_->DealerHand().ListCount(), 2) << "nothing left for the dealer to play for";
}

TEST_F(TableTest, NaturalAgainstADealerNaturalPushes) {
  bj::Rules rules = bj::PresetRules(bj::kPresetLasVegasStrip);
  Open(rules);
  StartDeal(MakeMoney(10, 0));
  Stack({kA, kA, kT, kT});  // the dealer's ten up, ace in the hole
  Deal();
  ASSERT_TRUE(table_->DealerHasNatural());
  ASSERT_FALSE(table_->OffersInsurance());
  // With a dealer natural there is no player's turn: the round goes from the deal straight to the
  // reveal and the settlement, which returns the $10 stake.
  table_->SetPhase(bj::kPhaseDealerNatural);
  table_->RevealDealerHand();
  table_->SettleSeat(0);
  EXPECT_EQ(Bank(), 100000);
  EXPECT_EQ(Player().GetHand().GetMarker(), bj::kMarkerPush);
}

TEST_F(TableTest, InsuranceAgainstADealerNatural) {
  Open(bj::PresetRules(bj::kPresetLasVegasStrip));
  StartDeal(MakeMoney(25, 0));
  Stack({kT, kT, 9, kA});
  Deal();
  ASSERT_TRUE(table_->OffersInsurance());
  table_->SetPhase(bj::kPhaseInsuranceOffers);
  ASSERT_TRUE(table_->CanOfferInsurance(0));
  ASSERT_TRUE(table_->TakeInsurance(0));
  // Insurance costs half the main bet, $12.50 on $25, and leaves the purse at once like the bet
  // itself.
  EXPECT_EQ(Bank(), 100000 - 2500 - 1250);
  table_->SetPhase(bj::kPhaseInsuranceSettlement);
  table_->ResolveInsurance(0);
  // The main bet is lost, the insurance paid 2:1: even money in all.
  EXPECT_EQ(Bank(), 100000);
  // Resolving the insurance against a dealer natural also closes the main bet, so nothing is left
  // on the table and the hand is marked lost without a call to SettleSeat.
  EXPECT_EQ(MoneyToCents(Player().MoneyOnTable()), 0);
  EXPECT_EQ(Player().GetHand().GetMarker(), bj::kMarkerLose);
}

TEST_F(TableTest, InsuranceLostWithoutADealerNatural) {
  Open(bj::PresetRules(bj::kPresetLasVegasStrip));
  StartDeal(MakeMoney(25, 0));
  Stack({kT, 5, kT, kA, 3});
  Deal();
  ASSERT_TRUE(table_->TakeInsurance(0));
  // The dealer holds 5 and ace, a soft 16, so the $12.50 is lost here while the main bet stays in
  // play. The player's 20 later beats 19 and wins $25, leaving the bank $12.50 up.
  table_->ResolveInsurance(0);
  EXPECT_EQ(Bank(), 100000 - 2500 - 1250);
  PlayTurn({bj::kActionStand});
  DealerAndSettle();  // the dealer draws 3 to soft 19... 5 + A + 3 = 19
  EXPECT_EQ(table_->DealerHand().BestTotal(), 19);
  EXPECT_EQ(Bank(), 100000 + 2500 - 1250);
}

TEST_F(TableTest, ADoubleGetsOneCardAndItIsMarked) {
  Open(bj::PresetRules(bj::kPresetLasVegasStrip));
  StartDeal(MakeMoney(10, 0));
  Stack({5, kT, 6, 6, 2, 9});
  Deal();
  PlayTurn({bj::kActionDouble});
  const bj::Hand& hand = Player().GetHand();
  EXPECT_EQ(hand.CardCount(), 3);
  EXPECT_EQ(hand.BestTotal(), 13);
  EXPECT_TRUE(table_->GetShoe().GetCard(hand.CardAt(2)).doubled);
  // Doubling puts a second $10 on the table. When the dealer busts, both stakes return with $20
  // won, so the bank goes from 98000 to 102000.
  EXPECT_EQ(Bank(), 100000 - 2000);
  DealerAndSettle();  // dealer 16 + 9 busts
  EXPECT_EQ(Bank(), 100000 + 2000);
}

TEST_F(TableTest, SplitAcesTakeOneCardEach) {
  Open(bj::PresetRules(bj::kPresetLasVegasStrip));
  StartDeal(MakeMoney(10, 0));
  // Split aces: the new hand gets a nine, then the first gets a king.
  Stack({kA, kT, kA, 7, 9, 13});
  Deal();
  // One action is all the turn asks for: after the split each ace gets its card and the turn
  // closes by itself. A further question would fail inside PlayTurn.
  PlayTurn({bj::kActionSplit});
  const bj::Hand& hand = Player().GetHand();
  ASSERT_EQ(hand.SubHandCount(), 2);
  EXPECT_EQ(hand.SubHandCardCount(0), 2);
  EXPECT_EQ(hand.SubHandCardCount(1), 2);
  EXPECT_TRUE(hand.IsTurnOver());
  DealerAndSettle();
  // 21 (no natural: paid even money) and 20 against the dealer's 17.
  EXPECT_EQ(Bank(), 100000 + 2000);
}

TEST_F(TableTest, ResplitsUpToFourHands) {
  Open(bj::PresetRules(bj::kPresetLasVegasStrip));
  StartDeal(MakeMoney(10, 0));
  // The dealer takes the second and fourth cards, ten and nine. The other eight make the four
  // final hands of two cards each.
  Stack({8, kT, 8, 9, 8, 8, kT, kT, kT, kT});
  Deal();
  // 8,8 split; the new hand draws 8: split; draws 8: split (four hands); then
  // every hand draws a ten and stands on 18.
  PlayTurn({bj::kActionSplit, bj::kActionSplit, bj::kActionSplit, bj::kActionStand, bj::kActionStand,
            bj::kActionStand, bj::kActionStand});
  const bj::Hand& hand = Player().GetHand();
  EXPECT_EQ(hand.SubHandCount(), 4);
  for (int sub = 0; sub < 4; ++sub) EXPECT_EQ(hand.SubHandCardCount(sub), 2) << sub;
  EXPECT_EQ(MoneyToCents(Player().MoneyOnTable()), 4000);
  EXPECT_FALSE(table_->IsActionOpen(0, bj::kActionSplit));
  DealerAndSettle();  // four 18s against 19
  EXPECT_EQ(Bank(), 100000 - 4000);
}

TEST_F(TableTest, ActionsNotOpenAreRefused) {
  Open(bj::PresetRules(bj::kPresetReno));
  StartDeal(MakeMoney(10, 0));
  Stack({9, kT, 7, 7});
  Deal();
  ASSERT_EQ(table_->BeginTurn(0), bj::kTurnChoose);
  EXPECT_FALSE(table_->ChooseAction(0, bj::kActionDouble)) << "Reno doubles on 10 and 11 only";
  EXPECT_FALSE(table_->ChooseAction(0, bj::kActionSplit));
  EXPECT_FALSE(table_->ChooseAction(0, bj::kActionSurrender));
  EXPECT_FALSE(table_->ChooseAction(0, 9));
  // The refused choices leave the turn as it was, so a valid action is still accepted afterwards.
  EXPECT_TRUE(table_->ChooseAction(0, bj::kActionStand));
}

TEST_F(TableTest, TwentyOneStandsByItselfInAShoe) {
  Open(bj::PresetRules(bj::kPresetLasVegasStrip));
  StartDeal(MakeMoney(10, 0));
  Stack({5, kT, 6, 7, kT});
  Deal();
  // The 5 and 6 become 21 with the ten. PlayTurn proves the point, since it would fail if the
  // table asked for a second action.
  PlayTurn({bj::kActionHit});  // 21 ends the turn without another question
  EXPECT_EQ(Player().GetHand().BestTotal(), 21);
}

// One dealer hand to play out. The list needs at least two cards, as the first two are read as
// hole card and up-card. Cards beyond the expected number are there to be left undrawn: ace, 6, 5
// with two cards expected shows that the dealer stood on soft 17.
struct DealerCase {
  const char* name;
  std::vector<int> dealer;  // the dealer's cards as they come: hole, up, hits
  bool hitsSoft17;
  int cards;  // cards the dealer ends with
  int total;
};

class DealerPlayTest : public TableTest, public testing::WithParamInterface<DealerCase> {};

TEST_P(DealerPlayTest, DealerDrawsByTheSoft17Rule) {
  const DealerCase& c = GetParam();
  bj::Rules rules = bj::PresetRules(bj::kPresetAtlanticCity);
  rules.dealerHitsSoft17 = c.hitsSoft17;
  Open(rules);
  StartDeal(MakeMoney(10, 0));
  // The player gets ten and 8 and stands on 18, which keeps a live hand on the table; without one
  // the dealer would not draw at all.
  std::vector<int> ranks = {kT, c.dealer[0], 8, c.dealer[1]};
  for (size_t i = 2; i < c.dealer.size(); ++i) ranks.push_back(c.dealer[i]);
  std::vector<uint8_t> bytes;
  // Suits cycle by position, so a long run of one rank needs several decks. In the four-ace cases
  // the aces fall at positions 1, 3, 4 and 5, which asks for the ace of suit 1 twice.
  for (size_t i = 0; i < ranks.size(); ++i) bytes.push_back(bj::CardByte(bjtest::MakeCard(ranks[i], i % 4)));
  ASSERT_TRUE(table_->GetShoe().StackNext(bytes.data(), static_cast<int>(bytes.size())));
  Deal();
  if (table_->DealerHasNatural()) GTEST_SKIP();
  PlayTurn({bj::kActionStand});
  DealerAndSettle();
  EXPECT_EQ(table_->DealerHand().ListCount(), c.cards);
  EXPECT_EQ(table_->DealerHand().BestTotal(), c.total);
}

// The rule matters only while an ace counts 11. Ace, 5, ace is a soft 17: standing ends at three
// cards, while hitting draws the 9 for a hard 16 and then the 5 for 21.
const DealerCase kDealerCases[] = {
    {"s17_stands_on_ace_six", {kA, 6, 5}, false, 2, 17},
    {"h17_hits_ace_six", {kA, 6, 4}, true, 3, 21},
    {"h17_hits_on_to_hard", {kA, 6, 5, 5}, true, 4, 17},
    {"both_stand_on_hard_17", {kT, 7, 5}, true, 2, 17},
    {"hard_17_from_soft", {6, kA, kT, 5}, true, 3, 17},
    {"s17_stands_on_three_card_soft_17", {kA, 5, kA, 9, 5}, false, 3, 17},
    {"h17_hits_three_card_soft_17", {kA, 5, kA, 9, 5}, true, 5, 21},
    {"h17_four_aces_and_a_three", {kA, kA, kA, kA, 3, 2}, true, 6, 19},
    {"s17_four_aces_and_a_three", {kA, kA, kA, kA, 3, 2}, false, 5, 17},
    {"both_stand_on_soft_18", {kA, 7, 5}, true, 2, 18},
    {"sixteen_hits", {kT, 6, 5}, false, 3, 21},
    {"draws_to_bust", {kT, 6, kT}, false, 3, 26},
};
// The case name becomes part of the test name, so it must be unique and made of letters, digits
// and underscores only.
INSTANTIATE_TEST_SUITE_P(Dealer, DealerPlayTest, testing::ValuesIn(kDealerCases),
                         [](const testing::TestParamInfo<DealerCase>& info) { return std::string(info.param.name); });

TEST_F(TableTest, TheDealerDrawsNothingWhenEveryHandIsSettled) {
  Open(bj::PresetRules(bj::kPresetLasVegasStrip));
  StartDeal(MakeMoney(10, 0));
  Stack({kT, kT, 6, 5, kT});
  Deal();
  PlayTurn({bj::kActionHit});  // 26: bust
  EXPECT_EQ(Bank(), 100000 - 1000);
  EXPECT_FALSE(table_->DealerMustHit()) << "dealer 15, but no hand to play for";
}

TEST_F(TableTest, SurrenderHalfBackAndTheDealerHasNothingToPlay) {
  Open(bj::PresetRules(bj::kPresetLasVegasStrip));
  StartDeal(MakeMoney(25, 0));
  Stack({kT, 7, 6, kT});
  Deal();
  PlayTurn({bj::kActionSurrender});
  EXPECT_EQ(Bank(), 100000 - 1250);
  EXPECT_EQ(Player().GetHand().GetMarker(), bj::kMarkerSurrender);
  EXPECT_FALSE(table_->DealerMustHit());
  DealerAndSettle();
  // Half of the $25 went back when the hand was surrendered. Settling the seat afterwards must not
  // refund or charge it again.
  EXPECT_EQ(Bank(), 100000 - 1250);
}

TEST_F(TableTest, OneDeckDealsTheComputerPlayersFaceDown) {
  Open(bj::PresetRules(bj::kPresetDowntownVegas));
  Purse other(MakeMoney(100, 0));
  // Seat 1 is never set human, which makes it a computer player here. The shoe isn't stacked,
  // because only the faces of the cards matter, not their ranks.
  bj::Seat& computer = table_->GetSeat(1);
  computer.SetPresent(true);
  computer.SetWallet(&other);
  StartDeal(MakeMoney(10, 0));
  ASSERT_TRUE(computer.PlaceMainBet(MakeMoney(10, 0)));
  Deal();
  const bj::Shoe& shoe = table_->GetShoe();
  for (int i = 0; i < 2; ++i) {
    EXPECT_TRUE(shoe.GetCard(Player().GetHand().CardAt(i)).faceUp);
    EXPECT_FALSE(shoe.GetCard(computer.GetHand().CardAt(i)).faceUp);
  }
  EXPECT_FALSE(shoe.GetCard(table_->DealerHand().CardAt(0)).faceUp) << "the hole card";
  EXPECT_TRUE(shoe.GetCard(table_->DealerHand().CardAt(1)).faceUp);
  // Only face-up cards are counted: the human's two and the dealer's up-card. The computer's two
  // cards and the hole card stay out of the count.
  EXPECT_EQ(table_->GetCount().CardsSeen(), 3);
}

TEST_F(TableTest, ANewRoundResetsASeatChangedWhileNobodySatThere) {
  // An empty seat is passed over while nothing changed it since its last reset;
  // each way of changing it must bring the reset back.
  struct Change {
    const char* what;
    // The lambdas below capture nothing, so they convert to this plain function pointer; all they
    // work on comes in as arguments.
    void (*apply)(bj::Table& table, bj::Seat& seat, Purse& purse);
  };
  const Change changes[] = {
      {"a card in its hand",
       [](bj::Table& table, bj::Seat& seat, Purse&) {
         const int32_t id = table.GetShoe().DealCard();
         seat.GetHand().AddCard(id, table.GetShoe().GetCard(id));
       }},
      {"an action", [](bj::Table&, bj::Seat& seat, Purse&) { seat.SetAction(bj::kActionDouble); }},
      {"a decision", [](bj::Table&, bj::Seat& seat, Purse&) { seat.SetDecided(true); }},
      {"the latch", [](bj::Table&, bj::Seat& seat, Purse&) { *seat.Latch() = 1; }},
      {"a bet",
       [](bj::Table&, bj::Seat& seat, Purse& purse) {
         seat.SetWallet(&purse);
         seat.PlaceMainBet(MakeMoney(5, 0));
       }},
  };
  for (const Change& change : changes) {
    Open(bj::PresetRules(bj::kPresetLasVegasStrip));
    Purse purse(MakeMoney(50, 0));
    bj::Seat& empty = table_->GetSeat(2);
    table_->ResetRound();
    // The seat must start out fresh, so that the one change applied next is the only thing that
    // can make the second reset act on it.
    ASSERT_TRUE(empty.IsFresh()) << change.what;
    change.apply(*table_, empty, purse);
    table_->ResetRound();
    // Reading through a const reference picks the const GetHand. Latch is read through the other
    // reference, since it hands out a writable pointer.
    const bj::Seat& seat = empty;
    EXPECT_TRUE(seat.IsFresh()) << change.what;
    EXPECT_EQ(seat.GetHand().ListCount(), 0) << change.what;
    EXPECT_EQ(seat.GetAction(), bj::kActionNone) << change.what;
    EXPECT_FALSE(seat.IsDecided()) << change.what;
    EXPECT_EQ(*empty.Latch(), 0) << change.what;
    EXPECT_EQ(MoneyToCents(seat.MoneyOnTable()), 0) << change.what;
    // The $5 bet case gets its stake back from the reset; in the other cases the purse was never
    // touched.
    EXPECT_EQ(MoneyToCents(purse.GetMoney()), 5000) << change.what;
    EXPECT_EQ(table_->CardsOnTable(), 0) << change.what;
  }
}

// A played round books its sub-hands by outcome: one stacked round per
// outcome, each counted once under its own heading and nowhere else.
TEST_F(TableTest, APlayedRoundTalliesEachOutcomeOnce) {
  struct Case {
    const char* name;
    std::initializer_list<int> cards;  // player, hole card, player, up-card, then the hits
    // A pointer to the one tally counter this round should raise, so that the loop below can
    // compare it with each counter in turn.
    int64_t bj::RoundTally::*outcome;
    int64_t net;  // cents of the bank after the round
  };
  // The test stacks cards but chooses no actions: PlayRound makes the decisions. The bust relies
  // on it hitting 12 against a ten and drawing another ten for 22, the surrender on it giving up
  // 16 against a ten for half of the $10 stake.
  const Case cases[] = {
      {"a natural", {kA, 9, 13, 7}, &bj::RoundTally::blackjacks, 1500},
      {"a bust", {kT, 7, 2, kT, kT}, &bj::RoundTally::busts, -1000},
      {"a surrender", {kT, 7, 6, kT}, &bj::RoundTally::surrenders, -500},
      {"a win", {kT, 7, kT, kT}, &bj::RoundTally::wins, 1000},
      {"a push", {kT, 7, 7, kT}, &bj::RoundTally::pushes, 0},
      {"a loss", {kT, 9, 8, kT}, &bj::RoundTally::losses, -1000},
  };
  int64_t bj::RoundTally::*const outcomes[] = {&bj::RoundTally::blackjacks, &bj::RoundTally::busts,
                                               &bj::RoundTally::surrenders, &bj::RoundTally::wins,
                                               &bj::RoundTally::pushes,     &bj::RoundTally::losses};
  for (const Case& c : cases) {
    Open(bj::PresetRules(bj::kPresetLasVegasStrip));
    Stack(c.cards);
    bj::RoundPlan plan;
    plan.bets[0] = MakeMoney(10, 0);
    bj::RoundTally tally;
    // Taken anew for each case, because the purse keeps the result of the rounds before it.
    const int64_t before = Bank();
    bj::PlayRound(*table_, plan, &tally);
    EXPECT_EQ(tally.hands, 1) << c.name;
    for (int64_t bj::RoundTally::*outcome : outcomes) {
      EXPECT_EQ(tally.*outcome, outcome == c.outcome ? 1 : 0) << c.name;
    }
    EXPECT_EQ(Bank() - before, c.net) << c.name;
  }
}

}  // namespace
