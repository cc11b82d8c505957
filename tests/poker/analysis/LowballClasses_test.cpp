// Lowball classes over every five-card hand against counts worked out here, the
// draws against the rule that they keep one card of each lowest rank, and the
// examples of each operation.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <random>

#include "poker/analysis/LowballClasses.h"
#include "poker/eval/HandEvaluator.h"
#include "tests/poker/analysis/AnalysisTest_support.h"

namespace poker {
namespace {

using test::Cards;

/// The pat class of a hand of five distinct low ranks from its top two, as the
/// class table lists them.
int NoPairClass(int top, int second) {
  if (top == 13) return second >= 10 ? 12 : second >= 7 ? 13 : 14;
  if (top == 12) return second >= 9 ? 15 : second >= 7 ? 16 : 17;
  if (top == 11) return second >= 9 ? 18 : second >= 7 ? 19 : 20;
  const int first[11] = {0, 0, 0, 0, 0, 41, 39, 36, 32, 27, 21};  // by top: the class of top-1
  return top == 5 ? 41 : first[top] + (top - 1 - second);
}

TEST(LowballClassesTest, PatClassesOfEveryHand) {
  std::map<int, long> byClass;
  for (int a = 0; a < 48; ++a)
    for (int b = a + 1; b < 49; ++b)
      for (int c = b + 1; c < 50; ++c)
        for (int d = c + 1; d < 51; ++d)
          for (int e = d + 1; e < 52; ++e)
            ++byClass[LowballPatClass(
                {test::Deck(a), test::Deck(b), test::Deck(c), test::Deck(d), test::Deck(e)})];
  // Without straights and flushes every five distinct ranks are a no-pair hand in
  // 4^5 suit patterns.
  std::map<int, long> expected;
  for (int top = 5; top <= 13; ++top)
    for (int second = 4; second < top; ++second)
      expected[NoPairClass(top, second)] += test::Binomial(second - 1, 3) * 1024;
  const long pairOfRank = 6 * 220 * 64;
  for (int rank = 1; rank <= 10; ++rank) expected[12 - rank] = pairOfRank;
  expected[1] = 3 * pairOfRank;
  expected[0] = 123552 + 54912 + 3744 + 624;  // two pair, trips, full house, four of a kind
  EXPECT_EQ(byClass, expected);
}

TEST(LowballClassesTest, ClassExamples) {
  const struct {
    const char* hand;
    int pat, one, two, three;
  } kCases[] = {
      {"5s 4h 3d 2c Ah", 41, 42, 50, 59}, {"6s 4h 3d 2c Ah", 40, 42, 50, 59},
      {"6s 5h 4d 3c 2h", 39, 43, 51, 60}, {"7s 5h 4d 3c 2h", 37, 43, 51, 60},
      {"Ks Th 4d 3c 2h", 12, 48, 51, 60}, {"Ks 9h 4d 3c 2h", 13, 47, 51, 60},
      {"Ks 6h 4d 3c 2h", 14, 44, 51, 60}, {"Qs 9h 4d 3c 2h", 15, 47, 51, 60},
      {"Qs 8h 4d 3c 2h", 16, 46, 51, 60}, {"Js 9h 4d 3c 2h", 18, 47, 51, 60},
      {"Js 8h 4d 3c 2h", 19, 46, 51, 60}, {"As Ah 4d 3c 2h", 11, 42, 50, 59},
      {"Ks Kh 4d 3c 2h", 1, 49, 51, 60},  {"Ks Kh 4d 4c 2h", 0, -1, 58, 61},
      {"Ks 7h 4d 3c Ah", 13, 45, 51, 60}, {"9s 9h Kd 3c Ah", 3, 49, 56, 60},
      {"7s 7h 4d 4c Kh", 0, -1, 58, 64},  {"9s 9h 4d 4c 2h", 0, -1, 56, 61},
      {"9s 9h 9d 4c 2h", 0, -1, 56, 61},  {"9s 9h 9d 4c 4h", 0, -1, -1, 66},
      {"9s 9h 9d 9c 4h", 0, -1, -1, 66}};
  for (const auto& c : kCases) {
    const CardSet hand = Cards(c.hand);
    EXPECT_EQ(LowballPatClass(hand), c.pat) << c.hand;
    EXPECT_EQ(LowballDrawOneClass(hand), c.one) << c.hand;
    EXPECT_EQ(LowballDrawTwoClass(hand), c.two) << c.hand;
    EXPECT_EQ(LowballDrawThreeClass(hand), c.three) << c.hand;
  }
}

TEST(LowballClassesTest, DiscardExamples) {
  using Flags = std::array<int32_t, 5>;
  const struct {
    const char* hand;
    int drawClass;
    Flags expected;
  } kCases[] = {
      {"Ks 7h 4d 3c Ah", 45, {1, 0, 0, 0, 0}}, {"Ks 7h 4d 3c Ah", 51, {1, 1, 0, 0, 0}},
      {"Ks 7h 4d 3c Ah", 60, {1, 1, 1, 0, 0}}, {"9s 9h Kd 3c Ah", 49, {1, 0, 0, 0, 0}},
      {"9s 9h Kd 3c Ah", 56, {1, 0, 1, 0, 0}}, {"9s 9h Kd 3c Ah", 60, {1, 1, 1, 0, 0}},
      {"7s 7h 4d 4c Kh", 58, {1, 0, 1, 0, 0}}, {"7s 7h 4d 4c Kh", 64, {1, 0, 1, 0, 1}},
      {"9s 9h 4d 4c 2h", 61, {1, 1, 1, 0, 0}}, {"9s 9h 9d 9c 4h", 66, {0, 1, 1, 1, 0}},
      {"9s 9h 9d 4c 4h", 66, {0, 1, 1, 1, 0}}, {"5s 4h 3d 2c Ah", 41, {0, 0, 0, 0, 0}},
      {"5s 4h 3d 2c Ah", -1, {0, 0, 0, 0, 0}}};
  for (const auto& c : kCases) {
    Flags flags = {7, 7, 7, 7, 7};
    ChooseLowballDiscards(Cards(c.hand), static_cast<int16_t>(c.drawClass), flags.data());
    EXPECT_EQ(flags, c.expected) << c.hand << " class " << c.drawClass;
  }
}

// Each draw keeps one card of each of its lowest distinct ranks, and its class
// names the highest of them.
TEST(LowballClassesTest, DrawsKeepTheLowestDistinctRanks) {
  std::mt19937 random(3);
  std::vector<CardCode> deck;
  for (int i = 0; i < 52; ++i) deck.push_back(test::Deck(i));
  struct Draw {
    int16_t (*classify)(const CardSet&);
    int keep, lowestTop, firstCode;
  };
  const Draw kDraws[] = {{LowballDrawOneClass, 4, 4, 42}, {LowballDrawTwoClass, 3, 3, 50},
                         {LowballDrawThreeClass, 2, 2, 59}};
  for (int trial = 0; trial < 30000; ++trial) {
    std::shuffle(deck.begin(), deck.end(), random);
    // Low ranks drawn often, to meet many pairs and trips among them.
    CardSet hand;
    for (int i = 0; hand.GetCount() < 5; ++i)
      if (deck[i].GetRank().LowValue().value <= 4 + trial % 9) hand.Add(deck[i]);
    int distinct[14] = {}, lows[5], n = 0;
    for (int i = 0; i < 5; ++i) ++distinct[hand.GetCard(i).GetRank().LowValue().value];
    for (int r = 1; r <= 13; ++r)
      if (distinct[r]) lows[n++] = r;
    for (const Draw& d : kDraws) {
      const int code = d.classify(hand);
      const int category = hand.EvaluateHand(kAceToFiveLowRules).GetCategory().value;
      const bool drawable = category == kHighCard.value || category == kPair.value ||
                            (d.keep <= 3 && (category == kTwoPair.value || category == kThreeOfAKind.value)) ||
                            d.keep == 2;
      if (!drawable || n < d.keep) {
        EXPECT_EQ(code, -1) << test::Text(hand);
        continue;
      }
      const int top = lows[d.keep - 1];
      const int lastCode = d.firstCode + 10 - d.lowestTop + 1;
      EXPECT_EQ(code, top <= 10 ? d.firstCode + top - d.lowestTop : lastCode) << test::Text(hand);
      std::array<int32_t, 5> flags{};
      ChooseLowballDiscards(hand, static_cast<int16_t>(code), flags.data());
      int kept[14] = {}, keptCount = 0;
      for (int i = 0; i < 5; ++i)
        if (!flags[i]) ++kept[hand.GetCard(i).GetRank().LowValue().value], ++keptCount;
      EXPECT_EQ(keptCount, d.keep) << test::Text(hand) << " code " << code;
      for (int k = 0; k < d.keep; ++k) EXPECT_EQ(kept[lows[k]], 1) << test::Text(hand) << " code " << code;
    }
  }
}

TEST(LowballClassesTest, BestLowCards) {
  EXPECT_EQ(BestLowCards(Cards("Ac Ad 2h 3s 4d 5c Kd")), test::Value(kHighCard, 5, 4, 3, 2, 1));
  EXPECT_EQ(BestLowCards(Cards("Ac Ad 2h 3s 4d")), test::Value(kPair, 1, 4, 3, 2));
  EXPECT_EQ(BestLowCards(Cards("Ac 2h 3s 4d W")), test::Value(kHighCard, 13, 4, 3, 2, 1));
  EXPECT_EQ(BestLowCards(Cards("Ac 2h 3s W W")), test::Value(kHighCard, 5, 4, 3, 2, 1));
  EXPECT_EQ(BestLowCards(Cards("9c 8h 7s 6d 5c 2d 2s")), test::Value(kHighCard, 8, 7, 6, 5, 2));
}

}  // namespace
}  // namespace poker

namespace poker {
namespace {

/// The ace-to-five low of natural cards worked out by the evaluation steps: the
/// whole hand up to five cards, else the lowest of its five-card subsets.
HandValue LowByStepsOfEverySubset(const CardCode* cards, int count) {
  if (count <= 5) return detail::EvaluateBySteps(cards, count, kAceToFiveLowRules);
  HandValue lowest = kWorstLowValue;
  for (int mask = 0; mask < (1 << count); ++mask) {
    if (__builtin_popcount(mask) != 5) continue;
    CardCode five[5];
    int k = 0;
    for (int i = 0; i < count; ++i)
      if (mask >> i & 1) five[k++] = cards[i];
    lowest = std::min(lowest, detail::EvaluateBySteps(five, 5, kAceToFiveLowRules));
  }
  return lowest;
}

TEST(LowballClassesTest, BestLowCardsOfNaturalHandsMatchesEverySubset) {
  // Random natural hands of 1..7 cards (the tables' road), with pairs, trips and
  // quads among them, against the steps over every subset.
  std::mt19937 random(41);
  std::array<int, 52> deck;
  for (int i = 0; i < 52; ++i) deck[i] = i;
  for (int trial = 0; trial < 20000; ++trial) {
    std::shuffle(deck.begin(), deck.end(), random);
    const int count = 1 + trial % 7;
    CardCode cards[7];
    CardSet hand;
    for (int i = 0; i < count; ++i) hand.Add(cards[i] = test::Deck(deck[i]));
    ASSERT_EQ(BestLowCards(cards, count), LowByStepsOfEverySubset(cards, count)) << test::Text(hand);
  }
}

}  // namespace
}  // namespace poker
