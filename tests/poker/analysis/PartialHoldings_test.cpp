// Partial classes, straight and low completions against plain enumerations of the
// cards to come, and the pass pick.

#include <gtest/gtest.h>

#include <array>
#include <random>

#include "poker/analysis/PartialHoldings.h"
#include "tests/poker/analysis/AnalysisTest_support.h"

namespace poker {
namespace {

using test::Cards;

// Both functions must give the same number for each holding. The rows run from no cards to four,
// and the class turns on how ranks repeat and which cards share suits. The one five-card row lands
// in 27, the class four of a kind also gets.
TEST(PartialHoldingsTest, ClassExamples) {
  const struct {
    const char* cards;
    // For a pair with two side cards the suits split five ways: 9s 9h with Kc 4d shares none (17),
    // Ks 4d ties one side card to the pair (18), Kc 4c suits only the side cards (19), Ks 4h ties
    // each to a different nine (20), and Ks 4s ties both to the same nine (21).
    int expected;
  } kCases[] = {{"", 1},
                {"Ah", 2},
                {"Ah Kd", 3},
                {"Ah Kh", 4},
                {"Ah Ad", 5},
                {"Ah Kd Qc", 6},
                {"Ah Kh Qc", 7},
                {"Ah Kh Qh", 8},
                {"Ah Ad Qc", 9},
                {"Ah Ad Qh", 10},
                {"Ah Ad Ac", 11},
                {"Ah Kd Qc Js", 12},
                {"Ah Kh Qc Js", 13},
                {"2h 5h 9s Ks", 14},
                {"2h 5h 9h Ks", 15},
                {"2h 5h 9h Kh", 16},
                {"9s 9h Kc 4d", 17},
                {"9s 9h Ks 4d", 18},
                {"9s 9h Kc 4c", 19},
                {"9s 9h Ks 4h", 20},
                {"9s 9h Ks 4s", 21},
                {"9s 9h Kc Kd", 22},
                {"9s 9h Kc Ks", 23},
                {"9s 9h Ks Kh", 24},
                {"9s 9h 9d 4c", 25},
                {"9s 9h 9d 4s", 26},
                {"9s 9h 9d 9c", 27},
                {"9s Th Jd Qc Ks", 27}};
  for (const auto& c : kCases) {
    EXPECT_EQ(PartialHandClass(Cards(c.cards)), c.expected) << c.cards;
    EXPECT_EQ(BoardPartialClass(Cards(c.cards)), c.expected) << c.cards;
  }
}

/// The straight completions counted card by card: every set of `toCome` unseen
/// cards of distinct ranks that makes five consecutive ranks with those held.
int PlainStraightCompletions(const CardSet& held, int toCome) {
  int count = 0;
  test::ForEachSubset(test::DeckWithout({&held}), toCome, [&](const std::vector<CardCode>& more) {
    // rank runs from 1 to 14 and covers held and added cards; seen covers the added cards alone,
    // so an added card may still repeat a held rank.
    bool rank[15] = {}, seen[13] = {};
    for (CardCode c : more) {
      if (seen[c.GetRank().index]) return;  // the count takes distinct ranks only
      seen[c.GetRank().index] = true;
    }
    auto mark = [&rank](CardCode c) {
      rank[c.GetRank().HighValue().value] = true;
      // The ace is marked at 14 and again at 1, so the run ending at top 5 finds A 2 3 4 5.
      if (c.GetRank() == kRankAce) rank[1] = true;
    };
    for (int i = 0; i < held.GetCount(); ++i) mark(held.GetCard(i));
    for (CardCode c : more) mark(c);
    for (int top = 14; top >= 5; --top) {
      bool run = true;
      for (int q = top - 4; q <= top; ++q) run = run && rank[q];
      if (run) {
        ++count;
        // Leaving at the first run counts a set once even when it completes several straights.
        return;
      }
    }
  });
  return count;
}

TEST(PartialHoldingsTest, StraightCompletions) {
  int32_t count = -1;
  int16_t suits = -1;
  CountStraightCompletions(Cards("Ts Jh Qd Kc 2s 3h 3d"), count, suits);
  EXPECT_EQ(count, 8);  // the four aces and the four nines
  EXPECT_EQ(suits, 2);
  CountStraightCompletions(Cards("As 2h 3d 4c Ks Kh 9d"), count, suits);
  EXPECT_EQ(count, 4);  // the fives
  for (const char* text : {"7s 8h", "As Kd Qh", "5s 6s 7s 8s", "2c 9d Ts Jh Qd", "As 2h 5d 9c"}) {
    const CardSet held = Cards(text);
    CountStraightCompletions(held, count, suits);
    // The first count fills up to eight cards and the Cross one up to seven, neither adding more
    // than four. Four held cards thus get four and then three to come, five held cards three and
    // then two.
    EXPECT_EQ(count, PlainStraightCompletions(held, std::min(4, 8 - held.GetCount()))) << text;
    EXPECT_EQ(suits, held.MaxSuitCount());
    CountStraightCompletionsCross(held, count, suits);
    EXPECT_EQ(count, PlainStraightCompletions(held, std::min(4, 7 - held.GetCount()))) << text;
  }
}

// Only c1 and the four drawn cards form the low; holding and c2 just leave the deck. With 3d in
// c1, drawing Ah 4c 5c 7s gives 7 5 4 3 1, which equals a and beats b, so cells 1 and 3 each grow
// by one.
TEST(PartialHoldingsTest, LowRankCompletionsAgainstACardByCardCount) {
  const struct {
    const char* holding;
    const char* c1;
    const char* c2;
  } kCases[] = {{"As 2h", "3d", "Kc Kd"}, {"9s 9h 4c", "Ad 5d", "2c 2d 2h"}, {"", "Ac 2c 3c 4c", ""},
                {"7s", "", "3h 3s 3c"}};
  const HandValue a = test::Value(kHighCard, 7, 5, 4, 3, 1), b = test::Value(kHighCard, 13, 12, 11, 10, 8);
  for (const auto& c : kCases) {
    const CardSet holding = Cards(c.holding), c1 = Cards(c.c1), c2 = Cards(c.c2);
    int32_t counts[6];
    CountLowRankCompletions(holding, a, b, c1, c2, counts);
    std::array<int32_t, 6> expected{};
    test::ForEachSubset(test::DeckWithout({&holding, &c1, &c2}), 4, [&](const std::vector<CardCode>& four) {
      bool present[14] = {};
      for (CardCode x : four) present[x.GetRank().LowValue().value] = true;
      for (int i = 0; i < c1.GetCount(); ++i) present[c1.GetCard(i).GetRank().LowValue().value] = true;
      int r[5], n = 0;
      for (int q = 1; q <= 13 && n < 5; ++q)
        if (present[q]) r[n++] = q;
      // r is filled from the lowest rank up, so it is read backwards to put the top card first.
      // With fewer than five ranks the 14 stands above a king, the highest low rank, and the draw
      // falls in cells 2 and 5.
      const HandValue low = n < 5 ? test::Value(kHighCard, 14) : test::Value(kHighCard, r[4], r[3], r[2], r[1], r[0]);
      ++expected[low < a ? 0 : low == a ? 1 : 2];
      ++expected[low < b ? 3 : low == b ? 4 : 5];
    });
    EXPECT_EQ(std::vector<int32_t>(counts, counts + 6), std::vector<int32_t>(expected.begin(), expected.end()))
        << c.holding << " / " << c.c1 << " / " << c.c2;
  }
}

TEST(PartialHoldingsTest, PassPick) {
  int32_t positions[3] = {9, 9, 9};
  // The stale 2c and the nines in positions must be gone after the call, which shows that the
  // outputs are replaced and not added to.
  CardSet pass = Cards("2c"), keep;
  PickCardsToPass(Cards("Ac 2d 3h 4s Jc Qd Kh"), positions, pass, keep);
  EXPECT_EQ((std::array<int32_t, 3>{positions[0], positions[1], positions[2]}), (std::array<int32_t, 3>{2, 1, 0}));
  EXPECT_EQ(pass, Cards("Jc Qd Kh"));
  EXPECT_EQ(keep.GetCount(), 4);
  for (const char* c : {"Ac", "2d", "3h", "4s"}) EXPECT_TRUE(keep.Contains(test::Card(c))) << c;

  // No five distinct low cards: the last three cards.
  PickCardsToPass(Cards("Ac Ad Kh Ks Qc Qd 2h"), positions, pass, keep);
  EXPECT_EQ((std::array<int32_t, 3>{positions[0], positions[1], positions[2]}), (std::array<int32_t, 3>{2, 1, 0}));
  EXPECT_EQ(pass, Cards("Qc Qd 2h"));

  // The low's four lowest cards stay wherever they sit; positions count from the last.
  PickCardsToPass(Cards("Kh 2d 9c 3h Ac 4s Qd"), positions, pass, keep);
  // Among seven cards Kh is first, so position 6, 9c is third, so 4, and Qd is last, so 0. The
  // nine is passed although it is the low's fifth card.
  EXPECT_EQ((std::array<int32_t, 3>{positions[0], positions[1], positions[2]}), (std::array<int32_t, 3>{6, 4, 0}));
  EXPECT_EQ(pass, Cards("Kh 9c Qd"));
}

}  // namespace
}  // namespace poker
