// Every five-card hand, against the published counts and an independent ranking.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <unordered_map>
#include <vector>

#include "poker/eval/CardSet.h"
#include "tests/poker/eval/EvalTest_support.h"

namespace poker {
namespace {

/// Calls visit(set, cards) for each of the 2,598,960 five-card hands.
template <typename Visit>
void ForEveryFiveCardHand(Visit visit) {
  // Both buffers are reused for the next hand, so a visitor must copy whatever it wants to keep.
  CardSet set;
  CardCode five[5];
  // Each index starts past the one before it, so no hand comes up again in another order.
  for (int a = 0; a < 52; ++a)
    for (int b = a + 1; b < 52; ++b)
      for (int c = b + 1; c < 52; ++c)
        for (int d = c + 1; d < 52; ++d)
          for (int e = d + 1; e < 52; ++e) {
            five[0] = test::Deck(a), five[1] = test::Deck(b), five[2] = test::Deck(c);
            five[3] = test::Deck(d), five[4] = test::Deck(e);
            set.Clear();
            for (CardCode card : five) set.Add(card);
            visit(set, five);
          }
}

/// Checks that hand values and the independent ranks order the hands alike: equal
/// values exactly for equal ranks, and rising values for rising ranks. Returns the
/// distinct values, ascending.
std::vector<uint32_t> ExpectSameOrder(const std::unordered_map<uint32_t, uint32_t>& rankOfValue,
                                      bool lowerIsBetter) {
  // The map's keys are unique, so after sorting, neighbours differ in value, and comparing
  // neighbours settles the whole order.
  std::vector<std::pair<uint32_t, uint32_t>> pairs(rankOfValue.begin(), rankOfValue.end());
  std::sort(pairs.begin(), pairs.end());
  std::vector<uint32_t> values;
  for (size_t i = 0; i < pairs.size(); ++i) {
    values.push_back(pairs[i].first);
    if (i == 0) continue;
    // The comparison is strict, so two values that share one rank fail here. One value met with
    // two ranks has to be caught by the caller, because the map holds a single rank per value.
    const bool rises = lowerIsBetter ? pairs[i].second < pairs[i - 1].second
                                     : pairs[i].second > pairs[i - 1].second;
    EXPECT_TRUE(rises) << test::Describe(HandValue::FromPacked(pairs[i - 1].first)) << " then "
                       << test::Describe(HandValue::FromPacked(pairs[i].first));
  }
  return values;
}

TEST(HandEnumerationTest, AllFiveCardHighHands) {
  std::map<int, int> byCategory;
  int royals = 0;
  std::unordered_map<uint32_t, uint32_t> rankOfValue;
  int mismatches = 0;
  ForEveryFiveCardHand([&](const CardSet& set, const CardCode* five) {
    const HandValue v = set.EvaluateHand(kHighRules);
    ++byCategory[v.GetCategory().value];
    royals += v.categoryAndTop == kRoyalFlushByte;
    const uint32_t rank = test::StandardRank(five);
    // emplace keeps the rank of the first hand that had this value; later hands with the same
    // value are compared with it.
    auto [it, fresh] = rankOfValue.emplace(v.Packed(), rank);
    // Every mismatch is counted, but only the first four print a message.
    if (!fresh && it->second != rank && ++mismatches < 5)
      ADD_FAILURE() << test::Text(set) << " shares " << test::Describe(v) << " with an unequal hand";
  });
  // The published counts of the 2,598,960 hands.
  const std::map<int, int> expected = {
      {kStraightFlush.value, 40},  {kFourOfAKind.value, 624},  {kFullHouse.value, 3744},
      {kFlush.value, 5108},        {kStraight.value, 10200},   {kThreeOfAKind.value, 54912},
      {kTwoPair.value, 123552},    {kPair.value, 1098240},     {kHighCard.value, 1302540}};
  // Map equality also fails on a category that is not listed in the expected counts.
  EXPECT_EQ(byCategory, expected);
  EXPECT_EQ(royals, 4);
  EXPECT_EQ(mismatches, 0);
  // Suits matter only for flushes, which leaves 10 straight flushes, 156 fours, 156 full houses,
  // 1277 flushes, 10 straights, 858 threes, 858 two pairs, 2860 pairs and 1277 high cards: 7462 in
  // all.
  EXPECT_EQ(ExpectSameOrder(rankOfValue, false).size(), 7462u);

  // The independent categories line up with the value categories, worst first.
  const int order[9] = {kHighCard.value, kPair.value,     kTwoPair.value,
                        kThreeOfAKind.value, kStraight.value, kFlush.value,
                        kFullHouse.value,    kFourOfAKind.value, kStraightFlush.value};
  for (const auto& [value, rank] : rankOfValue)
    ASSERT_EQ(HandValue::FromPacked(value).GetCategory().value, order[test::StandardCategory(rank)]);
}

TEST(HandEnumerationTest, AllFiveCardAceToFiveLows) {
  const HandValue wheel = test::Value(kHighCard, 5, 4, 3, 2, 1);
  int wheels = 0;
  std::unordered_map<uint32_t, uint32_t> rankOfValue;
  int mismatches = 0;
  ForEveryFiveCardHand([&](const CardSet& set, const CardCode* five) {
    const HandValue v = set.EvaluateHand(kAceToFiveLowRules);
    wheels += v == wheel;
    // With the ace as 1 and straights and flushes off, the rank depends on the rank counts alone.
    const uint32_t rank = test::StandardRank(five, true, false);
    auto [it, fresh] = rankOfValue.emplace(v.Packed(), rank);
    if (!fresh && it->second != rank && ++mismatches < 5)
      ADD_FAILURE() << test::Text(set) << " shares " << test::Describe(v) << " with an unequal hand";
  });
  // Four suits for each of five ranks make 4 * 4 * 4 * 4 * 4 = 1024; suited wheels are among them
  // because flushes do not count here.
  EXPECT_EQ(wheels, 1024);
  EXPECT_EQ(mismatches, 0);
  // Lower values are better lows and so rank lower.
  const auto values = ExpectSameOrder(rankOfValue, false);
  // There are 6188 ways to choose five of 13 ranks with repeats; less the 13 with five alike, that
  // is 6175.
  EXPECT_EQ(values.size(), 6175u);
  EXPECT_EQ(HandValue::FromPacked(values.front()), wheel);
}

}  // namespace
}  // namespace poker
