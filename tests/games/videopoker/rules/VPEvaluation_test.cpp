// Pay rows of hands that sit on the edges of the predicates and the pay
// tables' special values.

#include <gtest/gtest.h>

#include "games/videopoker/rules/VPBestHandAI.h"
#include "games/videopoker/rules/VPMachineTypes.h"
#include "tests/games/videopoker/rules/VPCardsText_support.h"

namespace {

using videopoker::PayoutCredits;
using videopoker::VPBestHandAI;

// A hand and the pay row it must land on. Rows count from 0 at the top of the machine's pay table,
// and -1 means the hand pays nothing.
struct RowCase {
  const char* name;
  int32_t type;
  const char* hand;
  int32_t row;
};

class PayRow : public testing::TestWithParam<RowCase> {};

// ParseHand puts the cards in rank order with the joker last, so the order in which a case writes
// its cards does not change what Evaluate sees.
TEST_P(PayRow, IsTheFirstRowThatHolds) {
  const RowCase& c = GetParam();
  VPBestHandAI ai;
  EXPECT_EQ(ai.Evaluate(c.type, vptest::ParseHand(c.hand)), c.row) << c.hand;
}

// The row of one hand shifts with the machine: an ace-low straight flush is row 1 on type 0, row 3
// on type 8 and row 4 on type 5, where wild royals and five of a kind take rows above it. The ace
// has rank 14 and sorts last even in A 2 3 4 5, and K A 2 3 4 must not wrap round into a straight.
const RowCase kRowCases[] = {
    {"WheelStraightFlushType0", 0, "As 2s 3s 4s 5s", 1},
    {"WheelStraightFlushType5", 5, "Ah 2h 3h 4h 5h", 4},
    {"WheelStraightFlushType8", 8, "Ad 2d 3d 4d 5d", 3},
    {"RoyalType0", 0, "Th Jh Qh Kh Ah", 0},
    {"WheelStraightAceSortedLast", 1, "Ac 2d 3h 4s 5c", 5},
    {"KingHighIsNoWheel", 0, "Kc Ad 2h 3s 4c", -1},
    {"ThreeDeucesAndPairIsFive", 5, "2c 2d 2h Kc Kd", 3},
    {"ThreeDeucesOffsuitIsFour", 6, "2c 2d 2h Ks Qc", 5},
    {"ThreeDeucesSuitedIsWildRoyal", 7, "2c 2d 2h Ks Qs", 2},
    {"FourDeucesWhateverTheFifth", 5, "2c 2d 2h 2s 7c", 1},
    {"NaturalRoyalDeuces", 5, "Ts Js Qs Ks As", 0},
    {"DeuceRoyalIsWildRoyal", 5, "2c Js Qs Ks As", 2},
    {"JokerAndFourDeucesType10", 10, "Jk 2c 2d 2h 2s", 0},
    {"JokerThreeDeucesKingIsWildRoyal", 10, "Jk 2c 2d 2h Kc", 3},
    {"FourDeucesType10", 10, "2c 2d 2h 2s 9h", 2},
    {"JokerTwoPairIsFullHouse8", 8, "Jk 5c 5d 9h 9s", 5},
    {"JokerTwoPairIsFullHouse9", 9, "Jk 5c 5d 9h 9s", 5},
    {"JokerLoneKingType8", 8, "Jk 3c 6d 9h Ks", 10},
    {"JokerLoneKingType9", 9, "Jk 3c 6d 9h Ks", -1},
    {"JokerPairNotStraight", 8, "Jk 5c 5d 6h 7s", 8},
    {"JokerAceLowStraight", 9, "Jk 2c 3d 4h As", 7},
    {"JokerGapStraight", 8, "Jk Tc Jd Qh As", 7},
    {"NaturalKingsType8", 8, "Kc Kd 3h 7s 9c", 10},
    {"QueensNotType8", 8, "Qc Qd 3h 7s 9c", -1},
    {"TensPayType3", 3, "Tc Td 3h 7s 9c", 8},
    {"TensPayType4", 4, "Tc Td 3h 7s Kc", 8},
    {"TensNotType0", 0, "Tc Td 3h 7s Kc", -1},
    {"JacksType2", 2, "Jc Jd 3h 7s Kc", 10},
    {"JacksType4", 4, "Jc Jd 3h 7s Kc", 8},
    {"FourAcesType2", 2, "Ac Ad Ah As 3c", 2},
    {"FourQueensType2", 2, "Qc Qd Qh Qs 3c", 3},
    {"FourFivesType2", 2, "5c 5d 5h 5s Kc", 4},
    {"FullHouseType2", 2, "5c 5d 5h Ks Kc", 5},
    {"TwoPairType2", 2, "5c 5d 8h Ks Kc", 9},
    {"DeucesTwoPairPaysNothing", 5, "5c 5d 8h Ks Kc", -1},
    {"DeuceAndTwoPairIsFullHouse", 6, "2c 5d 5h Ks Kc", 6},
    {"DeuceAndPairIsThree", 7, "2c 5d 5h 9s Kc", 9},
    {"TwoDeucesIsThree", 5, "2c 2d 5h 9s Kc", 9},
    {"DeucesAreNaturalOnType0", 0, "2c 2d 5h 9s Kc", -1},
    {"JokerFlush", 9, "Jk 3h 7h 9h Qh", 6},
    {"Type10NaturalRoyal", 10, "Th Jh Qh Kh Ah", 1},
};

INSTANTIATE_TEST_SUITE_P(Hands, PayRow, testing::ValuesIn(kRowCases),
                         [](const testing::TestParamInfo<RowCase>& info) { return std::string(info.param.name); });

// Pay is per coin except for the top row at five coins. On type 0 the royal pays 250 a coin up to
// four (4 give 1000) but 1000 a coin at five (5000); on type 2 it goes from 375 to 500 a coin. Row
// -1, row 9 of type 0, whose rows end at 8, and the unknown type 11 must all pay 0.
TEST(Payout, RoyalAtFiveCoinsAndTheMultiples) {
  struct Case {
    int32_t type, row, coins, credits;
  } cases[] = {
      {0, 0, 5, 5000}, {0, 0, 4, 1000}, {1, 0, 5, 5000}, {2, 0, 5, 2500}, {2, 0, 4, 1500}, {3, 0, 5, 4000},
      {5, 0, 5, 4000}, {7, 0, 5, 4000}, {8, 0, 5, 5000}, {9, 0, 5, 2500}, {10, 0, 5, 20000}, {2, 2, 5, 400},
      {2, 1, 1, 75},   {4, 7, 3, 3},    {4, 8, 3, 3},    {0, -1, 5, 0},   {0, 9, 5, 0},     {11, 0, 5, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PayoutCredits(c.type, c.row, c.coins), c.credits)
        << "type " << c.type << " row " << c.row << " coins " << c.coins;
  }
}

// AddSorted moves cards as they arrive, so PositionAt is needed to get from a sorted index back to
// where the card was dealt. The joker has rank 20 and ends up behind the ace.
TEST(Hand, KeepsRankOrderAndPositions) {
  const videopoker::VPHand hand = vptest::ParseHand("Kc Jk 2d Ah 2s");
  ASSERT_EQ(hand.Count(), 5);
  const int8_t ranks[] = {2, 2, 13, 14, 20};
  // The second deuce is no higher than the lowest card, so it goes first.
  const int32_t positions[] = {4, 2, 0, 3, 1};
  for (int32_t i = 0; i < 5; ++i) {
    EXPECT_EQ(hand.At(i).rank, ranks[i]) << i;
    EXPECT_EQ(hand.PositionAt(i), positions[i]) << i;
  }
}

// Two decks with the same seed must shuffle alike, card for card, with and without the joker.
TEST(Deck, HoldsEveryCardOnceAndShufflesBySeed) {
  for (bool joker : {false, true}) {
    videopoker::VPDeck a(joker, 7);
    videopoker::VPDeck b(joker, 7);
    ASSERT_EQ(a.Count(), joker ? 53 : 52);
    // Before the shuffle the first card is the joker in the 53-card deck and an ace in the 52-card
    // one.
    EXPECT_TRUE(joker ? a.At(0).IsJoker() : a.At(0).rank == 14);
    a.Shuffle();
    b.Shuffle();
    // Indexed by Card::Index and sized for the larger deck. As Count was checked first, finding no
    // index twice means that no card was lost or doubled by the shuffle.
    bool seen[53] = {};
    for (int32_t i = 0; i < a.Count(); ++i) {
      EXPECT_EQ(a.At(i), b.At(i));
      const int32_t index = a.At(i).Index();
      EXPECT_FALSE(seen[index]);
      seen[index] = true;
    }
    // Ten cards a hand at most: the deal goes on from the top down.
    const videopoker::Card top = a.At(a.Count() - 1);
    // Dealing starts at the highest index, so the last card of the shuffled deck comes out first
    // and Dealt goes from 0 to 1.
    EXPECT_EQ(a.Deal(), top);
    EXPECT_EQ(a.Dealt(), 1);
  }
}

}  // namespace
