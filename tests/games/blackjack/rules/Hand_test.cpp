// Hand totals, naturals, pairs, the double-down rule, splitting and the
// finishing order of split hands, and the settlement against the dealer.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "RulesTest_support.h"
#include "games/blackjack/rules/BjHand.h"
#include "games/blackjack/rules/BjRules.h"

using bjtest::AddRanks;
using bjtest::kA;
using bjtest::kT;
using bjtest::MakeHand;

namespace {

// One hand with the readings expected of it. The soft total counts the first ace as 11 even when
// that passes 21: ace, six and nine are 26 soft and 16 hard, so the best total falls back to 16.
// The text shows both totals only while they differ and the soft one still fits.
struct TotalCase {
  const char* name;
  std::vector<int> ranks;
  int soft;
  int hard;
  int best;
  const char* text;
  bool busted;
  // True when the best total is the hard one: no ace, or an ace that can no longer count 11. The
  // empty hand is hard as well.
  bool hard17;  // IsHard
};

// Many-ace hands above all: the first ace counts 11 only while that stays 21 or less.
const TotalCase kTotals[] = {
    {"ace_ace", {kA, kA}, 12, 2, 12, "12/2", false, false},
    {"ace_six_nine", {kA, 6, 9}, 26, 16, 16, "16", false, true},
    {"ace_six", {kA, 6}, 17, 7, 17, "17/7", false, false},
    {"four_aces", {kA, kA, kA, kA}, 14, 4, 14, "14/4", false, false},
    {"six_aces", {kA, kA, kA, kA, kA, kA}, 16, 6, 16, "16/6", false, false},
    {"eleven_aces", {kA, kA, kA, kA, kA, kA, kA, kA, kA, kA, kA}, 21, 11, 21, "21/11", false, false},
    {"twelve_aces", {kA, kA, kA, kA, kA, kA, kA, kA, kA, kA, kA, kA}, 22, 12, 12, "12", false, true},
    {"aces_and_nine", {kA, kA, 9}, 21, 11, 21, "21/11", false, false},
    {"ace_ace_ten_ten", {kA, kA, kT, kT}, 32, 22, 22, "22", true, true},
    {"natural", {kA, 13}, 21, 11, 21, "21/11", false, false},
    {"hard_twenty", {kT, 12}, 20, 20, 20, "20", false, true},
    {"five_card_21", {2, 3, 4, 5, 7}, 21, 21, 21, "21", false, true},
    {"bust", {kT, 6, 9}, 25, 25, 25, "25", true, true},
    {"soft_to_hard", {kA, 5, kT}, 26, 16, 16, "16", false, true},
    {"empty", {}, 0, 0, 0, "0", false, true},
};

class TotalsTest : public testing::TestWithParam<TotalCase> {};

TEST_P(TotalsTest, SoftHardBestAndText) {
  const TotalCase& c = GetParam();
  bj::Hand hand(0);
  // ListCount grows with the hand, so the cards get the ids 0, 1, 2 in the order they are dealt.
  for (int rank : c.ranks) hand.AddCard(hand.ListCount(), bjtest::MakeCard(rank));
  EXPECT_EQ(hand.SoftTotal(), c.soft);
  EXPECT_EQ(hand.HardTotal(), c.hard);
  EXPECT_EQ(hand.BestTotal(), c.best);
  EXPECT_EQ(hand.IsBusted(), c.busted);
  EXPECT_EQ(hand.IsHard(), c.hard17);
  char text[16];
  hand.TotalText(text, sizeof text);
  EXPECT_STREQ(text, c.text) << "in play";
  // Finished, nothing more can be drawn: the best total alone.
  hand.TotalText(text, sizeof text, true);
  EXPECT_EQ(std::string(text), std::to_string(c.best)) << "finished";
}

// The name field becomes part of the test name, so a new row needs a unique one made of letters,
// digits and underscores, or GoogleTest rejects it.
INSTANTIATE_TEST_SUITE_P(Hands, TotalsTest, testing::ValuesIn(kTotals),
                         [](const testing::TestParamInfo<TotalCase>& info) { return std::string(info.param.name); });

TEST(HandTest, NaturalsAndPairs) {
  EXPECT_TRUE(MakeHand({kA, 13}).IsBlackjack());
  EXPECT_TRUE(MakeHand({kT, kA}).IsBlackjack());
  // Three sevens total 21 as well, but a natural takes exactly two cards.
  EXPECT_FALSE(MakeHand({7, 7, 7}).IsBlackjack());
  EXPECT_TRUE(MakeHand({kT, 13}).IsPair()) << "any two ten-value cards are a pair";
  EXPECT_TRUE(MakeHand({kA, kA}).IsPair());
  EXPECT_FALSE(MakeHand({9, kT}).IsPair());
  EXPECT_FALSE(MakeHand({8, 8, 8}).IsPair());
  // Ace and king after a split make 21 but no natural.
  bj::Hand split = MakeHand({kA, kA});
  ASSERT_TRUE(split.Split());
  // Split leaves the new sub-hand current, so the king lands on the second ace.
  AddRanks(split, {13});
  EXPECT_EQ(split.BestTotal(), 21);
  EXPECT_FALSE(split.IsBlackjack());
  // The dealer's up-card is the hand's second card.
  EXPECT_TRUE(MakeHand({9, kA}).UpCardIsAce());
  EXPECT_FALSE(MakeHand({kA, 9}).UpCardIsAce());
}

TEST(HandTest, DoubleDownRules) {
  struct Case {
    std::vector<int> ranks;
    // Read by column, rule 0 accepts only the 11 of these hands, rule 1 adds the tens, rule 2 the
    // nines, rule 3 takes the hands without an ace and rule 4 takes them all. Rules 1 and 2 go by
    // the hard total, which is why ace-nine passes as a 10 and ace-eight as a 9.
    bool allowed[5];  // rules 0..4
  };
  const Case cases[] = {
      {{5, 6}, {true, true, true, true, true}},
      {{4, 6}, {false, true, true, true, true}},
      {{kA, 9}, {false, true, true, false, true}},   // soft 20, hard 10
      {{4, 5}, {false, false, true, true, true}},
      {{kA, 8}, {false, false, true, false, true}},  // soft 19, hard 9
      {{kA, 7}, {false, false, false, false, true}},
      {{kT, 8}, {false, false, false, true, true}},
  };
  for (const Case& c : cases) {
    bj::Hand hand(0);
    for (int rank : c.ranks) hand.AddCard(hand.ListCount(), bjtest::MakeCard(rank));
    for (int rule = 0; rule < 5; ++rule) {
      EXPECT_EQ(hand.CanDoubleDown(rule), c.allowed[rule]) << c.ranks[0] << "," << c.ranks[1] << " rule " << rule;
    }
    // A rule number past the last one refuses the double whatever the cards are.
    EXPECT_FALSE(hand.CanDoubleDown(5));
  }
}

TEST(HandTest, SplitsPlayNewestFirstAndFinishBackToTheFirst) {
  bj::Hand hand = MakeHand({8, 8});
  ASSERT_TRUE(hand.Split());
  EXPECT_EQ(hand.SubHandCount(), 2);
  EXPECT_EQ(hand.CurrentSubHand(), 1);
  EXPECT_EQ(hand.SubHandCardCount(0), 1);
  EXPECT_EQ(hand.SubHandCard(1, 0), 1) << "the second card starts the new hand";
  // Each split leaves one card per side, so the current sub-hand needs another eight before it is
  // a pair that can split again.
  AddRanks(hand, {8});
  ASSERT_TRUE(hand.Split());  // sub-hand 1 splits into 1 and 2
  EXPECT_EQ(hand.CurrentSubHand(), 2);
  AddRanks(hand, {8});
  ASSERT_TRUE(hand.Split());  // and 2 into 2 and 3
  EXPECT_EQ(hand.SubHandCount(), 4);
  AddRanks(hand, {8});
  EXPECT_FALSE(hand.Split()) << "four hands at most";
  // Finishing 3 with 2 done and 1 not: 1 becomes current.
  hand.SetCurrentSubHand(2);
  // Sub-hand 2 is finished out of turn, so that finishing 3 next has to skip it.
  hand.FinishCurrentHand();
  hand.SetCurrentSubHand(3);
  hand.FinishCurrentHand();
  EXPECT_EQ(hand.CurrentSubHand(), 1);
  EXPECT_FALSE(hand.IsTurnOver());
  // From here the turn runs down in plain order, 1 and then 0, and the hand is over only once
  // sub-hand 0 is finished.
  hand.FinishCurrentHand();
  EXPECT_EQ(hand.CurrentSubHand(), 0);
  hand.FinishCurrentHand();
  EXPECT_TRUE(hand.IsTurnOver());
}

TEST(HandTest, EachSubHandKeepsItsOwnTotalsThroughSplits) {
  // The pair's halves take their totals with them: an ace split leaves a soft
  // 11 on both sides, and cards dealt to one side never reach the other.
  bj::Hand aces = MakeHand({kA, kA});
  ASSERT_TRUE(aces.Split());
  EXPECT_EQ(aces.SoftTotal(), 11);
  EXPECT_EQ(aces.HardTotal(), 1);
  AddRanks(aces, {9});
  EXPECT_EQ(aces.BestTotal(), 20);
  // Going back to the first ace shows that the nine dealt to the other side did not change its
  // totals.
  aces.SetCurrentSubHand(0);
  EXPECT_EQ(aces.SoftTotal(), 11);
  EXPECT_EQ(aces.HardTotal(), 1);
  AddRanks(aces, {13});
  EXPECT_EQ(aces.BestTotal(), 21);
  EXPECT_FALSE(aces.IsBlackjack()) << "a 21 of a split hand is no natural";

  // Ten and queen differ in rank but share the value 10, so they split like a true pair.
  bj::Hand tens = MakeHand({kT, 12});
  ASSERT_TRUE(tens.Split());
  AddRanks(tens, {kT});
  ASSERT_TRUE(tens.Split());  // sub-hand 1 splits again: 1 keeps a ten, 2 the other
  EXPECT_EQ(tens.HardTotal(), 10);
  // Only sub-hand 2 gets these cards: 10 + 5 + 9 is 24, a bust, while sub-hand 1 must still read
  // 10 below.
  AddRanks(tens, {5, 9});
  EXPECT_TRUE(tens.IsBusted());
  tens.SetCurrentSubHand(1);
  EXPECT_EQ(tens.HardTotal(), 10);
  EXPECT_FALSE(tens.IsBusted());
  AddRanks(tens, {kA});
  EXPECT_EQ(tens.SoftTotal(), 21);
  EXPECT_EQ(tens.HardTotal(), 11);
  tens.SetCurrentSubHand(0);
  EXPECT_EQ(tens.BestTotal(), 10);
  EXPECT_FALSE(tens.IsSettled());
  // 10 + 6 + 7 is 23, which busts sub-hand 0. Sub-hand 1 is then taken from its soft 21 to 10 + 1
  // + 10 + 5, or 26 with the ace at 1, so no sub-hand is left in play.
  AddRanks(tens, {6, 7});
  tens.SetCurrentSubHand(1);
  AddRanks(tens, {kT, 5});
  EXPECT_TRUE(tens.IsSettled()) << "every sub-hand busted";
}

TEST(HandTest, SplitAcesFlagAndSettledHands) {
  bj::Hand aces = MakeHand({kA, kA});
  ASSERT_TRUE(aces.Split());
  EXPECT_TRUE(aces.HasSplitAces());
  bj::Hand eights = MakeHand({8, 8});
  ASSERT_TRUE(eights.Split());
  EXPECT_FALSE(eights.HasSplitAces());

  EXPECT_TRUE(bj::Hand(0).IsSettled()) << "an empty hand";
  EXPECT_TRUE(MakeHand({kA, kT}).IsSettled()) << "a natural";
  EXPECT_TRUE(MakeHand({kT, 6, 9}).IsSettled()) << "a bust";
  EXPECT_FALSE(MakeHand({kT, 6}).IsSettled());
  bj::Hand surrendered = MakeHand({kT, 6});
  surrendered.SetSurrendered();
  EXPECT_TRUE(surrendered.IsSettled());
  // A split hand is settled only when every sub-hand busted.
  bj::Hand split = MakeHand({8, 8});
  split.Split();
  // The second eight goes to 27 and busts, but the first eight is still live, so the dealer has to
  // play. It then busts at 23.
  AddRanks(split, {kT, 9});
  EXPECT_FALSE(split.IsSettled());
  split.SetCurrentSubHand(0);
  AddRanks(split, {kT, 5});
  EXPECT_TRUE(split.IsSettled());
}

TEST(HandTest, SettlementAgainstTheDealer) {
  // Result and marker are checked apart because they do not map one to one: a natural keeps the
  // blackjack marker even when it pushes, and a busted hand loses with no marker at all.
  struct Case {
    const char* name;
    std::vector<int> player;
    std::vector<int> dealer;
    bool surrendered;
    int result;
    int marker;
  };
  const Case cases[] = {
      {"twenty_beats_dealer_bust", {kT, kT}, {kT, 6, 9}, false, bj::kResultWin, bj::kMarkerWin},
      {"naturals_push", {kA, kT}, {kT, kA}, false, bj::kResultPush, bj::kMarkerBlackjack},
      {"natural_wins", {kA, kT}, {kT, 9}, false, bj::kResultWin, bj::kMarkerBlackjack},
      {"eighteens_push", {kT, 8}, {9, 9}, false, bj::kResultPush, bj::kMarkerPush},
      {"lower_loses", {kT, 7}, {kT, 8}, false, bj::kResultLose, bj::kMarkerLose},
      {"higher_wins", {kT, 9}, {kT, 8}, false, bj::kResultWin, bj::kMarkerWin},
      {"bust_loses_without_marker", {kT, 6, 9}, {kT, 6, 8}, false, bj::kResultLose, bj::kMarkerNone},
      {"surrender_keeps_its_marker", {kT, 6}, {kT, 7}, true, bj::kResultLose, bj::kMarkerSurrender},
  };
  for (const Case& c : cases) {
    bj::Hand player(0);
    for (int rank : c.player) player.AddCard(player.ListCount(), bjtest::MakeCard(rank));
    bj::Hand dealer(bj::kDealerSeat);
    for (int rank : c.dealer) dealer.AddCard(dealer.ListCount(), bjtest::MakeCard(rank));
    if (c.surrendered) {
      // Sixteen against seventeen would otherwise get the plain lose marker, so this row shows
      // that settling leaves a surrender marker in place.
      player.SetOutcomeMarker(bj::kMarkerSurrender);
      player.SetSurrendered();
    }
    // Settling returns the result and also writes the marker into the player's hand, so the marker
    // can only be read afterwards.
    EXPECT_EQ(player.SettleAgainstDealer(dealer), c.result) << c.name;
    EXPECT_EQ(player.GetMarker(), c.marker) << c.name;
  }
}

/// The current sub-hand's bytes as the advisor reads them in place: the cards
/// in order, then no card up to the end.
std::vector<uint8_t> AdvisorBytes(const bj::Hand& hand) {
  // The whole fixed length is copied, not just the bytes in use, so a stale byte behind the last
  // card fails the comparison.
  const uint8_t* bytes = hand.CardBytes();
  return std::vector<uint8_t>(bytes, bytes + bj::Hand::kMaxSubHandCards);
}

std::vector<uint8_t> Bytes(std::initializer_list<uint8_t> cards) {
  std::vector<uint8_t> bytes(cards);
  // Padding the expected cards with the no-card byte gives them the same length as AdvisorBytes
  // returns.
  bytes.resize(bj::Hand::kMaxSubHandCards, bj::kNoCardByte);
  return bytes;
}

TEST(HandTest, CardBytesOfTheCurrentSubHand) {
  bj::Hand hand(0);
  hand.AddCard(0, bjtest::MakeCard(kA, 2));
  hand.AddCard(1, bjtest::MakeCard(13, 3));
  uint8_t bytes[4] = {};
  ASSERT_EQ(hand.GetCardBytes(bytes), 2);
  // The high four bits hold the suit and the low four the rank less one, with the ace as 0: an ace
  // of suit 2 is 0x20, and a king (13) of suit 3 is 0x3C.
  EXPECT_EQ(bytes[0], 0x20);
  EXPECT_EQ(bytes[1], 0x3C);
  EXPECT_EQ(AdvisorBytes(hand), Bytes({0x20, 0x3C}));
}

TEST(HandTest, CardBytesFollowSplitsAndLeaveNothingBehindAReset) {
  bj::Hand hand(0);
  // Eights of two suits split twice: each sub-hand reads its own cards only.
  hand.AddCard(0, bjtest::MakeCard(8, 0));
  hand.AddCard(1, bjtest::MakeCard(8, 1));
  ASSERT_TRUE(hand.Split());
  EXPECT_EQ(AdvisorBytes(hand), Bytes({0x17})) << "the new sub-hand holds the second eight";
  hand.AddCard(2, bjtest::MakeCard(8, 2));
  // Sub-hand 1 holds 0x17 and 0x27 at this point. It keeps the first, and the second opens
  // sub-hand 2.
  ASSERT_TRUE(hand.Split());
  hand.AddCard(3, bjtest::MakeCard(5, 3));
  EXPECT_EQ(AdvisorBytes(hand), Bytes({0x27, 0x34})) << "the third sub-hand: the third eight and its card";
  hand.SetCurrentSubHand(1);
  EXPECT_EQ(AdvisorBytes(hand), Bytes({0x17})) << "the eight it gave away is gone";
  hand.AddCard(4, bjtest::MakeCard(kT, 0));
  EXPECT_EQ(AdvisorBytes(hand), Bytes({0x17, 0x09}));
  hand.SetCurrentSubHand(0);
  EXPECT_EQ(AdvisorBytes(hand), Bytes({0x07}));
  // A new deal after the split hands: a fresh pair split again starts its
  // sub-hands empty, with no byte of the last deal's sub-hands left in them.
  hand.Reset();
  EXPECT_EQ(AdvisorBytes(hand), Bytes({}));
  hand.AddCard(0, bjtest::MakeCard(3, 1));
  hand.AddCard(1, bjtest::MakeCard(3, 2));
  ASSERT_TRUE(hand.Split());
  EXPECT_EQ(AdvisorBytes(hand), Bytes({0x22}));
  hand.SetCurrentSubHand(0);
  EXPECT_EQ(AdvisorBytes(hand), Bytes({0x12}));
  ASSERT_FALSE(hand.Split()) << "one card: nothing to split";
  hand.AddCard(2, bjtest::MakeCard(3, 3));
  // The split starts from sub-hand 0 while sub-hand 1 already exists, so the new one gets index 2.
  // In the last deal that place held two cards, and its second byte would show here if Reset or
  // Split had left it.
  ASSERT_TRUE(hand.Split());
  EXPECT_EQ(AdvisorBytes(hand), Bytes({0x32})) << "the third sub-hand of this deal, not the last deal's";
}

}  // namespace
