// Stud outcome counts against plain enumerations written here.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "poker/analysis/LowballClasses.h"
#include "poker/analysis/StudOutcomes.h"
#include "tests/poker/analysis/AnalysisTest_support.h"

namespace poker {
namespace {

using test::Cards;

/// Count index (0 five of a kind .. 9 high card) of a StandardRank category.
int CountOfStandard(int category) { return 9 - category; }

int Sum(const int16_t* c, int n) { return std::accumulate(c, c + n, 0); }

/// The future-outcome grid by a plain enumeration: every n-subset of the pool
/// added to S, high by the evaluator, low by BestLowCards, against the hand's.
std::vector<int32_t> PlainGrid(const CardSet& hand, const CardSet& s, const std::vector<CardCode>& pool, int n) {
  const HandValue high = hand.EvaluateHand(kHighRules), low = BestLowCards(hand);
  std::vector<int32_t> grid(9);
  test::ForEachSubset(pool, n, [&](const std::vector<CardCode>& added) {
    std::vector<CardCode> all(s.Cards(), s.Cards() + s.GetCount());
    all.insert(all.end(), added.begin(), added.end());
    const HandValue h = EvaluateCards(all.data(), static_cast<int>(all.size()), kHighRules);
    const HandValue l = BestLowCards(all.data(), static_cast<int>(all.size()));
    ++grid[3 * (l < low ? 0 : l == low ? 1 : 2) + (h > high ? 0 : h == high ? 1 : 2)];
  });
  return grid;
}

/// CountLowOutcomes by a plain enumeration: the top card of the five lowest
/// distinct ranks of the held cards and every n-subset of the pool.
std::vector<int16_t> PlainLowCounts(const CardSet& held, const std::vector<CardCode>& pool, int n) {
  std::vector<int16_t> counts(10);
  test::ForEachSubset(pool, n, [&](const std::vector<CardCode>& added) {
    bool present[14] = {};
    for (int i = 0; i < held.GetCount(); ++i) present[held.GetCard(i).GetRank().LowValue().value] = true;
    for (CardCode c : added) present[c.GetRank().LowValue().value] = true;
    int found = 0, fifth = 0;
    for (int r = 1; r <= 13 && found < 5; ++r)
      if (present[r]) ++found, fifth = r;
    ++counts[found < 5 ? 9 : fifth - 5];
  });
  return counts;
}

/// The category counts by a plain enumeration (the held cards and each n-subset
/// of the pool at least five cards).
std::vector<int16_t> PlainCategoryCounts(const CardSet& held, const std::vector<CardCode>& pool, int n) {
  std::vector<int16_t> counts(10);
  test::ForEachSubset(pool, n, [&](const std::vector<CardCode>& added) {
    std::vector<CardCode> all(held.Cards(), held.Cards() + held.GetCount());
    all.insert(all.end(), added.begin(), added.end());
    ++counts[CountOfStandard(test::StandardCategory(test::StandardBest(all)))];
  });
  return counts;
}

TEST(StudOutcomesTest, SevenStudCountsEveryPairOfUnseenCards) {
  const CardSet hand = Cards("As Ks 7h 7d 2c");
  const CardSet seen = Cards("Qs Js 3d");  // other players' upcards
  int16_t counts[10];
  CountSevenStudOutcomes(hand, test::MaskWithout({&hand, &seen}), counts);
  std::array<int, 10> expected{};
  const std::vector<CardCode> base(hand.Cards(), hand.Cards() + 5);
  test::ForEachSubset(test::DeckWithout({&hand, &seen}), 2, [&](const std::vector<CardCode>& two) {
    std::vector<CardCode> seven = base;
    seven.insert(seven.end(), two.begin(), two.end());
    ++expected[CountOfStandard(test::StandardCategory(test::StandardBest(seven)))];
  });
  EXPECT_EQ(std::vector<int>(counts, counts + 10), std::vector<int>(expected.begin(), expected.end()));
  EXPECT_EQ(Sum(counts, 10), test::Binomial(44, 2));
}

TEST(StudOutcomesTest, DepthFollowsTheCardsHeld) {
  const struct {
    const char* hand;
    bool fiveStud;
    int outcomes;
  } kCases[] = {{"As Ks Qs Js Ts 9s 8s", false, 1}, {"As Ks Qs Js Ts 9s", false, 46},
                {"As Ks Qs Js Ts", false, 1081},  {"As Ks", true, 19600},
                {"As", true, 20825},               {"As Ks Qs Js", true, 48},
                {"As Ks Qs Js Ts", true, 1}};
  for (const auto& c : kCases) {
    const CardSet hand = Cards(c.hand);
    int16_t counts[10];
    (c.fiveStud ? CountFiveStudOutcomes : CountSevenStudOutcomes)(hand, test::MaskWithout({&hand}), counts);
    EXPECT_EQ(Sum(counts, 10), c.outcomes) << c.hand;
  }
  // A royal flush counts with the straight flushes; one card held adds only three.
  const CardSet royal = Cards("As Ks Qs Js Ts");
  int16_t counts[10];
  CountFiveStudOutcomes(royal, CardMask(), counts);
  EXPECT_EQ(counts[1], 1);
  const CardSet ace = Cards("As");
  CountFiveStudOutcomes(ace, test::MaskWithout({&ace}), counts);
  EXPECT_EQ(counts[2], 1);  // four cards only: four aces, but no straight, flush or full house
  EXPECT_EQ(counts[1] + counts[3] + counts[4] + counts[5], 0);
  // An empty mask with cards to come counts nothing.
  CountSevenStudOutcomes(Cards("As Ks"), CardMask(), counts);
  EXPECT_EQ(Sum(counts, 10), 0);
}

TEST(StudOutcomesTest, FiveStudAgainstAPlainCount) {
  const CardSet hand = Cards("9h 9c");
  int16_t counts[10];
  CountFiveStudOutcomes(hand, test::MaskWithout({&hand}), counts);
  std::array<int, 10> expected{};
  test::ForEachSubset(test::DeckWithout({&hand}), 3, [&](const std::vector<CardCode>& three) {
    CardCode five[5] = {hand.GetCard(0), hand.GetCard(1), three[0], three[1], three[2]};
    ++expected[CountOfStandard(test::StandardCategory(test::StandardRank(five)))];
  });
  EXPECT_EQ(std::vector<int>(counts, counts + 10), std::vector<int>(expected.begin(), expected.end()));
}

TEST(StudOutcomesTest, BestWithOneMoreCard) {
  const CardSet hand = Cards("As Ks Qs Js 2d 3c");
  EXPECT_EQ(BestWithOneMoreCard(hand, test::MaskWithout({&hand})), test::Value(kStraightFlush, 14));
  CardMask noTen = test::MaskWithout({&hand});
  noTen.Remove(test::Card("Ts"));
  EXPECT_EQ(BestWithOneMoreCard(hand, noTen).GetCategory(), kFlush);
  EXPECT_EQ(BestWithOneMoreCard(hand, CardMask()), test::Value(kHighCard, 0));
}

TEST(StudOutcomesTest, Improvements) {
  // This hand is the whole hand; S the showing cards, the hidden ones counted unseen.
  const CardSet hand = Cards("Kd Kc 8s 8h 2c"), showing = Cards("8s 8h 2c");
  const CardMask unseen = test::MaskWithout({&showing});
  for (int16_t n : {0, 1, 2, 3, 4}) {
    int32_t better = -1, equal = -1, worse = -1;
    CountStudImprovements(hand, unseen, showing, n, better, equal, worse);
    const int depth = n < 1 ? 0 : n <= 3 ? n : 2;
    EXPECT_EQ(better + equal + worse, test::Binomial(49, depth)) << n;
    int expected[3] = {};
    const std::vector<CardCode> full(hand.Cards(), hand.Cards() + 5);
    const uint32_t reference = test::StandardRank(full.data());
    test::ForEachSubset(test::DeckWithout({&showing}), depth, [&](const std::vector<CardCode>& more) {
      std::vector<CardCode> cards(showing.Cards(), showing.Cards() + 3);
      cards.insert(cards.end(), more.begin(), more.end());
      // With fewer than five cards the standard ranking is asked about the pattern
      // of the cards alone; those hands are only tallied here.
      if (cards.size() < 5) return;
      const uint32_t v = test::StandardBest(cards);
      ++expected[v > reference ? 0 : v == reference ? 1 : 2];
    });
    if (depth >= 2) {
      EXPECT_EQ(better, expected[0]) << n;
      EXPECT_EQ(equal, expected[1]) << n;
      EXPECT_EQ(worse, expected[2]) << n;
    }
  }
}

TEST(StudOutcomesTest, LowOutcomes) {
  const CardSet hand = Cards("As 2h 3d 9c Kd");
  int16_t counts[10], unseenCounts[10];
  CountLowOutcomes(hand, test::MaskWithout({&hand}), counts);
  CountLowOutcomesUnseen(hand, unseenCounts);
  EXPECT_EQ(std::vector<int16_t>(counts, counts + 10), std::vector<int16_t>(unseenCounts, unseenCounts + 10));
  EXPECT_EQ(Sum(counts, 10), test::Binomial(47, 2));
  EXPECT_EQ(std::vector<int16_t>(counts, counts + 10), PlainLowCounts(hand, test::DeckWithout({&hand}), 2));
  // Seven-high lows land in count 3 (index 2), pairs without five low cards in 10.
  CountLowOutcomes(Cards("As 2h 3d 4c 7d 7s 7h"), CardMask(), counts);
  EXPECT_EQ(counts[2], 1);
  CountLowOutcomes(Cards("As Ah 3d 3c Kd Ks Kh"), CardMask(), counts);
  EXPECT_EQ(counts[9], 1);
}

TEST(StudOutcomesTest, FutureOutcomeGrids) {
  const CardSet hand = Cards("As Ad 3d 9c Kh"), s = hand;
  const CardMask unseen = test::MaskWithout({&hand});
  int32_t grid[9];
  CountFutureOutcomes(hand, unseen, s, 1, grid);
  EXPECT_EQ(std::accumulate(grid, grid + 9, 0), 47);
  // A card of a rank held improves the high hand and leaves the low a pair of aces;
  // any other rank makes a five-card low.
  int pairing = 0;
  for (CardCode c : test::DeckWithout({&hand})) {
    const CardRank r = c.GetRank();
    pairing += r == kRankAce || r == kRankThree || r == kRankNine || r == kRankKing;
  }
  EXPECT_EQ(pairing, 11);
  EXPECT_EQ(grid[3], pairing);
  EXPECT_EQ(grid[0] + grid[1] + grid[2], 47 - pairing);
  // In the spade variants the same outcome counts in the first cell.
  CountFutureOutcomesSpadeQueen(hand, unseen, s, 1, grid);
  EXPECT_EQ(grid[3], 0);
  EXPECT_EQ(std::accumulate(grid, grid + 9, 0), 47);
  CountFutureOutcomesHighSpade(hand, unseen, s, 1, grid);
  EXPECT_EQ(grid[3], 0);

  // The hole spade is judged by the added cards alone: no spade added and none in
  // the hole is equal; a spade in the hole no added card beats is worse.
  const CardSet noSpades = Cards("2h 3d"), spadeKing = Cards("Ks 3d");
  CardMask hearts;
  hearts.hearts = 0x0F00;  // the jack, queen, king and ace of hearts
  CountFutureOutcomesHoleSpade(noSpades, hearts, noSpades, noSpades, 1, grid);
  EXPECT_EQ(grid[0], 4);  // better high, equal spade: the first cell
  CountFutureOutcomesHoleSpade(spadeKing, hearts, spadeKing, spadeKing, 1, grid);
  EXPECT_EQ(grid[6] + grid[7] + grid[8], 4);
  CardMask aceOfSpades;
  aceOfSpades.spades = 0x1000;
  CountFutureOutcomesHoleSpade(spadeKing, aceOfSpades, spadeKing, spadeKing, 1, grid);
  EXPECT_EQ(grid[0] + grid[1] + grid[2], 1);

  // With the wild card counting as the queen of spades, a king of spades beats it.
  const CardSet wild = Cards("W 2h");
  CardMask kingOfSpades;
  kingOfSpades.spades = 0x0800;
  CountFutureOutcomesHighSpade(wild, kingOfSpades, wild, 1, grid);
  EXPECT_EQ(grid[0] + grid[1] + grid[2], 1);
}

TEST(StudOutcomesTest, FutureOutcomeGridsMatchEveryCombination) {
  // The grid of S's outcomes against the hand, for each number of cards to come,
  // against an enumeration here of every combination of the unseen cards: high by
  // the evaluator, low by BestLowCards. S with a flush draw (flush outcomes), S with
  // a wild card, and S with a card the unseen cards also hold (the general road).
  struct Case {
    const char* hand;
    const char* s;
    const char* alsoUnseen;  // cards of S put back among the unseen
    int16_t n;
  };
  const Case cases[] = {
      {"As Ad 3d 9c Kh", "2s 4s 6s", "", 3},   {"As Ad 3d 9c Kh", "2s 4s 6s 8s", "", 2},
      {"7c 6c 5h 4d Kh", "Ah 2h Qd", "", 2},   {"7c 6c 5h 4d Kh 2s", "Ah 2h Qd Qs 3c", "", 1},
      {"Kc Kd 8h", "Js Jh 4d 4c 4s 9h", "", 1}, {"As 2d 3d 9c", "5c 6d 8s 8c 8d Kh Qh", "", 0},
      {"As Ad 3d 9c Kh", "2s 4s W", "", 2},     {"As Ad 3d 9c Kh", "2s 4s 6s", "4s", 2},
  };
  for (const Case& c : cases) {
    const CardSet hand = Cards(c.hand), s = Cards(c.s), back = Cards(c.alsoUnseen);
    CardMask unseen = test::MaskWithout({&hand, &s});
    unseen.AddSet(back);
    std::vector<CardCode> pool = test::DeckWithout({&hand, &s});
    for (int i = 0; i < back.GetCount(); ++i) pool.push_back(back.GetCard(i));
    int32_t grid[9];
    CountFutureOutcomes(hand, unseen, s, c.n, grid);
    EXPECT_EQ(std::vector<int32_t>(grid, grid + 9), PlainGrid(hand, s, pool, c.n))
        << c.hand << " / " << c.s << " + " << c.alsoUnseen << ", " << c.n << " to come";
  }
}

TEST(StudOutcomesTest, CountsMatchEveryCombinationWhateverTheSuits) {
  // The counts go by the ranks the added cards bring and move the combinations
  // that make a flush: held cards whose suits leave no flush, a flush already
  // held, four, three or two of a suit with cards to come, two suits at once,
  // a suit with few or no cards left unseen, every count of cards to come.
  struct Case {
    const char* hole;  // the rest of the hand, whose values are the references
    const char* s;
    const char* gone;  // cards neither held nor unseen (other players' up cards)
    int16_t n;
  };
  const Case cases[] = {
      {"Kd Qc", "2s 4s 6s 8s", "", 3},          {"Kd Qc", "2s 4s 6s 8s", "", 2},
      {"Kd Qc", "2s 4s 6s 8s", "3s 5s 7s 9s", 1}, {"2h 3h", "As Ks Qs", "Js Ts 9s", 3},
      {"4c 5d", "Ah 7h", "", 3},                {"8d 8s", "Ah 7h 3c 3d", "Kh Qh Jh", 3},
      {"Kc Ks", "2d 3d 4d 5d 6d", "", 2},       {"Ah Ad", "9c Tc Jc Qc Kc 2h", "", 1},
      {"7d 7s", "2c 3c 4h 5h", "", 3},          {"Qs Qh", "Kd", "", 3},
      {"Qs Qh", "", "", 3},                     {"9h Jd", "7s 7h 7d 8c", "2s 3s 4s 5s 6s 8s 9s Ts Js Qs Ks As", 3},
      {"9h Jd", "7s 7h 7d 7c", "", 3},          {"Ac Ad", "2c 3c 4c 5c 6c 7c 8c", "", 0},
  };
  for (const Case& c : cases) {
    const CardSet hole = Cards(c.hole), s = Cards(c.s), gone = Cards(c.gone);
    const CardSet hand = hole + s;
    const CardMask unseen = test::MaskWithout({&hand, &gone});
    const std::vector<CardCode> pool = test::DeckWithout({&hand, &gone});
    const std::string label = std::string(c.s) + " with " + std::to_string(c.n) + " to come, without " + c.gone;
    int32_t grid[9];
    CountFutureOutcomes(hand, unseen, s, c.n, grid);
    EXPECT_EQ(std::vector<int32_t>(grid, grid + 9), PlainGrid(hand, s, pool, c.n)) << label;
    // The held cards' own counts, with the cards to come their counts add (the
    // plain counts know hands of five cards or more).
    const int sevenDepth = std::clamp(7 - s.GetCount(), 0, 2);
    int16_t counts[10];
    if (s.GetCount() + sevenDepth >= 5) {
      CountLowOutcomes(s, unseen, counts);
      EXPECT_EQ(std::vector<int16_t>(counts, counts + 10), PlainLowCounts(s, pool, sevenDepth)) << label;
      CountSevenStudOutcomes(s, unseen, counts);
      EXPECT_EQ(std::vector<int16_t>(counts, counts + 10), PlainCategoryCounts(s, pool, sevenDepth)) << label;
    }
    if (const int fiveDepth = std::clamp(5 - s.GetCount(), 0, 3); s.GetCount() + fiveDepth == 5) {
      CountFiveStudOutcomes(s, unseen, counts);
      EXPECT_EQ(std::vector<int16_t>(counts, counts + 10), PlainCategoryCounts(s, pool, fiveDepth)) << label;
    }
  }
}

TEST(StudOutcomesTest, FutureOutcomeGridsMatchEveryCombinationOnRandomDeals) {
  // Deals no one chose: S of zero to four cards, a few cards gone, zero to three to come.
  std::mt19937 random(20261228);
  for (int deal = 0; deal < 24; ++deal) {
    std::vector<CardCode> deck = test::DeckWithout({});
    std::shuffle(deck.begin(), deck.end(), random);
    const int sCount = static_cast<int>(random() % 5), goneCount = static_cast<int>(random() % 12);
    const auto n = static_cast<int16_t>(random() % 4);
    CardSet hole, s, gone;
    int next = 0;
    for (int i = 0; i < 2; ++i) hole.Add(deck[next++]);
    for (int i = 0; i < sCount; ++i) s.Add(deck[next++]);
    for (int i = 0; i < goneCount; ++i) gone.Add(deck[next++]);
    const CardSet hand = hole + s;
    int32_t grid[9];
    CountFutureOutcomes(hand, test::MaskWithout({&hand, &gone}), s, n, grid);
    EXPECT_EQ(std::vector<int32_t>(grid, grid + 9), PlainGrid(hand, s, test::DeckWithout({&hand, &gone}), n))
        << "deal " << deal;
  }
}

}  // namespace
}  // namespace poker
