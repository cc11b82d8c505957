// Five-card and two-card values, their compares and the legality of a split,
// checked against our own brute-force evaluator and the rules' edge cases.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "games/paigow/rules/PaigowAI.h"
#include "games/paigow/rules/PaigowSettlement.h"
#include "platform/system/Random.h"
#include "tests/games/paigow/rules/PaigowTest_support.h"

namespace paigow {
namespace {

using test::BruteFive;
using test::Cards;
using test::Seven;

using test::HighOf;
using test::ValueOfFive;

// Deals two five-card hands at a time from one deck and checks that the library and the brute
// force rank them the same way round. The wheel rule is tried switched off and on, and both
// evaluators must get the same setting or the straights would disagree.
TEST(FiveCardValue, OrdersRandomHandsAsBruteForceDoes) {
  PaigowAI ai;
  Random random;
  random.Seed(20261219);
  CardByte deck[kDeckSize];
  for (int32_t i = 0; i < kDeckSize; ++i) deck[i] = DeckCard(i);
  int32_t disagreements = 0;
  for (int32_t wheel = 0; wheel < 2; ++wheel) {
    ai.SetSecondHighestWheel(wheel);
    for (int32_t n = 0; n < 100000; ++n) {
      // Shuffles just the first ten places, each swapped with itself or a later place. The ten
      // cards therefore stay distinct, and x and y never share a card. The deck is not reset
      // between deals because it remains a permutation of the same 53 cards.
      for (int32_t i = 0; i < 10; ++i) std::swap(deck[i], deck[i + random.Range(kDeckSize - i)]);
      CardByte x[5], y[5];
      std::copy(deck, deck + 5, x);
      std::copy(deck + 5, deck + 10, y);
      const PaigowHandValue vx = ValueOfFive(ai, x), vy = ValueOfFive(ai, y);
      // A result of 1 means at least as good, not strictly better, so the brute-force side has to
      // use >= for ties to agree.
      const bool lib = ai.CompareFiveCard(vx, vy) == 1;
      const bool brute = BruteFive(x, wheel) >= BruteFive(y, wheel);
      // The counter moves on each disagreement but the message is printed for the first ten alone,
      // so a broken rule doesn't flood the log while the final check still fails.
      if (lib != brute && disagreements++ < 10) {
        ADD_FAILURE() << test::Names(x, 5) << " vs " << test::Names(y, 5) << " wheel " << wheel << ": library "
                      << lib << ", brute force " << brute;
      }
    }
  }
  EXPECT_EQ(disagreements, 0);
}

// Takes each unordered pair of cards once, 53 x 52 / 2 = 1378 hands, and compares category and
// kickers with the brute-force array, whose first element is 1 for a pair and whose next two are
// the ranks.
TEST(TwoCardValue, EveryTwoCardHandAndItsOrder) {
  std::vector<std::pair<CardByte, CardByte>> hands;
  for (int32_t a = 0; a < kDeckSize; ++a)
    for (int32_t b = a + 1; b < kDeckSize; ++b) hands.emplace_back(DeckCard(a), DeckCard(b));
  ASSERT_EQ(hands.size(), 1378u);
  int32_t pairs = 0;
  for (auto [a, b] : hands) {
    PaigowHandValue v;
    PaigowAI::TwoCardValue(a, b, &v);
    const auto brute = test::BruteTwo(a, b);
    pairs += v.category == kTwoCardPair;
    EXPECT_EQ(v.category == kTwoCardPair, brute[0] == 1) << test::Name(a) << test::Name(b);
    EXPECT_EQ(v.kickers[0], brute[1]);
    EXPECT_EQ(v.kickers[1], brute[2]);
    // The ranks and the last three kickers have no meaning for two cards and must read -1, so that
    // no leftover number can enter a compare.
    EXPECT_EQ(v.rank1, -1);
    EXPECT_EQ(v.rank2, -1);
    for (int32_t k = 2; k < 5; ++k) EXPECT_EQ(v.kickers[k], -1);
  }
  // 13 ranks of six pairs each, and the joker with each of the four aces.
  EXPECT_EQ(pairs, 82);
  // The compare against the brute order, on a stride through all pairs of hands.
  for (size_t i = 0; i < hands.size(); i += 7) {
    // Steps of 7 and 11 give 197 x 126 = 24822 compares instead of nearly 1.9 million. The indexes
    // meet at multiples of 77, so hands are also compared with themselves and ties are covered.
    for (size_t j = 0; j < hands.size(); j += 11) {
      PaigowHandValue x, y;
      PaigowAI::TwoCardValue(hands[i].first, hands[i].second, &x);
      PaigowAI::TwoCardValue(hands[j].first, hands[j].second, &y);
      const bool brute = test::BruteTwo(hands[i].first, hands[i].second) >= test::BruteTwo(hands[j].first, hands[j].second);
      ASSERT_EQ(PaigowAI::CompareTwoCard(x, y) == 1, brute) << i << " " << j;
    }
  }
}

// One hand with its expected result. A high of -1 means the high card is not checked, as for five
// aces.
struct FiveCase {
  const char* name;
  const char* five;
  int32_t category;
  int32_t high;
};

// The joker stands for an ace unless it completes a straight or a flush. With 6 5 4 3 it could be
// a 7 or a 2 and must become the 7, giving a straight with high 7. With 9 9 9 2 it cannot be a
// fourth nine, so the hand stays three of a kind.
TEST(FiveCardValue, JokerEdgeCases) {
  const FiveCase cases[] = {
      {"joker with K Q J T is a straight to the ace", "Jk Ka Qb Jc Td", kStraight, 14},
      {"joker with 6 5 4 3 is a straight to seven, not the wheel", "Jk 6a 5b 4c 3d", kStraight, 7},
      {"joker with 8 7 6 6 is no straight", "Jk 8a 7b 6c 6d", kOnePair, 6},
      {"joker with K 7 6 5 is no straight", "Jk Ka 7b 6c 5d", kHighCard, 14},
      {"joker with an ace and 4 3 2 is the wheel", "Jk Aa 4b 3c 2d", kStraight, 5},
      {"joker with an ace is a pair of aces", "Jk Aa 9b 6c 2d", kOnePair, 14},
      {"joker in a flush counts as an ace", "Jk Ka 9a 6a 2a", kFlush, 14},
      {"four aces and the joker are five aces", "Jk Aa Ab Ac Ad", kFiveAces, -1},
      {"joker completes a straight flush", "Jk 9a 8a 7a 5a", kStraightFlush, 9},
      {"joker with three of a kind is no four of a kind", "Jk 9a 9b 9c 2d", kThreeOfAKind, 9},
      {"joker with aces makes four aces", "Jk Aa Ab Ac 2d", kFourOfAKind, 14},
  };
  PaigowAI ai;
  for (const FiveCase& c : cases) {
    const std::vector<CardByte> five = Cards(c.five);
    const PaigowHandValue v = ValueOfFive(ai, five.data());
    EXPECT_EQ(v.category, c.category) << c.name;
    if (c.high >= 0) {
      EXPECT_EQ(HighOf(v), c.high) << c.name;
    }
  }
}

TEST(FiveCardValue, KickersFollowTheCallersOrder) {
  // The analysis sorts, but the kickers are read in the order passed in.
  PaigowAI ai;
  const auto cards = Seven("2a 9b Kc 5d 7a 3b 4c");
  PaigowHandValue v;
  // The two cards passed separately are the ones left out of the five. Without 3b and 4c the rest
  // reads 2, 9, K, 5, 7, and the kickers must come back as 2, 9, 13, 5, 7, unsorted.
  ai.FiveCardValue(cards.data(), Cards("3b")[0], Cards("4c")[0], &v);
  const int8_t expected[5] = {2, 9, 13, 5, 7};
  for (int32_t i = 0; i < 5; ++i) EXPECT_EQ(v.kickers[i], expected[i]) << i;
}

// The wheel setting acts in the compare. The four values are worked out once and then compared
// under both settings, and the wheel's place moves from below six-high to just under ten-to-ace.
TEST(CompareFiveCard, SecondHighestWheel) {
  PaigowAI ai;
  const auto straight = [&](const char* five) { return ValueOfFive(ai, Cards(five).data()); };
  const PaigowHandValue wheel = straight("Aa 5b 4c 3d 2a"), kingHigh = straight("Ka Qb Jc Td 9a"),
                        aceHigh = straight("Ab Ka Qc Jd Ta"), sixHigh = straight("6a 5c 4d 3a 2b");
  struct Case {
    const char* name;
    int32_t on;
    // These are references, so the hand values above must outlive the table of cases.
    const PaigowHandValue &a, &b;
    int32_t expected;
  } cases[] = {
      {"on: wheel beats king-high", 1, wheel, kingHigh, 1},
      {"on: king-high loses to the wheel", 1, kingHigh, wheel, 0},
      {"on: wheel loses to ten-to-ace", 1, wheel, aceHigh, 0},
      {"on: ten-to-ace beats the wheel", 1, aceHigh, wheel, 1},
      {"on: wheel beats six-high", 1, wheel, sixHigh, 1},
      {"off: wheel loses to six-high", 0, wheel, sixHigh, 0},
      {"off: six-high beats the wheel", 0, sixHigh, wheel, 1},
      {"equal straights: at least as good both ways", 0, kingHigh, kingHigh, 1},
  };
  for (const Case& c : cases) {
    ai.SetSecondHighestWheel(c.on);
    EXPECT_EQ(ai.CompareFiveCard(c.a, c.b), c.expected) << c.name;
  }
}

// The two-card hand may equal the five-card hand but not beat it. With Aa Kb taken from Aa Ab Kb
// 9a 8c 7d 2b, the five keep ace and nine, so ace-king is higher and the split is illegal. Taking
// Aa 9a leaves ace-king in the five and is legal.
TEST(IsLegalSplit, Cases) {
  struct Case {
    const char* name;
    const char* seven;
    const char* two;
    int32_t legal;
  } cases[] = {
      {"ace and joker over a five-card pair of kings", "Jk Aa Kb Kc 9d 5a 2b", "Jk Aa", 0},
      {"a pair of kings against a pair of kings", "Kb Kc Ka Kd 9d 5a 2b", "Kb Kc", 1},
      {"a pair against a lower five-card pair", "Qa Qb 9a 9c 7d 5a 2b", "Qa Qb", 0},
      {"a pair below a five-card pair", "Qa Qb 9a 9c 7d 5a 2b", "9a 9c", 1},
      {"a pair against five-card high card", "Aa Kb 9a 9c 7d 5a 2b", "9a 9c", 0},
      {"high card under high card", "Aa Kb 9a 8c 7d 5a 2b", "9a 8c", 1},
      {"high card over high card", "Aa Kb 9a 8c 7d 5a 2b", "Aa Kb", 0},
      {"equal top cards, higher second card", "Aa Ab Kb 9a 8c 7d 2b", "Aa Kb", 0},
      {"equal top cards, lower second card", "Aa Ab Kb 9a 8c 7d 2b", "Aa 9a", 1},
      {"two pair in the five is always legal", "Aa Ab Kb Kc 8c 8d 2b", "Aa Ab", 1},
      {"equal top two cards are legal", "Ka Kb Qa Qb 7c 5d 3a", "Ka Qa", 1},
  };
  PaigowAI ai;
  for (const Case& c : cases) {
    const auto handCards = test::Hand(c.seven);
    // Points into handCards, which therefore has to stay alive until the split has been judged.
    const CardByte* hand = handCards.data();
    const auto two = Cards(c.two);
    EXPECT_EQ(ai.IsLegalSplit(hand, two[0], two[1]), c.legal) << c.name;
  }
}

}  // namespace
}  // namespace paigow
