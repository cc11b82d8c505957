// High-draw classes over every five-card hand against counts worked out here, and
// the discards of each class and draw style.

#include <gtest/gtest.h>

#include <array>
#include <map>

#include "poker/analysis/HighDrawClasses.h"
#include "tests/poker/analysis/AnalysisTest_support.h"

namespace poker {
namespace {

using test::Cards;

/// Calls visit(hand) for each of the 2,598,960 five-card hands.
template <typename Visit>
void ForEveryFiveCardHand(Visit visit) {
  CardSet hand;  // refilled through its own operations: the set keeps a key of its cards
  for (int a = 0; a < 48; ++a)
    for (int b = a + 1; b < 49; ++b)
      for (int d = b + 1; d < 50; ++d)
        for (int e = d + 1; e < 51; ++e)
          for (int f = e + 1; f < 52; ++f) {
            hand.Clear();
            for (int i : {a, b, d, e, f}) hand.Add(test::Deck(i));
            visit(hand);
          }
}

TEST(HighDrawClassesTest, PatClassesOfEveryHand) {
  std::map<int, long> byClass, drawsOfMadeHands;
  ForEveryFiveCardHand([&](const CardSet& hand) {
    const int pat = DrawPatClass(hand);
    ++byClass[pat];
    if (pat >= 18 && pat <= 23) ++drawsOfMadeHands[DrawDrawingClass(hand)];
  });
  // No-pair hands by their top rank t: sets of five distinct ranks topped by t that
  // are no straight, in any suits but one suit.
  auto noPair = [](int top) {
    const long straights = top >= 6 ? 1 : 0;  // t-4 .. t
    const long wheel = top == 14 ? 1 : 0;     // A-2-3-4-5 tops out at the ace by rank
    return (test::Binomial(top - 2, 4) - straights - wheel) * (1024 - 4);
  };
  const long tripsOfRank = 4 * 66 * 16, twoPairAcesUp = 12 * 36 * 44, pairOfRank = 6 * 220 * 64;
  std::map<int, long> expected = {
      {0, noPair(6) + noPair(7) + noPair(8) + noPair(9) + noPair(10)},
      {1, noPair(11)}, {2, noPair(12)}, {3, noPair(13)}, {4, noPair(14)},
      {18, 36 * 44 * test::Binomial(9, 2)},
      {20, twoPairAcesUp}, {21, 9 * tripsOfRank}, {22, 3 * tripsOfRank}, {23, tripsOfRank},
      {24, 10200}, {25, 5108}, {26, 3744}, {27, 624}, {28, 40}};
  // Jacks, queens or kings up: 9, 10 or 11 ranks for the lower pair.
  expected[19] = (9 + 10 + 11) * 36 * 44;
  for (int r = 0; r < 13; ++r) expected[5 + r] = pairOfRank;
  EXPECT_EQ(byClass, expected);
  // Two pair and trips hold fewer than four distinct ranks and never four of a suit.
  EXPECT_EQ(drawsOfMadeHands, (std::map<int, long>{{-1, byClass[18] + byClass[19] + byClass[20] +
                                                            byClass[21] + byClass[22] + byClass[23]}}));
}

TEST(HighDrawClassesTest, ClassExamples) {
  const struct {
    const char* hand;
    int pat, drawing;
  } kCases[] = {
      {"As Ks Qs Js Ts", 28, -1}, {"W W W W W", 4, -1},     {"Ks Kh Kd 2c 7s", 22, -1},
      {"Ts Th Td 2c 7s", 21, -1}, {"Ks Kh Qd Qc 7s", 19, -1}, {"Ts Th 9d 9c 7s", 18, -1},
      {"As 2h 3d 4c Ks", 4, 31},  {"2s 3h 4d 5c Ks", 3, 30},  {"Js Qh Kd Ac 5s", 4, 31},
      {"4s 5h 6d 8c 9s", 0, 31},  {"5s 6h 7d 8c 8s", 11, 30}, {"2h 3h 4h 5h 6c", 24, 29},
      {"9h Th Jh Qh 2c", 2, 29},  {"2s 5h 8d Jc Ks", 3, -1},  {"As Ah 2d 7c 9s", 17, -1},
      {"2s 2h 7d 9c Ks", 5, -1},  {"As Ad Ac Kh Kd", 26, -1}, {"As Ah Ad Ac 2d", 27, -1},
      {"2s 4s 6s 8s Ts", 25, -1}};
  for (const auto& c : kCases) {
    EXPECT_EQ(DrawPatClass(Cards(c.hand)), c.pat) << c.hand;
    EXPECT_EQ(DrawDrawingClass(Cards(c.hand)), c.drawing) << c.hand;
  }
}

TEST(HighDrawClassesTest, Discards) {
  using Flags = std::array<int32_t, 5>;
  const struct {
    const char* hand;
    int drawClass, style;
    Flags expected;
  } kCases[] = {
      {"5s 6h 7d 8c 8s", 30, -1, {0, 0, 0, 1, 0}},  // one card of the pair, the first
      {"4s 5h 6d 8c 9s", 31, -1, {1, 0, 0, 0, 0}},
      {"As 2h 3d 4c Ks", 31, -1, {0, 0, 0, 0, 1}},
      {"Js Qh Kd Ac 5s", 31, 1, {0, 0, 0, 0, 1}},
      {"2s 3h 4d 5c Ks", 30, 2, {0, 0, 0, 0, 1}},
      {"9h Th Jh Qh 2c", 29, -1, {0, 0, 0, 0, 1}},
      {"9h Th Jd Qc 2s", 29, -1, {1, 1, 1, 1, 1}},  // no suit of four: everything goes
      {"As Ah Ad Ac 2d", 27, 2, {0, 0, 0, 0, 1}},
      {"2h 3h 4h 5h 6c", 24, -1, {0, 0, 0, 0, 0}},
      {"Ks Kh Kd 2c 7s", 22, -1, {0, 0, 0, 1, 0}},  // trips and the highest kicker
      {"Ks Kh Kd 2c 7s", 22, 2, {0, 0, 0, 1, 1}},
      {"Ks Kh Qd Qc 7s", 19, 2, {0, 0, 0, 0, 1}},
      {"2s 2h 7d 9c Ks", 5, -1, {0, 0, 1, 1, 1}},
      {"2s 2h 7d 9c Ks", 5, 2, {0, 0, 1, 1, 0}},
      {"2s 2h 7d 9c Ks", 5, 1, {0, 0, 1, 0, 0}},
      {"2s 5h 8d Jc Ks", 3, -1, {1, 1, 1, 0, 0}},
      {"2s 5h 8d Jc Ks", 3, 2, {1, 1, 0, 0, 0}},
      {"2s 5h 8d Jc Ks", 3, 7, {1, 0, 0, 0, 0}},   // any other style draws one
      {"2s 5s 8d Jc Ks", 3, 2, {0, 0, 1, 1, 0}},   // three spades kept for two
      {"2s 5h 8d Jc Ks", 3, 0, {0, 0, 0, 0, 0}},
      {"As Ks Qs Js Ts", -1, 0, {0, 0, 0, 0, 0}},
  };
  for (const auto& c : kCases) {
    Flags flags = {7, 7, 7, 7, 7};
    ChooseHighDiscards(Cards(c.hand), static_cast<int16_t>(c.drawClass), flags.data(),
                       static_cast<int16_t>(c.style));
    EXPECT_EQ(flags, c.expected) << c.hand << " class " << c.drawClass << " style " << c.style;
  }
  // Class -1 (or any outside 0 .. 31) with a style that draws leaves the flags alone.
  for (int drawClass : {-1, 32}) {
    Flags flags = {3, 1, 4, 1, 5};
    ChooseHighDiscards(Cards("2s 5h 8d Jc Ks"), static_cast<int16_t>(drawClass), flags.data(), -1);
    EXPECT_EQ(flags, (Flags{3, 1, 4, 1, 5}));
  }
}

}  // namespace
}  // namespace poker
