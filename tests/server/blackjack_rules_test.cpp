// The blackjack table's record steps and the server's judgement of plays and
// hands, on small fixed tables: the totals, the order split hands are played
// in, what each play is refused for, and what each hand wins.

#include <gtest/gtest.h>

#include <cstring>

#include "net/proto/BlackjackPlay.h"
#include "server/tables/BlackjackTable.h"

namespace {

namespace bp = net::bjplay;
using tabled::BlackjackTable;

// Card bytes: rank - 1 (ace 0) low, suit + 1 high.
constexpr uint8_t A = 0x10, C2 = 0x11, C3 = 0x12, C5 = 0x14, C6 = 0x15, C7 = 0x16, C8 = 0x17, C9 = 0x18,
                  T = 0x19, K = 0x2C;

// Fills the shoe from the front and leaves the rest zero. A zero byte is an empty slot; an ace,
// though its rank part is 0, is not taken for one because the suit part starts at 1. A currentSeat
// of -1 means that no seat has the turn.
net::BlackjackTableState TableWithShoe(std::initializer_list<uint8_t> cards) {
  net::BlackjackTableState t{};
  int i = 0;
  for (uint8_t c : cards) t.shoe[i++] = c;
  t.currentSeat = -1;
  return t;
}

TEST(BlackjackPlay, TotalsCountTheFirstAceElevenUntilItBusts) {
  struct Case {
    std::vector<uint8_t> cards;
    int total;
  };
  // For A, 6, T the sum 11 + 6 + 10 = 27 busts, so the ace drops to 1 and the total is 17. Two
  // aces are 11 + 1 = 12. The byte 0xFE adds nothing, which leaves 5 in the last case.
  const Case cases[] = {{{A, C6}, 17}, {{A, C6, T}, 17}, {{A, A}, 12}, {{A, A, T}, 12}, {{T, K}, 20},
                        {{T, K, C2}, 22}, {{A, K}, 21}, {{0xFE, C5}, 5}};
  for (const Case& c : cases) {
    uint8_t hand[22] = {};
    std::copy(c.cards.begin(), c.cards.end(), hand);
    EXPECT_EQ(bp::Total(hand, 22), c.total);
  }
}

TEST(BlackjackPlay, SplitHandsArePlayedFromTheLastSplitDownEachGettingItsSecondCardInTurn) {
  // Seat 0 is dealt 8, 8; the dealer 6, 10. Then the shoe gives 3 (to hand 1),
  // and 9 (to hand 0 when hand 1 stands).
  auto t = TableWithShoe({C8, C6, C8, T, C3, C9, C5});
  // The cards go round one at a time, player first: shoe positions 0 and 2 to seat 0, 1 and 3 to
  // the dealer, so the next card is at 4.
  ASSERT_TRUE(bp::Deal(t, 1u));
  EXPECT_EQ(t.seats[0].hands[0][0], C8);
  EXPECT_EQ(t.dealer[0], C6);
  EXPECT_EQ(t.nextCard, 4);
  ASSERT_TRUE(bp::ApplyAction(t, 0, bp::kSplit));
  EXPECT_EQ(t.seats[0].currentHand, 1);
  EXPECT_EQ(t.seats[0].hands[1][0], C8);
  EXPECT_EQ(t.seats[0].hands[1][1], C3) << "the new hand is played first";
  EXPECT_EQ(t.seats[0].hands[0][1], 0);
  ASSERT_TRUE(bp::ApplyAction(t, 0, bp::kStand));
  EXPECT_EQ(t.seats[0].currentHand, 0);
  EXPECT_EQ(t.seats[0].hands[0][1], C9) << "hand 0 receives its second card when hand 1 is done";
  // Doubling draws one card and finishes the hand. With hand 1 already done no hand is left, hence
  // -1, and the draws of 3, 9 and 5 have moved nextCard from 4 to 7.
  ASSERT_TRUE(bp::ApplyAction(t, 0, bp::kDouble));
  EXPECT_EQ(t.seats[0].currentHand, -1);
  EXPECT_EQ(t.seats[0].handState[0], bp::kBust) << "8 + 9 + 5 doubled";
  EXPECT_EQ(t.nextCard, 7);
  // A seat with no current hand takes no action, and the record is unchanged.
  const auto before = t;
  EXPECT_FALSE(bp::ApplyAction(t, 0, bp::kHit));
  // Comparing the whole record byte for byte catches a refused action that still changed some
  // field.
  EXPECT_EQ(std::memcmp(&before, &t, sizeof t), 0);
}

TEST(BlackjackPlay, TheDealerDrawsOnlyForAStandingHandAndStandsOnSoft17) {
  auto t = TableWithShoe({T, A, C7, C2, C6, C3});
  ASSERT_TRUE(bp::Deal(t, 1u));  // player T, 7; dealer A, 2
  EXPECT_FALSE(bp::DealerMustDraw(t)) << "the hand is not finished";
  ASSERT_TRUE(bp::ApplyAction(t, 0, bp::kStand));
  ASSERT_TRUE(bp::DealerMustDraw(t));
  ASSERT_TRUE(bp::DealerDraws(t));
  EXPECT_EQ(bp::DealerTotal(t), 19) << "A 2 (soft 13) takes 6: soft 19";
  auto soft = TableWithShoe({T, A, C7, C6, C3});
  bp::Deal(soft, 1u);  // dealer A, 6 = soft 17
  bp::ApplyAction(soft, 0, bp::kStand);
  bp::DealerDraws(soft);
  // The 3 waiting in the shoe would make 20 if it were drawn, so the count of two cards shows that
  // the dealer took none.
  EXPECT_EQ(bp::CardCount(soft.dealer, 15), 2) << "soft 17 stands";
}

/// A seat-0 hand in play at the playing phase.
net::BlackjackTableState Playing(std::vector<uint8_t> hand0, std::vector<uint8_t> hand1 = {}) {
  net::BlackjackTableState t{};
  t.phase = bp::kPhasePlaying;
  t.currentSeat = 0;
  std::copy(hand0.begin(), hand0.end(), t.seats[0].hands[0]);
  std::copy(hand1.begin(), hand1.end(), t.seats[0].hands[1]);
  t.seats[0].bet = 100;
  // A second hand means a split, and split hands are played from the last one down, so hand 1 is
  // the current one while hand 0 still waits with its first card.
  t.seats[0].currentHand = hand1.empty() ? 0 : 1;
  t.dealer[0] = 0xFE;
  t.dealer[1] = C6;
  return t;
}

// A natural is answered with kNoAction and a stand on it is refused. Ten and king may be split
// because they are equal in value, and a split hand may be doubled but not surrendered.
TEST(BlackjackTableRules, EveryPlayIsCheckedAgainstPhaseTurnLimitsMoneyAndRules) {
  struct Case {
    const char* what;
    net::BlackjackTableState table;
    int32_t subCode, value;
    int64_t money;
    bool asked, answered, first, legal;
  };
  auto betting = [] {
    net::BlackjackTableState t{};
    t.phase = bp::kPhaseBetting;
    return t;
  }();
  auto insurance = Playing({T, C7});
  insurance.phase = bp::kPhaseInsurance;
  auto otherTurn = Playing({T, C7});
  // The plays below are all judged for seat 0, so giving the turn to seat 2 makes the same stand
  // out of turn.
  otherTurn.currentSeat = 2;
  // Bets are in dollars and money in cents. The money includes the 100 already staked: insurance
  // costs half a bet and so needs 150.00, while a double or a split needs a second full bet,
  // 200.00. One cent less is refused in each case.
  const Case cases[] = {
      {"a bet at the least", betting, bp::kBet, 25, 5000'00, true, false, true, true},
      {"no bet", betting, bp::kBet, 0, 0, true, false, true, true},
      {"a bet under the least", betting, bp::kBet, 24, 5000'00, true, false, true, false},
      {"a bet over the limit", betting, bp::kBet, 1001, 5000'00, true, false, true, false},
      {"a bet over the bank", betting, bp::kBet, 500, 499'99, true, false, true, false},
      {"a negative bet", betting, bp::kBet, -25, 5000'00, true, false, true, false},
      {"a second bet", betting, bp::kBet, 25, 5000'00, true, true, true, false},
      {"a bet not asked for", betting, bp::kBet, 25, 5000'00, false, false, true, false},
      {"a bet while playing", Playing({T, C7}), bp::kBet, 25, 5000'00, true, false, true, false},
      {"insurance covered", insurance, bp::kInsurance, 1, 150'00, true, false, true, true},
      {"insurance not covered", insurance, bp::kInsurance, 1, 149'99, true, false, true, false},
      {"insurance of 2", insurance, bp::kInsurance, 2, 5000'00, true, false, true, false},
      {"insurance while betting", betting, bp::kInsurance, 0, 5000'00, true, false, true, false},
      {"a hit", Playing({T, C7}), bp::kAction, bp::kHit, 5000'00, true, false, true, true},
      {"a hit on 21", Playing({T, C7, C2, C2}), bp::kAction, bp::kHit, 5000'00, true, false, false, false},
      {"an action out of turn", otherTurn, bp::kAction, bp::kStand, 5000'00, true, false, true, false},
      {"a double on two cards", Playing({T, C7}), bp::kAction, bp::kDouble, 200'00, true, false, true, true},
      {"a double the bank cannot cover", Playing({T, C7}), bp::kAction, bp::kDouble, 199'99, true, false, true,
       false},
      {"a double on three cards", Playing({C2, C3, C5}), bp::kAction, bp::kDouble, 5000'00, true, false, false, false},
      {"a double after a split", Playing({C8}, {C8, C3}), bp::kAction, bp::kDouble, 5000'00, true, false, true, true},
      {"a split of a pair", Playing({C8, C8}), bp::kAction, bp::kSplit, 200'00, true, false, true, true},
      {"a split of ten and king", Playing({T, K}), bp::kAction, bp::kSplit, 5000'00, true, false, true, true},
      {"a split of no pair", Playing({T, C7}), bp::kAction, bp::kSplit, 5000'00, true, false, true, false},
      {"a split the bank cannot cover", Playing({C8, C8}), bp::kAction, bp::kSplit, 199'99, true, false, true, false},
      {"a surrender first", Playing({T, C6}), bp::kAction, bp::kSurrender, 5000'00, true, false, true, true},
      {"a surrender after a hit", Playing({T, C2, C3}), bp::kAction, bp::kSurrender, 5000'00, true, false, false,
       false},
      {"a surrender of a split hand", Playing({C8}, {C8, C3}), bp::kAction, bp::kSurrender, 5000'00, true, false,
       true, false},
      {"no action for a natural", Playing({A, K}), bp::kAction, bp::kNoAction, 5000'00, true, false, true, true},
      {"a stand on a natural", Playing({A, K}), bp::kAction, bp::kStand, 5000'00, true, false, true, false},
      {"no action without a natural", Playing({T, C7}), bp::kAction, bp::kNoAction, 5000'00, true, false, true,
       false},
      {"an unknown action", Playing({T, C7}), bp::kAction, 5, 5000'00, true, false, true, false},
      {"an unknown sub-code", Playing({T, C7}), 9, 0, 5000'00, true, false, true, false},
  };
  for (const Case& c : cases) {
    BlackjackTable::PlayContext context;
    // The context keeps a pointer to the case's table, so the cases must outlive the call to
    // Legal.
    context.table = &c.table;
    context.seat = 0;
    context.asked = c.asked;
    context.answered = c.answered;
    context.moneyCents = c.money;
    // The limits are the same for all cases, which makes 24 and 1001 the nearest bets that are
    // refused.
    context.minBet = 25;
    context.maxBet = 1000;
    context.firstDecision = c.first;
    // The money at stake counts: the hand's bet is already on the table.
    EXPECT_EQ(BlackjackTable::Legal(context, {c.subCode, c.value, 0, {}}), c.legal) << c.what;
  }
}

TEST(BlackjackTableRules, EachHandIsDecidedAndPaidAgainstTheDealer) {
  struct Case {
    const char* what;
    std::vector<uint8_t> dealer, hand;
    // The state in which play left the hand. A bust has to survive the decision: the hand of 25
    // loses even though the dealer ends on 26.
    uint8_t stateBefore;
    bool doubled, insured;
    uint8_t state;
    int64_t cents;  // on a bet of $25
  };
  // A natural earns 25 * 1.5 = 37.50. Insurance is a side stake of 12.50 paid two to one: against
  // the dealer's natural its 25 cancels the lost bet and leaves 0, and without one the result is
  // 25 - 12.50 = 12.50.
  const Case cases[] = {
      {"a win", {T, C7}, {T, C9}, bp::kStood, false, false, bp::kWin, 25'00},
      {"a push", {T, C9}, {T, C9}, bp::kStood, false, false, bp::kPush, 0},
      {"a loss", {T, K}, {T, C9}, bp::kStood, false, false, bp::kLost, -25'00},
      {"the dealer busts", {T, C6, K}, {T, C2}, bp::kStood, false, false, bp::kWin, 25'00},
      {"a bust loses even when the dealer busts", {T, C6, K}, {T, C5, K}, bp::kBust, false, false, bp::kBust,
       -25'00},
      {"a doubled win", {T, C7}, {C5, C6, C9}, bp::kStood, true, false, bp::kWin, 50'00},
      {"a natural pays three to two", {T, C7}, {A, K}, bp::kBlackjack, false, false, bp::kBlackjack, 37'50},
      {"naturals push", {A, K}, {A, T}, bp::kInPlay, false, false, bp::kPush, 0},
      {"the dealer's natural beats 20, insurance pays", {A, K}, {T, K}, bp::kInPlay, false, true, bp::kLost, 0},
      {"insurance lost", {A, C7}, {T, K}, bp::kStood, false, true, bp::kWin, 12'50},
      {"a surrender loses half", {T, C7}, {T, C6}, bp::kSurrendered, false, false, bp::kSurrendered, -12'50},
  };
  for (const Case& c : cases) {
    net::BlackjackTableState t{};
    std::copy(c.dealer.begin(), c.dealer.end(), t.dealer);
    std::copy(c.hand.begin(), c.hand.end(), t.seats[0].hands[0]);
    t.seats[0].handState[0] = c.stateBefore;
    t.seats[0].doubled[0] = c.doubled;
    t.seats[0].insurance = c.insured;
    t.seats[0].bet = 25;
    // DecideHands must come first, since it writes the final hand state into the seat that
    // SeatResultCents is given. The seat does not hold the dealer's cards, so whether the dealer
    // has a natural, which settles the insurance, is passed in separately.
    BlackjackTable::DecideHands(t, 1u);
    EXPECT_EQ(t.seats[0].handState[0], c.state) << c.what;
    EXPECT_EQ(BlackjackTable::SeatResultCents(t.seats[0], bp::DealerHasNatural(t)), c.cents) << c.what;
  }
}

}  // namespace
