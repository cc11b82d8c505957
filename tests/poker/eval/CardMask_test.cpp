/*
 * Checks the card mask, which keeps one word of rank bits per suit and a counter for each kind of
 * wild card. TakeNext drains it in a fixed order: spades, hearts, diamonds, clubs, each from deuce
 * to ace, then the wild cards. Taking a card removes it, so repeated calls visit the whole mask
 * and end with 0.
 */
#include <gtest/gtest.h>

#include <vector>

#include "poker/eval/CardMask.h"
#include "poker/eval/CardSet.h"
#include "tests/poker/eval/EvalTest_support.h"

namespace poker {
namespace {

using test::Card;
using test::Cards;

// The mask is passed by value, so draining it here leaves the caller's mask intact; the size limit
// stops a TakeNext that never runs dry.
std::vector<CardCode> TakeAll(CardMask mask) {
  std::vector<CardCode> out;
  CardCode c;
  while (mask.TakeNext(c) && out.size() < 1000) out.push_back(c);
  return out;
}

TEST(CardMaskTest, FullMaskHandsOutEveryCardSpadesFirst) {
  CardMask mask;
  mask.Fill();
  const auto cards = TakeAll(mask);
  ASSERT_EQ(cards.size(), 52u);
  EXPECT_EQ(cards.front(), Card("2s"));
  EXPECT_EQ(cards[12], Card("As"));
  EXPECT_EQ(cards[13], Card("2h"));
  EXPECT_EQ(cards[26], Card("2d"));
  EXPECT_EQ(cards.back(), Card("Ac"));
}

TEST(CardMaskTest, TakeNextRemovesWhatItHandsOut) {
  CardMask mask;
  mask.Fill();
  mask.RemoveSet(Cards("2s 3s As 2h"));
  CardCode c;
  ASSERT_TRUE(mask.TakeNext(c));
  EXPECT_EQ(c, Card("4s"));
  EXPECT_FALSE(mask.Contains(c));
  EXPECT_FALSE(mask.Contains(Card("As")));
  EXPECT_TRUE(mask.Contains(Card("Kh")));
  // 52 less the four removed and the 4s just taken.
  EXPECT_EQ(TakeAll(mask).size(), 47u);

  CardMask empty;
  empty.Clear();
  CardCode untouched = Card("9d");
  EXPECT_EQ(empty.TakeNext(untouched), 0);
  EXPECT_EQ(untouched, Card("9d"));
}

TEST(CardMaskTest, WildCardsComeLastAceLikeFirst) {
  CardMask mask;
  mask.Clear();
  mask.AddSet(Cards("W B W Kd"));
  // Wild cards are counted, not flagged, so the same one can be held twice.
  EXPECT_EQ(mask.wild14, 2);
  EXPECT_EQ(mask.wild13, 1);
  EXPECT_TRUE(mask.Contains(kWildCard));
  EXPECT_EQ(TakeAll(mask), (std::vector<CardCode>{Card("Kd"), kWildAceCard, kWildCard, kWildCard}));

  mask.Remove(kWildCard);
  mask.Remove(kWildAceCard);
  mask.Remove(kWildAceCard);  // already none: stays 0
  EXPECT_EQ(mask.wild14, 1);
  EXPECT_EQ(mask.wild13, 0);
  EXPECT_FALSE(mask.Contains(kWildAceCard));
}

TEST(CardMaskTest, SuitWords) {
  CardMask mask;
  mask.Clear();
  mask.Add(Card("Ah"));
  mask.Add(Card("3c"));
  // The bit number is the rank index: 12 for the ace, 1 for the three.
  EXPECT_EQ(mask.hearts, 1 << 12);
  EXPECT_EQ(mask.clubs, 1 << 1);
  EXPECT_EQ(&mask.SuitMaskFor(Card("5s")), &mask.spades);
  EXPECT_EQ(&mask.SuitMaskForConst(Card("5d")), &mask.diamonds);
  EXPECT_EQ(&mask.SuitMaskFor(kWildCard), &mask.clubs);  // any other suit
  // Its suit matches none of the four, yet it must not fall through to clubs as the wild card's
  // lookup does.
  mask.Add(CardCode());  // no card: nothing
  EXPECT_EQ(mask.clubs, 1 << 1);

  uint16_t word = 0x0014;  // bits 2 and 4
  CardCode c = Card("2h");
  // Bit 2 is the lowest, so the rank becomes index 2, a four, while the suit already in the code
  // stays hearts.
  EXPECT_EQ(TakeLowestRankBit(word, c), 1);
  EXPECT_EQ(c, Card("4h"));
  EXPECT_EQ(word, 0x0010);
  uint16_t high = 0xE000;  // no bit among 0 .. 12
  EXPECT_EQ(TakeLowestRankBit(high, c), 0);
  EXPECT_EQ(high, 0xE000);
  EXPECT_EQ(c, Card("4h"));
}

}  // namespace
}  // namespace poker
