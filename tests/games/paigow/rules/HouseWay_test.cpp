// The split operations and the house way: the rules' edge cases, the second
// straight and its tie, the hand types, and the two paths mended so that the
// five-card hand keeps its straight.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>

#include "games/paigow/rules/PaigowAI.h"
#include "games/paigow/rules/PaigowSettlement.h"
#include "games/paigow/rules/PaigowTables.h"
#include "games/paigow/rules/PaigowTips.h"
#include "platform/system/Random.h"
#include "tests/games/paigow/rules/PaigowTest_support.h"

namespace paigow {
namespace {

using test::Cards;
using test::Seven;

/// The house way's two-card hand as text ("Ka 9b"), and its hand type.
struct Setting {
  std::string two;
  int32_t type;
};

// Puts the written cards into hand order before SetHand sees them, then names its two cards in the
// order it gave them. The text therefore pins that order too: a split pair of deuces is expected
// as "2b 2a", not "2a 2b".
Setting Set(PaigowAI& ai, const std::array<CardByte, kHoldingSize>& seven) {
  CardByte hand[kHoldingSize];
  ToHandOrder(seven.data(), hand);
  CardByte a = kNoCard, b = kNoCard;
  const int32_t type = ai.SetHand(hand, &a, &b);
  return {test::Name(a) + " " + test::Name(b), type};
}

// Several cases come as near twins that differ in one card, so that the rule's boundary lies
// between them. Kings and deuces with ace-queen stay together as type 3; with a jack in place of
// the queen they split as type 2.
TEST(HouseWay, SetsTheRulesEdgeCases) {
  struct Case {
    const char* name;
    const char* seven;
    const char* two;
    int32_t type;
  } cases[] = {
      {"high card: the second and third highest", "Aa Kb 9c 7d 5a 3b 2c", "Kb 9c", 0},
      {"one pair: the two highest singletons", "9a 9b Kc Qd 6a 4b 2c", "Kc Qd", 1},
      {"kings and deuces with ace-queen stay together", "Ka Kb 2a 2b Ac Qd 5a", "Ac Qd", 3},
      {"kings and deuces with ace-jack split", "Ka Kb 2a 2b Ac Jd 5a", "2b 2a", 2},
      {"kings and threes always split", "Ka Kb 3a 3b Ac Qd 5a", "3b 3a", 2},
      {"three pairs: the highest pair goes up", "Ka Kb 9c 9d 4b 4c 2a", "Ka Kb", 4},
      {"three aces: an ace and the king go up", "Aa Ab Ac Kd Qa 7b 4c", "Aa Kd", 5},
      {"three kings, ten and nine: a king and the ten", "Ka Kb Kc Td 9a 4b 2c", "Ka Td", 6},
      {"three kings, jack and ten: they stay together", "Ka Kb Kc Jd Ta 4b 2c", "Jd Ta", 7},
      {"three queens stay together", "Qa Qb Qc Jd 8a 4b 2c", "Jd 8a", 8},
      {"ten to ace and a pair of queens: ace-king up", "Aa Kb Qc Qd Ja Tb 4c", "Aa Kb", 13},
      {"a pair above the straight goes up", "Ka Kb 9c 8d 7a 6b 5c", "Ka Kb", 11},
      {"the second joker straight wins", "Jk 4a 5b 7c 8d Ta Jb", "Jb Ta", 9},
      {"kings full of deuces with ace-queen stay", "Ka Kb Kc 2d 2a Ab Qc", "Ab Qc", 61},
      {"kings full of threes with ace-queen stay", "Ka Kb Kc 3d 3a Ab Qc", "Ab Qc", 61},
      {"kings full of threes with ace-jack split", "Ka Kb Kc 3d 3a Ab Jc", "3d 3a", 60},
      {"kings full of deuces with ace-ten split", "Ka Kb Kc 2d 2a Ab Tc", "2d 2a", 60},
      {"four sevens with a queen and a five stay", "7a 7b 7c 7d Qa 5b 2c", "Qa 5b", 65},
      {"four eights with a queen and a ten split", "8a 8b 8c 8d Qa Tb 2c", "8d 8c", 66},
      {"five aces: a pair of aces", "Jk Aa Ab Ac Ad 9b 5c", "Jk Aa", 71},
      {"two threes of a kind: the higher pair up", "Ka Kb Kc 9d 9b 9c 2a", "Ka Kb", 64},
      {"aces full with threes and deuces: two aces up", "Aa Ab Ac 3d 3a 2b 2c", "Aa Ab", 63},
  };
  // One PaigowAI serves all the cases, so a result may not depend on what an earlier holding left
  // in it.
  PaigowAI ai;
  for (const auto& c : cases) {
    const Setting s = Set(ai, Seven(c.seven));
    EXPECT_EQ(s.two, c.two) << c.name;
    EXPECT_EQ(s.type, c.type) << c.name;
  }
}

// Three aces, the joker, 2, 3 and 4 can be set as a wheel with the joker as the five, which frees
// two natural aces for the two-card hand. The seven cards are the same in each order; only their
// places differ.
TEST(HouseWay, ThreeAcesAndTheJokerKeepTheWheelWhereverTheJokerStands) {
  // The joker in each place of the dealt order of the aces.
  const char* orders[] = {"Jk Aa Ab Ac 2b 3c 4d", "Aa Jk Ab Ac 2b 3c 4d", "Aa Ab Jk Ac 2b 3c 4d",
                          "Aa Ab Ac Jk 2b 3c 4d", "2b Ac 3c Jk Aa 4d Ab"};
  PaigowAI ai;
  for (const char* order : orders) {
    // SetHand and FiveCardValue must be given the same seven cards, so the hand is built once, and
    // handCards has to outlive the pointer taken from it.
    const auto handCards = test::Hand(order);
    const CardByte* hand = handCards.data();
    CardByte a = kNoCard, b = kNoCard;
    EXPECT_EQ(ai.SetHand(hand, &a, &b), 72) << order;
    // Tested apart from the rank, since an ace with the joker would also be a pair of aces but
    // would take the five out of the wheel.
    EXPECT_NE(a, kJoker) << order;
    EXPECT_NE(b, kJoker) << order;
    EXPECT_EQ(CardRank(a), 14) << order;
    EXPECT_EQ(CardRank(b), 14) << order;
    PaigowHandValue five;
    ai.FiveCardValue(hand, a, b, &five);
    EXPECT_EQ(five.category, kStraight) << order;
    // The wheel is valued by its five, although it holds an ace.
    EXPECT_EQ(five.rank1, 5) << order;
  }
}

// The operations answer with places in the analysed hand, not with cards. With the joker as the
// four, 9 8 7 6 5 4 3 is a run of seven: the top five stay, and the joker and the three go out.
// With K 9 7 5 3 2 of one suit and a queen off it, the king and queen go out and 9 7 5 3 2 is
// still a flush.
TEST(SplitOperations, StraightsAndFlushes) {
  struct Case {
    const char* name;
    const char* seven;
    const char* split;  // the two cards, in the order the operation gives them
    enum Op { kStraightSplit, kFlushSplit, kSpares } op;
  } cases[] = {
      {"the spare of two natural aces and a low card", "Aa Ab Kc Qd Ja Tb 3c", "Aa 3c", Case::kSpares},
      {"joker as the four in three to nine: the joker and the three", "Jk 9a 8b 7c 6d 5a 3b", "Jk 3b", Case::kStraightSplit},
      {"joker as the deuce in ace to seven: the ace and the joker", "Aa Jk 7b 6c 5d 4a 3b", "Aa Jk", Case::kStraightSplit},
      {"seven flush cards with the joker: the two highest, the joker first", "Jk Ka 9a 7a 5a 3a 2a", "Jk Ka", Case::kFlushSplit},
      {"six flush cards, a lower off-suit card: the flush card leads", "Ka 9a 7a 5a 3a 2a Qb", "Ka Qb", Case::kFlushSplit},
      {"six flush cards, a higher off-suit card: it leads", "Ab 9a 7a 5a 3a 2a Qa", "Ab Qa", Case::kFlushSplit},
      {"five flush cards: the two off the suit", "Ka 9a 7a 5a 3a Qb 2c", "Qb 2c", Case::kFlushSplit},
  };
  PaigowAI ai;
  for (const auto& c : cases) {
    const auto handCards = test::Hand(c.seven);
    const CardByte* hand = handCards.data();
    // Has to come first: the operations take no hand and work from what Analyse stored.
    ai.Analyse(hand);
    // Starting at -1 lets the two assertions below catch an operation that gives no cards, before
    // CardAt is asked for a place that does not exist.
    int32_t p1 = -1, p2 = -1;
    if (c.op == Case::kStraightSplit) ai.StraightSplit(&p1, &p2);
    else if (c.op == Case::kFlushSplit) ai.FlushSplit(&p1, &p2);
    else ai.StraightSpareCards(&p1, &p2);
    ASSERT_GE(p1, 0) << c.name;
    ASSERT_GE(p2, 0) << c.name;
    EXPECT_EQ(test::Name(ai.CardAt(p1)) + " " + test::Name(ai.CardAt(p2)), c.split) << c.name;
  }
}

// A pair keeps the straight or flush only if five cards still make it once both cards of the pair
// are gone. Nines with 8 7 6 5 fail, because the straight needs one of the nines. Kings beside 9a
// 7a 5a 3a pass although one king is suited, because the joker is the fifth flush card. Kings with
// 9c 7c 5c 3c and no joker fail, since only four clean suit cards would be left.
TEST(SplitOperations, PairsThatKeepAStraightOrAFlush) {
  struct Case {
    const char* name;
    const char* seven;
    bool flush;  // PairKeepsFlush, else PairKeepsStraight
    bool keeps;
  } cases[] = {
      {"a pair above a straight", "Ka Kb 9c 8d 7a 6b 5c", false, true},
      {"a pair below a straight", "2a 2b 9c 8d 7a 6b 5c", false, true},
      {"a pair inside a straight", "9a 9b 8c 7d 6a 5b 2c", false, false},
      {"a pair of kings, one suited, beside a flush and the joker", "Jk Ka Kb 9a 7a 5a 3a", true, true},
      {"a pair off the suit of a flush", "Ka Kb 9c 7c 5c 3c 2c", true, true},
      {"a pair one of whose cards makes the flush", "Ka Kc 9c 7c 5c 3c 2d", true, false},
  };
  PaigowAI ai;
  for (const auto& c : cases) {
    const auto handCards = test::Hand(c.seven);
    const CardByte* hand = handCards.data();
    ai.Analyse(hand);
    // q1 and q2 start at 0, so the -1 expected on a refusal has to be written by the operation
    // itself.
    int32_t p1 = -1, p2 = -1, r = 0, q1 = 0, q2 = 0;
    ai.HighestPair(&p1, &p2, &r);
    const bool keeps = c.flush ? ai.PairKeepsFlush(r, p1, p2, &q1, &q2) : ai.PairKeepsStraight(r, p1, p2, &q1, &q2);
    EXPECT_EQ(keeps, c.keeps) << c.name;
    EXPECT_EQ(q1, keeps ? p1 : -1) << c.name;
    EXPECT_EQ(q2, keeps ? p2 : -1) << c.name;
  }
}

TEST(SplitOperations, PairsAndSingletons) {
  PaigowAI ai;
  ai.Analyse(Seven("Aa Jk Kb Kc 9d 5a 5b").data());
  // The joker leads its pair: the ace is the first card given.
  int32_t p1 = -1, p2 = -1, r = 0;
  ai.HighestPair(&p1, &p2, &r);
  EXPECT_EQ(r, 14);
  EXPECT_TRUE(ai.IsJokerAt(p2));
  EXPECT_EQ(ai.PairPosition(PaigowAI::Which::kLowest, &p1, &p2), 5);
  // The fives were written at places 5 and 6, counted from 0, and the pair is given with the later
  // place first.
  EXPECT_EQ(p1, 6);
  EXPECT_EQ(p2, 5);
  int32_t rank = 0, pos = -1;
  // The ace pairs with the joker, and the kings and fives are pairs too, so the nine is the one
  // singleton and asking for a second has to fail.
  EXPECT_TRUE(ai.NthSingleton(1, &rank, &pos));
  EXPECT_EQ(rank, 9);
  EXPECT_FALSE(ai.NthSingleton(2, &rank, &pos));
  EXPECT_EQ(rank, 9);  // left alone when there is none
  // The joker without an ace is a singleton of rank 14.
  ai.Analyse(Seven("Jk Kb Kc 9d 5a 4b 2c").data());
  EXPECT_TRUE(ai.NthSingleton(1, &rank, &pos));
  EXPECT_EQ(rank, 14);
  EXPECT_EQ(pos, 0);
}

// Draws holdings until 20 ties are found or two million have been tried. For each it works out
// both straight splits, keeps those where the splits differ yet compare as equal, and then asks
// HouseWay which one it plays.
TEST(HouseWay, ASplitTiedWithTheFirstIsKept) {
  // Among holdings with a second joker straight, find one whose two splits
  // are equally good: the house way then plays the second.
  PaigowAI ai;
  Random random;
  random.Seed(4242);
  CardByte deck[kDeckSize];
  for (int32_t i = 0; i < kDeckSize; ++i) deck[i] = DeckCard(i);
  int32_t ties = 0;
  for (int32_t n = 0; n < 2000000 && ties < 20; ++n) {
    // Brings the joker to the front, and the shuffle below starts at 1, so each holding contains
    // it. The deck is only ever changed by swaps, so find cannot miss.
    std::swap(deck[0], *std::find(deck, deck + kDeckSize, kJoker));
    // A partial shuffle: slot i takes a card from i to the end of the deck, so no card is drawn
    // twice and the deck need not be put back in order between rounds.
    for (int32_t i = 1; i < kHoldingSize; ++i) std::swap(deck[i], deck[i + random.Range(kDeckSize - i)]);
    CardByte hand[kHoldingSize];
    ToHandOrder(deck, hand);
    ai.Analyse(hand);
    // A holding of another category may be set by another rule even when it has a second run, so
    // its split would say nothing about this tie.
    if (ai.alternativeRun.length < 5 || ai.GetCategory() != kCatStraight) continue;
    // A straight's rule is the straight split: once by the holding's own
    // straight, once by the second.
    CardByte first1, first2, second1, second2;
    int32_t p1 = -1, p2 = -1;
    ai.StraightSplit(&p1, &p2);
    ai.EmitPair(p1, p2, &first1, &first2);
    // Overwrites part of the analysis so that StraightSplit works on the second run. The first
    // split has to be taken before this, since the holding's own run is lost until the next
    // Analyse.
    ai.straightRun = ai.alternativeRun;
    ai.StraightSplit(&p1, &p2);
    ai.EmitPair(p1, p2, &second1, &second2);
    // Identical splits would tie as well, but could not show which of the two was played.
    if (first1 == second1 && first2 == second2) continue;
    // IsBetterSplit gives 1 for an equal split too, so 1 in both directions means a tie.
    const bool firstAtLeast = ai.IsBetterSplit(first1, first2, second1, second2) == 1;
    const bool secondAtLeast = ai.IsBetterSplit(second1, second2, first1, first2) == 1;
    if (!firstAtLeast || !secondAtLeast) continue;
    ++ties;
    CardByte out1 = kNoCard, out2 = kNoCard;
    ai.HouseWay(hand, &out1, &out2);
    EXPECT_EQ(out1, second1) << test::Names(hand, kHoldingSize);
    EXPECT_EQ(out2, second2) << test::Names(hand, kHoldingSize);
  }
  // If no tie turned up, the loop would have checked nothing and still passed.
  EXPECT_GT(ties, 0);
}

// In the first two cases, sending the joker up with an ace leaves A K J T 9, which lacks a queen.
// In the last two it leaves 7 5 4 3 2, which lacks a six. Kept in the five, the joker fills that
// gap.
TEST(HouseWay, MendedSplitsKeepTheStraight) {
  // Two paths that would take the joker out of the straight it completes
  // and leave a pair of aces over a bare ace-high or seven-high hand.
  struct Case {
    const char* name;
    const char* seven;
  } cases[] = {
      {"nine to ace with the joker as the queen and three aces", "Ac Ab Jk Ka Ja Ta 9b"},
      {"the same, the joker dealt first", "Jk Ac Ab Ka Ja Ta 9b"},
      {"ace to seven with the joker as the six, a flush beside", "Aa Jk 7b 5a 4a 3a 2a"},
      {"ace to seven with the joker as the six, a joker flush", "Aa Jk 7a 5b 4b 3a 2a"},
  };
  PaigowAI ai;
  for (const auto& c : cases) {
    const auto handCards = test::Hand(c.seven);
    const CardByte* hand = handCards.data();
    CardByte a = kNoCard, b = kNoCard;
    ai.SetHand(hand, &a, &b);
    EXPECT_EQ(ai.IsLegalSplit(hand, a, b), 1) << c.name << ": " << test::Name(a) << " " << test::Name(b);
    PaigowHandValue five;
    ai.FiveCardValue(hand, a, b, &five);
    // At least a straight rather than exactly one, since the last two holdings also have a flush
    // within reach.
    EXPECT_GE(five.category, kStraight) << c.name;
  }
}

TEST(HandType, AgreesWithTheHouseWayAndItsCategory) {
  PaigowAI ai;
  test::HoldingDealer dealer(99);
  std::set<int32_t> seen;
  for (int32_t n = 0; n < 200000; ++n) {
    CardByte hand[kHoldingSize];
    dealer.Deal(hand);
    const int32_t type = ai.HandType(hand);
    ASSERT_GE(type, 0);
    ASSERT_LT(type, kHandTypeCount);
    // GetCategory reads the last analysis, so the holding is analysed again here instead of
    // relying on the state HandType leaves.
    ai.Analyse(hand);
    ASSERT_EQ(HandTypeCategory(type), ai.GetCategory()) << test::Names(hand, kHoldingSize);
    CardByte a, b;
    ASSERT_EQ(ai.SetHand(hand, &a, &b), type);
    seen.insert(type);
  }
  // More than 50 of the 73 types have to turn up, or the agreement would rest on the few common
  // ones.
  EXPECT_GT(seen.size(), 50u);
}

TEST(HandType, TipTexts) {
  PaigowAI ai;
  CardByte hand[kHoldingSize];
  const auto seven = Seven("9a 9b Kc Qd 6a 4b 2c");
  ToHandOrder(seven.data(), hand);
  const int32_t type = ai.HandType(hand);
  ASSERT_EQ(type, 1);
  EXPECT_STREQ(kHandTypeTexts[type].name, "Pair");
  EXPECT_STREQ(kHandTypeTexts[type].advice, "Five-card the pair and two-card the highest singletons.");
  EXPECT_STREQ(kHandTypeTexts[type].reason, "This sets up the strongest two hands.");
  size_t longest[3] = {0, 0, 0};
  for (const HandTypeText& t : kHandTypeTexts) {
    longest[0] = std::max(longest[0], std::strlen(t.name));
    longest[1] = std::max(longest[1], std::strlen(t.advice));
    longest[2] = std::max(longest[2], std::strlen(t.reason));
  }
  // The tutorial's buffers: 128, 256 and 512 bytes.
  EXPECT_EQ(longest[0], 78u);
  // Exact lengths, not limits: an edit that changes the longest text fails here, and its new
  // length, with one byte more for the terminating null, can then be held against the buffer.
  EXPECT_EQ(longest[1], 82u);
  EXPECT_EQ(longest[2], 378u);
  // The tip as the tutorial shows it; its longest text fits the tip's 1,024 bytes.
  EXPECT_EQ(StrategyTipText(1),
            "Your 7-card hand value: Pair\n\nRecommendation: Five-card the pair and two-card the highest "
            "singletons.\nReason: This sets up the strongest two hands.");
  size_t longestTip = 0;
  for (int32_t t = 0; t < kHandTypeCount; ++t) longestTip = std::max(longestTip, StrategyTipText(t).size());
  EXPECT_EQ(longestTip, 521u);
  // Type 73 is one past the last, so it has no text and an empty string comes back.
  EXPECT_EQ(StrategyTipText(73), "");
  EXPECT_EQ(FindHandTypeText(-1), nullptr);
  const struct {
    int32_t type, category;
  } bounds[] = {{0, 0}, {3, 2}, {4, 3}, {8, 4}, {31, 11}, {72, 27}, {73, -1}, {-1, -1}};
  // The pairs sit at the edges: type 3 is still category 2 and type 4 already category 3, while -1
  // and 73 lie outside 0..72 and give -1.
  for (auto b : bounds) EXPECT_EQ(HandTypeCategory(b.type), b.category) << b.type;
}

}  // namespace
}  // namespace paigow
