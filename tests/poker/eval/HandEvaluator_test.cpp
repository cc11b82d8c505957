/*
 * Checks hand evaluation on small worked examples, most of them rows of one table. RunCase parses
 * a row's card text and calls the CardSet method its Op selects, and plain evaluation rows are
 * also run through detail::EvaluateBySteps against the same expected value. The remaining tests
 * cover building tables ahead of use, the overloads that take integer flags, and which cards, in
 * which order, the best-five and Omaha searches return.
 */
#include <gtest/gtest.h>

#include "poker/eval/CardSet.h"
#include "poker/eval/HandEvaluator.h"
#include "poker/eval/HandTables.h"
#include "tests/poker/eval/EvalTest_support.h"

namespace poker {
namespace {

using test::Cards;
using test::Value;

constexpr HandRules kHigh = kHighRules;
// Going by the cases below, the seven flags are: high hand, ace may be high, ace may be low,
// straights and flushes count, four flush, tiger, dog. With the third flag off, 5 4 3 2 A is no
// longer a straight and comes out as 14 5 4 3 2.
constexpr HandRules kHighAceOnlyHigh{1, 1, 0, 1, 0, 0, 0};
constexpr HandRules kHighAceOnlyLow{1, 0, 1, 1, 0, 0, 0};
constexpr HandRules kAceToFive = kAceToFiveLowRules;
constexpr HandRules kLowEither = kLowAceEitherRules;
constexpr HandRules kLowStraights = kLowStraightsFlushesCountRules;
constexpr HandRules kTigers{1, 1, 1, 1, 0, 1, 0};
constexpr HandRules kDogs{1, 1, 1, 1, 0, 0, 1};
// The big dog is A K Q J 9 with the ace as 14. Here the ace can only be 1, so the same cards are a
// mere high card, 13 12 11 9 1.
constexpr HandRules kDogsAceLow{1, 0, 1, 1, 0, 0, 1};
constexpr HandRules kFourFlushes{1, 1, 1, 1, 1, 0, 0};

// Selects the CardSet method that RunCase calls. The last four take no rules, so the rules in
// their rows have no effect.
enum class Op { Evaluate, Omaha, HighSpade, SpadeQueen, SuitHighAceHigh, SuitHighAceLow };

// One row of the table, filled by position. The rules have to be given even where the operation
// ignores them, because the expected value comes after them.
struct Case {
  const char* name;
  Op op;
  const char* cards;
  HandRules rules;
  HandValue expected;
  // Last and with a default, so rows without a board can leave it out.
  const char* board = "";  // Omaha
};

// In the expected values an ace is 14 when high and 1 when low, and places left out are 0. Some
// rows turn on a detail. "wild never pairs" has a pair of fours already, so the wild card becomes
// the lowest new rank, the ace: 4, 3 2 1. "wild dodges the straight" cannot use a six, which would
// complete 6 5 4 3 2, and takes the seven. In "four flush beats a pair" the four hearts come first
// and the odd card last, even though its rank repeats: 13 9 7 3 9.
const Case kCases[] = {
    // Plain high hands.
    {"empty set", Op::Evaluate, "", kHigh, Value(kHighCard, 0)},
    {"empty set, low", Op::Evaluate, "", kAceToFive, Value(kHighCard, 0)},
    {"royal flush", Op::Evaluate, "As Ks Qs Js Ts", kHigh, Value(kStraightFlush, 14)},
    {"wheel", Op::Evaluate, "5c 4d 3h 2s Ac", kHigh, Value(kStraight, 5)},
    {"wheel, ace only high", Op::Evaluate, "5c 4d 3h 2s Ac", kHighAceOnlyHigh,
     Value(kHighCard, 14, 5, 4, 3, 2)},
    {"two full houses in seven", Op::Evaluate, "9c 9d 9h 5c 5d 5h Ks", kHigh,
     Value(kFullHouse, 9, 5)},
    {"three pairs in seven", Op::Evaluate, "Kc Kd 9h 9c 5d 5h 2s", kHigh, Value(kTwoPair, 13, 9, 5)},
    {"four kings and a pair", Op::Evaluate, "Kc Kd Kh Ks Qc Qd 2s", kHigh,
     Value(kFourOfAKind, 13, 12)},
    {"six hearts", Op::Evaluate, "2h 5h 7h 9h Jh Kh 3c", kHigh, Value(kFlush, 13, 11, 9, 7, 5)},
    {"straight and flush apart", Op::Evaluate, "9c Td Jh Qh Kh 2h 4h", kHigh,
     Value(kFlush, 13, 12, 11, 4, 2)},
    {"wheel, ace only low", Op::Evaluate, "5c 4d 3h 2s Ac", kHighAceOnlyLow, Value(kStraight, 5)},
    {"ace-low flush", Op::Evaluate, "As Ks Qs Js Ts", kHighAceOnlyLow,
     Value(kFlush, 13, 12, 11, 10, 1)},
    {"short hand", Op::Evaluate, "Kc 7d", kHigh, Value(kHighCard, 13, 7)},
    // Wild cards in high hands.
    {"wild makes trips", Op::Evaluate, "Kc Kd 7h 4s W", kHigh, Value(kThreeOfAKind, 13, 7, 4)},
    {"wild makes five aces", Op::Evaluate, "Ac Ad Ah As W", kHigh, Value(kFiveOfAKind, 14)},
    {"wild fills a straight flush", Op::Evaluate, "Qh Jh Th 9h W", kHigh,
     Value(kStraightFlush, 13)},
    {"two wild cards alone", Op::Evaluate, "W W", kHigh, Value(kPair, 14)},
    {"five wild cards", Op::Evaluate, "W W W W W", kHigh, Value(kFiveOfAKind, 14)},
    {"ace-like wild as the kicker", Op::Evaluate, "Kc Kd Kh Ks B", kHigh,
     Value(kFourOfAKind, 13, 14)},
    {"ace-like wild pairs an ace", Op::Evaluate, "Ac B 9d 7h 2s", kHigh, Value(kPair, 14, 9, 7, 2)},
    // Low hands.
    {"best ace-to-five low", Op::Evaluate, "5c 4d 3h 2s Ac", kAceToFive,
     Value(kHighCard, 5, 4, 3, 2, 1)},
    {"suited six low", Op::Evaluate, "6s 5s 4s 3s 2s", kAceToFive, Value(kHighCard, 6, 5, 4, 3, 2)},
    {"aces pair low", Op::Evaluate, "Ac Ad 4h 3s 2c", kAceToFive, Value(kPair, 1, 4, 3, 2)},
    {"wild is the missing ace", Op::Evaluate, "6c 4d 3h 2s W", kAceToFive,
     Value(kHighCard, 6, 4, 3, 2, 1)},
    {"wild never pairs", Op::Evaluate, "4c 4d 3h 2s W", kAceToFive, Value(kPair, 4, 3, 2, 1)},
    {"five wild cards, low", Op::Evaluate, "W W W W W", kAceToFive,
     Value(kHighCard, 5, 4, 3, 2, 1)},
    {"ace-like wild is an ace low", Op::Evaluate, "5c 4d 3h 2s B", kAceToFive,
     Value(kHighCard, 5, 4, 3, 2, 1)},
    {"lowest five of seven", Op::Evaluate, "Kc Qd 5h 4s 3c 2d Ah", kAceToFive,
     Value(kHighCard, 5, 4, 3, 2, 1)},
    {"ace either way takes the lower", Op::Evaluate, "Kc Qd Jh Ts Ac", kLowEither,
     Value(kHighCard, 13, 12, 11, 10, 1)},
    {"straight counts against", Op::Evaluate, "6c 5d 4h 3s 2c", kLowStraights, Value(kStraight, 6)},
    {"wild dodges the straight", Op::Evaluate, "5c 4d 3h 2s W", kLowStraights,
     Value(kHighCard, 7, 5, 4, 3, 2)},
    {"wild as ace when straights do not count", Op::Evaluate, "5c 4d 3h 2s W", kLowEither,
     Value(kHighCard, 5, 4, 3, 2, 1)},
    // The special hands.
    {"big tiger", Op::Evaluate, "Ks Qd Jh Tc 8s", kTigers, Value(kTiger, 13, 12, 11, 10, 8)},
    {"big tiger without the jack", Op::Evaluate, "Ks Qd Th 9c 8s", kTigers,
     Value(kTiger, 13, 12, 10, 9, 8)},
    {"little tiger", Op::Evaluate, "8s 7d 6h 5c 3s", kTigers, Value(kTiger, 8, 7, 6, 5, 3)},
    {"little tiger without the five", Op::Evaluate, "8s 7d 6h 4c 3s", kTigers,
     Value(kTiger, 8, 7, 6, 4, 3)},
    {"wild fills a tiger's middle", Op::Evaluate, "Ks Qd Jh 9c 8s W", kTigers,
     Value(kTiger, 13, 12, 11, 10, 8)},
    {"tiger flush", Op::Evaluate, "Kh Qh Jh Th 8h", kTigers, Value(kTigerFlush, 13, 12, 11, 10, 8)},
    {"no tiger without the rule", Op::Evaluate, "Kh Qh Jh Th 8h", kHigh,
     Value(kFlush, 13, 12, 11, 10, 8)},
    {"big dog", Op::Evaluate, "As Kd Qh Jc 9s", kDogs, Value(kDog, 14, 13, 12, 11, 9)},
    {"little dog", Op::Evaluate, "7s 6d 5h 4c 2s", kDogs, Value(kDog, 7, 6, 5, 4, 2)},
    {"big dog needs the ace high", Op::Evaluate, "As Kd Qh Jc 9s", kDogsAceLow,
     Value(kHighCard, 13, 12, 11, 9, 1)},
    {"dog flush", Op::Evaluate, "Ah Kh Qh Jh 9h", kDogs, Value(kDogFlush, 14, 13, 12, 11, 9)},
    {"four flush", Op::Evaluate, "Kh 9h 7h 3h 2c", kFourFlushes, Value(kFourFlush, 13, 9, 7, 3, 2)},
    {"four flush beats a pair", Op::Evaluate, "Kh 9h 7h 3h 9c", kFourFlushes,
     Value(kFourFlush, 13, 9, 7, 3, 9)},
    {"four flush of four cards", Op::Evaluate, "Kh 9h 7h 3h", kFourFlushes,
     Value(kFourFlush, 13, 9, 7, 3, 0)},
    // Omaha: exactly two hole cards and three board cards.
    {"Omaha never takes three hole cards", Op::Omaha, "As Ah Ad Kc", kHigh,
     Value(kPair, 14, 12, 11, 9), "2c 7d 9h Js Qd"},
    {"Omaha flush needs three suited board cards", Op::Omaha, "Ah Kh 2c 3d", kHigh,
     Value(kHighCard, 14, 13, 11, 9, 8), "9h 8h 7c 4s Jd"},
    {"Omaha with a three-card board", Op::Omaha, "As Ah Kc Kd", kHigh, Value(kPair, 14, 9, 7, 2),
     "2c 7d 9h"},
    {"Omaha low", Op::Omaha, "As 2d Kc Kd", kAceToFive, Value(kHighCard, 5, 4, 3, 2, 1),
     "3h 4s 5c Qd Jh"},
    // Split-pot values: smaller is better.
    {"ace of spades", Op::HighSpade, "As 2h", kHigh, Value(kHighCard, 1)},
    {"king of spades", Op::HighSpade, "Ks 2s Ah", kHigh, Value(kHighCard, 2)},
    {"deuce of spades", Op::HighSpade, "2s", kHigh, Value(kHighCard, 13)},
    {"no spade", Op::HighSpade, "Ah Kd", kHigh, Value(kFiveOfAKind, 14)},
    {"queen of spades", Op::SpadeQueen, "2c Qs", kHigh, Value(kHighCard, 1)},
    {"no queen of spades", Op::SpadeQueen, "Qh Ks", kHigh, Value(kFiveOfAKind, 14)},
    {"low heart with the ace", Op::SuitHighAceLow, "Ah 5h", kHigh, Value(kHighCard, 1)},
    {"high heart with the ace", Op::SuitHighAceHigh, "Ah 5h", kHigh, Value(kHighCard, 1)},
    {"low heart", Op::SuitHighAceLow, "Kh 5h 2c", kHigh, Value(kHighCard, 5)},
    {"high heart", Op::SuitHighAceHigh, "Kh 5h As", kHigh, Value(kHighCard, 2)},
    {"no heart", Op::SuitHighAceHigh, "Ks 5d", kHigh, Value(kFiveOfAKind, 14)},
};

HandValue RunCase(const Case& c) {
  const CardSet cards = Cards(c.cards);
  switch (c.op) {
    case Op::Evaluate: return cards.EvaluateHand(c.rules);
    case Op::Omaha: return cards.EvaluateOmahaHand(Cards(c.board), c.rules);
    // Smaller is better here: the ace of spades is 1, the king 2, down to 13 for the deuce.
    // Without a spade the result is five aces, which loses to all of these.
    case Op::HighSpade: return cards.HighSpadeValue();
    case Op::SpadeQueen: return cards.SpadeQueenValue();
    // With 1 the ace is high and the highest heart counts, numbered down from the ace: Kh 5h gives
    // 2 for the king.
    case Op::SuitHighAceHigh: return cards.SuitHighCardValue(kSuitHearts, 1);
    // With 0 the ace is low and the lowest heart counts by its own rank: Kh 5h gives 5, and Ah 5h
    // gives 1.
    case Op::SuitHighAceLow: return cards.SuitHighCardValue(kSuitHearts, 0);
  }
  // Every Op returns inside the switch, so this is reached only by a value outside the
  // enumeration.
  return HandValue();
}

TEST(HandEvaluatorTest, Examples) {
  for (const Case& c : kCases) {
    // An expectation rather than an assertion, so one failing row does not hide those after it;
    // the name and cards in the message tell which row it was.
    EXPECT_EQ(RunCase(c), c.expected) << c.name << ": " << c.cards << " " << c.board;
    // Both evaluations are held to the same expected value, so a failure in just one of them shows
    // which side has changed.
    if (c.op == Op::Evaluate) {
      const CardSet cards = Cards(c.cards);
      EXPECT_EQ(detail::EvaluateBySteps(cards.Cards(), cards.GetCount(), c.rules), c.expected)
          << c.name << " (by steps)";
    }
  }
}

TEST(HandEvaluatorTest, TablesCanBePreparedAhead) {
  const HandRules rules(1, 0, 1, 0, 0, 1, 0);  // used by no other test
  // Has to run before PrepareTables, and needs these rules' slot to be still empty: the table
  // pointers are global and outlive a single test.
  EXPECT_EQ(tables::g_builtTables[rules.Bits()].load(), nullptr);
  PrepareTables(rules);
  EXPECT_NE(tables::g_builtTables[rules.Bits()].load(), nullptr);
  // The call is accepted but builds nothing, so the slot for these rules stays null.
  PrepareTables(kTigers);  // a four flush, tiger or dog with flushes: no tables
  EXPECT_EQ(tables::g_builtTables[kTigers.Bits()].load(), nullptr);
}

TEST(HandEvaluatorTest, FlagsAreAnyNonZeroValue) {
  const CardSet wheel = Cards("5c 4d 3h 2s Ac");
  // The first four flags are all on. If only the lowest bit were read, the 2 would turn the low
  // ace off and the hand would be 14 5 4 3 2 instead of a five-high straight.
  EXPECT_EQ(wheel.EvaluateHand(7, -1, 2, 99, 0, 0, 0), Value(kStraight, 5));
  // Only the low ace is on, so the same cards are a low hand in which the straight does not count.
  EXPECT_EQ(wheel.EvaluateHand(0, 0, 1, 0, 0, 0, 0), Value(kHighCard, 5, 4, 3, 2, 1));
}

// CardSet equality compares card by card in order, so these checks also require the chosen cards
// to keep the order they had in the full hand.
TEST(HandEvaluatorTest, BestFiveCards) {
  // Five or fewer cards come back as they are, whatever the rules.
  EXPECT_EQ(Cards("Kc 2d 9h 9s 3c").BestFiveCards(kHigh), Cards("Kc 2d 9h 9s 3c"));
  EXPECT_EQ(Cards("Kc 2d").BestFiveCards(kAceToFive), Cards("Kc 2d"));
  // Of two equal straights the subset found first wins: the ten of clubs.
  EXPECT_EQ(Cards("9d Ah Kd Qc Js Tc Ts").BestFiveCards(kHigh), Cards("Ah Kd Qc Js Tc"));
  // Any two of the three fives make the same full house; 5c 5s is the first such pair in the
  // hand's order.
  EXPECT_EQ(Cards("9s 9h 9d 5c 5s 5h Kd").BestFiveCards(kHigh), Cards("9s 9h 9d 5c 5s"));
  // As a high hand the five-high straight beats ace-king high. The ace stays last, where it stood
  // in the hand.
  EXPECT_EQ(Cards("Kc Qd 5h 4s 3c 2d Ah").BestFiveCards(1, 1, 1, 1, 0, 0, 0),
            Cards("5h 4s 3c 2d Ah"));
  EXPECT_EQ(Cards("Kc Qd 5h 4s 3c 2d Ah").BestFiveCards(kAceToFive), Cards("5h 4s 3c 2d Ah"));
  // Wild cards stay in the best five.
  EXPECT_EQ(Cards("2c W 7d Ks Kh 3d 9c").BestFiveCards(kHigh), Cards("W 7d Ks Kh 9c"));
}

TEST(HandEvaluatorTest, BestOmahaCards) {
  const CardSet hole = Cards("As Ah Ad Kc");
  // Two of the three aces may be used, and As Ah is the first such pair. The hole cards come first
  // in the result, then the best three board cards in board order.
  EXPECT_EQ(hole.BestOmahaCards(Cards("2c 7d 9h Js Qd"), kHigh), Cards("As Ah 9h Js Qd"));
  EXPECT_EQ(hole.BestOmahaCards(Cards("2c 7d 9h"), kHigh), Cards("As Ah 2c 7d 9h"));
  // Two eights from each side make four of a kind with the nine, which beats the king-high flush
  // that Kd Qd would make.
  EXPECT_EQ(Cards("8s 8h Kd Qd").BestOmahaCards(Cards("8c 8d 2d 3d 9d"), kHigh),
            Cards("8s 8h 8c 8d 9d"));
  // The flush needs both hole diamonds and all three on the board, so no other choice reaches it.
  EXPECT_EQ(Cards("Kd Qd 2s 3s").BestOmahaCards(Cards("4d 5d 9d 8c 8h"), kHigh),
            Cards("Kd Qd 4d 5d 9d"));
  // Fewer than two hole cards: no candidate, an empty hand.
  EXPECT_EQ(Cards("As").BestOmahaCards(Cards("2c 7d 9h"), kHigh).GetCount(), 0);
  // With no candidate the value is that of the empty set in the table above.
  EXPECT_EQ(Cards("As").EvaluateOmahaHand(Cards("2c 7d 9h"), kHigh), Value(kHighCard, 0));
}

}  // namespace
}  // namespace poker
