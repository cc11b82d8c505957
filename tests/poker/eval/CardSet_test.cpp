#include <gtest/gtest.h>

#include <random>
#include <utility>

#include "poker/eval/CardSet.h"
#include "tests/poker/eval/EvalTest_support.h"

namespace poker {
namespace {

using test::Card;
using test::Cards;
using test::Value;

/// Whether the set's cards lie inside the set itself.
bool HeldInItself(const CardSet& set) {
  const auto* at = reinterpret_cast<const unsigned char*>(set.Cards());
  const auto* self = reinterpret_cast<const unsigned char*>(&set);
  return at >= self && at < self + sizeof set;
}

TEST(CardSetTest, HoldsTwelveCardsInItselfAndGrowsInStepsOfSevenBeyondKeepingOrder) {
  CardSet set;
  EXPECT_TRUE(HeldInItself(set));
  for (int i = 0; i < CardSet::kInline; ++i) set.Add(test::Deck(i));
  EXPECT_TRUE(HeldInItself(set));
  set.Add(test::Deck(12));  // the thirteenth card moves the set to storage for 14
  EXPECT_FALSE(HeldInItself(set));
  ASSERT_EQ(set.GetCount(), 13);
  for (int i = 0; i < 13; ++i) EXPECT_EQ(set.GetCard(i), test::Deck(i));
  // Entries past the count are fresh "no card" codes.
  EXPECT_EQ(set.Cards()[13].code, 255);
  EXPECT_EQ(set.GetCard(13).code, 255);
  EXPECT_EQ(set.GetCard(-1).code, 255);
  const CardCode* fourteen = set.Cards();
  set.Add(test::Deck(13));
  EXPECT_EQ(set.Cards(), fourteen);
  set.Add(test::Deck(14));  // the fifteenth: storage for 21, the cards kept
  EXPECT_NE(set.Cards(), fourteen);
  for (int i = 0; i < 15; ++i) EXPECT_EQ(set.GetCard(i), test::Deck(i));

  // A cleared set reuses its storage.
  const CardCode* storage = set.Cards();
  set.Clear();
  EXPECT_EQ(set.GetCount(), 0);
  set.Add(Card("As"));
  EXPECT_EQ(set.Cards(), storage);
  EXPECT_EQ(set.GetCard(0), Card("As"));
  EXPECT_EQ(set.EvaluateHand(kHighRules), Value(kHighCard, 14));

  set.Free();
  EXPECT_TRUE(HeldInItself(set));
  EXPECT_EQ(set.GetCount(), 0);
  set.Add(Card("Kd"));
  EXPECT_EQ(set.GetCard(0), Card("Kd"));
  EXPECT_EQ(set.GetCard(1).code, 255);
}

// A full set takes no more cards and stays as it was: its count and its cards.
TEST(CardSetTest, AFullSetRefusesTheNextCardUnchanged) {
  CardSet set = Cards("As Ks Qs Js 9h 4c 2d");
  while (set.GetCount() < CardSet::kMaxCount) set.Add(kWildCard);
  set.Add(Card("Ac"));
  EXPECT_EQ(set.GetCount(), CardSet::kMaxCount);
  EXPECT_EQ(set.GetCard(CardSet::kMaxCount - 1), kWildCard);
  EXPECT_EQ(set.GetCard(CardSet::kMaxCount).code, 255);
  // The wild cards taken out again (each found at once, the last card moving
  // into its place), the seven are what is left.
  while (set.GetCount() > 7) set.Remove(kWildCard);
  EXPECT_EQ(test::Text(set), test::Text(Cards("As Ks Qs Js 9h 4c 2d")));
  EXPECT_EQ(set.EvaluateHand(kHighRules), Value(kHighCard, 14, 13, 12, 11, 9));
}

// Moving a set moves its cards, held in itself or in storage, and leaves the
// other set empty and usable: the 7h added afterwards is valued alone, not with
// the 7h the set held before. A copy of a set with storage holds its cards in
// itself when they fit.
TEST(CardSetTest, MovesAndCopiesKeepTheCardsWhereverTheyAreHeld) {
  for (const char* text : {"Kd 7h", "2c 3c 4c 5c 6c 7c 8c 9c Tc Jc Qc Kc Ac 7h"}) {
    CardSet from = Cards(text);
    CardSet to(std::move(from));
    EXPECT_EQ(to, Cards(text));
    EXPECT_EQ(from.GetCount(), 0);
    from.Add(Card("7h"));
    EXPECT_EQ(from, Cards("7h"));
    EXPECT_EQ(from.EvaluateHand(kHighRules), Value(kHighCard, 7)) << text;
    CardSet assigned = Cards("2s 3s 4s 5s 6s 7s 8s 9s Ts Js Qs Ks As");
    assigned = std::move(to);
    EXPECT_EQ(assigned, Cards(text));
    EXPECT_EQ(to.GetCount(), 0);
    to.Add(Card("7h"));
    EXPECT_EQ(to.EvaluateHand(kHighRules), Value(kHighCard, 7)) << text;
  }
  CardSet big = Cards("2c 3c 4c 5c 6c 7c 8c 9c Tc Jc Qc Kc Ac 2d");
  big.Remove(Card("Ac"));
  big.Remove(Card("2d"));
  const CardSet copy(big);
  EXPECT_TRUE(HeldInItself(copy));
  EXPECT_EQ(copy, big);
}

TEST(CardSetTest, RemoveMovesTheLastCardIntoTheGap) {
  struct Case {
    const char* remove;
    const char* left;
  } const cases[] = {{"As", "Qh Kd"}, {"Kd", "As Qh"}, {"Qh", "As Kd"}, {"2c", "As Kd Qh"},
                     {"W", "As Kd Qh"}};
  for (const Case& c : cases) {
    CardSet set = Cards("As Kd Qh");
    set.Remove(Card(c.remove));
    EXPECT_EQ(set, Cards(c.left)) << "removing " << c.remove;
  }
  CardSet twice = Cards("As Kd As");
  twice.Remove(Card("As"));
  EXPECT_EQ(twice, Cards("As Kd"));
}

TEST(CardSetTest, SumsAndDifferences) {
  EXPECT_EQ(Cards("As") + Cards("Kd Qh"), Cards("Kd Qh As"));  // the other set first
  CardSet a = Cards("As");
  a += Cards("Kd Qh");
  EXPECT_EQ(a, Cards("As Kd Qh"));
  a += a;
  EXPECT_EQ(a, Cards("As Kd Qh As Kd Qh"));

  EXPECT_EQ(Cards("As Kd Qh Jc") - Cards("Kd 2c"), Cards("As Jc Qh"));
  // A card held twice loses one copy per occurrence in the other set.
  EXPECT_EQ(Cards("As As As Kd") - Cards("As As"), Cards("Kd As"));
  CardSet b = Cards("As Kd Qh");
  b -= Cards("Qh W");
  EXPECT_EQ(b, Cards("As Kd"));
  const CardSet& same = b;
  b -= same;
  EXPECT_EQ(b.GetCount(), 0);

  // Copies are independent; a copy of an emptied set holds no cards.
  CardSet source = Cards("As Kd");
  CardSet copy(source);
  source.Add(Card("2c"));
  EXPECT_EQ(copy, Cards("As Kd"));
  const CardSet& itself = copy;
  copy = itself;
  EXPECT_EQ(copy, Cards("As Kd"));
  EXPECT_EQ(CardSet(CardSet()).GetCount(), 0);
  CardSet cleared = Cards("As");
  cleared.Clear();
  EXPECT_EQ(CardSet(cleared).GetCount(), 0);
  EXPECT_EQ(CardSet(cleared).GetCard(0).code, 255);
}

TEST(CardSetTest, ContainsMatchesRankAndSuit) {
  const CardSet set = Cards("As Kd W");
  EXPECT_TRUE(set.Contains(Card("As")));
  EXPECT_TRUE(set.Contains(kWildCard));
  EXPECT_FALSE(set.Contains(Card("Ad")));
  EXPECT_FALSE(set.Contains(kWildAceCard));
}

TEST(CardSetTest, SuitAndRunQueries) {
  struct Case {
    const char* cards;
    int maxSuit, gaps, run;
  } const cases[] = {
      {"", 0, 0, 0},
      {"W As", 1, 1, 1},
      {"9c Td Qh Ks", 1, 1, 2},
      {"9c Td Jh Qs", 1, 0, 4},
      {"Ac Kd Qh Js", 1, 1, 4},
      {"Ac 2d 3h 5s", 1, 1, 3},
      {"Ac 2d 3h 4s", 1, 1, 4},
      {"As", 1, 1, 1},
      {"2c 3c 5c 6c 7d", 4, 1, 3},
      {"Ks Kh W", 1, 0, 1},  // the wild tallies as an ace: K-A, no gap
  };
  for (const Case& c : cases) {
    const CardSet set = Cards(c.cards);
    EXPECT_EQ(set.MaxSuitCount(), c.maxSuit) << c.cards;
    EXPECT_EQ(set.CountStraightGaps(), c.gaps) << c.cards;
    EXPECT_EQ(set.LongestRun(), c.run) << c.cards;
  }
}

TEST(CardSetTest, HasFewCardsAbove) {
  EXPECT_TRUE(Cards("Ks 5d 4h 3c 2s").HasFewCardsAbove(9, 1));
  EXPECT_FALSE(Cards("Ks Qd 4h 3c 2s").HasFewCardsAbove(9, 1));
  EXPECT_TRUE(Cards("As 5d 4h 3c 2s").HasFewCardsAbove(5, 0));  // the ace counts 1
  EXPECT_TRUE(Cards("W W 4h 3c 2s").HasFewCardsAbove(5, 0));    // wild cards never count
}

// A set's value stays the steps' own through every change of its cards: random
// runs of adds (cards held twice, wild cards, codes that are no card), removals
// (of cards held or not), clears, copies, moves, sums and differences, past seven
// cards and past the cards it holds in itself and back, under the game's four
// rule sets.
TEST(CardSetTest, ValueFollowsEveryChangeOfTheCards) {
  std::mt19937 random(11);
  const CardCode odd[] = {kWildCard, kWildAceCard, CardCode(), CardCode::FromByte(0x1D)};
  auto anyCard = [&] {
    const int r = static_cast<int>(random() % 56);
    return r < 52 ? test::Deck(r) : odd[r - 52];
  };
  CardSet set;
  for (int step = 0; step < 4000; ++step) {
    const int count = set.GetCount();
    switch (random() % 8) {
      case 0: case 1: case 2:
        if (count < 14) set.Add(anyCard());
        break;
      case 3:
        if (count > 0) set.Remove(set.GetCard(static_cast<int>(random() % count)));
        break;
      case 4:
        set.Remove(anyCard());
        break;
      case 5: {  // a copy, moved back
        CardSet copy(set);
        set = std::move(copy);
        EXPECT_EQ(copy.GetCount(), 0);
        copy.Add(Card("Kd"));  // a moved-from set starts afresh
        EXPECT_EQ(copy.EvaluateHand(kHighRules), Value(kHighCard, 13));
        break;
      }
      case 6:
        if (count < 8) set += Cards("7h 7h");
        else set -= Cards("7h 2c");
        break;
      default:
        if (count > 13 || random() % 8 == 0) set.Clear();
        break;
    }
    for (const HandRules& rules : kBuiltRules)
      ASSERT_EQ(set.EvaluateHand(rules), detail::EvaluateBySteps(set.Cards(), set.GetCount(), rules))
          << "step " << step << ", {" << test::Text(set) << "}, rules " << rules.Bits();
  }
}

}  // namespace
}  // namespace poker
