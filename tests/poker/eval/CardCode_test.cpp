/*
 * Checks the one-byte card code and the packed hand value. A code keeps the suit in its high
 * nibble and the rank index in its low one, and the index converts to the 1 to 14 scale that hand
 * values store. A hand value orders by category, then top rank, then kickers, the same order as
 * its packed number.
 */
#include <gtest/gtest.h>

#include "poker/eval/CardCode.h"
#include "poker/eval/HandValue.h"
#include "tests/poker/eval/EvalTest_support.h"

namespace poker {
namespace {

// Both nibbles of 255 are 15. The suit is read in place, not shifted down, hence 0xF0.
TEST(CardCodeTest, DefaultCodeIsNoCard) {
  const CardCode none;
  EXPECT_EQ(none.code, 255);
  EXPECT_EQ(none.GetRank().index, 15);
  EXPECT_EQ(none.GetSuit().value, 0xF0);
  EXPECT_FALSE(none.IsNatural());
}

TEST(CardCodeTest, RankAndSuitShareTheByte) {
  CardCode c(kRankAce, kSuitSpades);
  EXPECT_EQ(c.code, 0x4C);
  // Each setter replaces its own nibble and keeps the other: 0x4C turns into 0x3C with the suit,
  // then into 0x30 with the rank.
  c.SetSuit(kSuitHearts);
  EXPECT_EQ(c.code, 0x3C);
  c.SetRank(kRankDeuce);
  EXPECT_EQ(c.code, 0x30);
  c.Set(kRankQueen, kSuitSpades);
  EXPECT_EQ(c.code, 0x4A);
  EXPECT_EQ(kWildAceCard.code, 0x5D);
  EXPECT_EQ(kWildCard.code, 0x6E);
  EXPECT_NE(CardCode(kRankAce, kSuitSpades), CardCode(kRankAce, kSuitClubs));
}

TEST(CardCodeTest, RankConversions) {
  struct Case {
    int index, high, low;
  } const cases[] = {{0, 2, 2}, {8, 10, 10}, {11, 13, 13}, {12, 14, 1}, {13, 14, 1}, {14, 14, 13}};
  // Indices 0 to 12 stand for index + 2, except that the ace is 1 when low. 13 and 14 are the
  // ranks of the two wild codes: both are 14 high, but 1 and 13 low.
  for (const Case& c : cases) {
    const CardRank rank(static_cast<uint8_t>(c.index));
    EXPECT_EQ(rank.HighValue().value, c.high) << "index " << c.index;
    EXPECT_EQ(rank.LowValue().value, c.low) << "index " << c.index;
  }
  EXPECT_EQ(HandRank(1).ToIndex(), kRankAce);
  EXPECT_EQ(HandRank(14).ToIndex(), kRankAce);
  EXPECT_EQ(HandRank(2).ToIndex(), kRankDeuce);
  EXPECT_EQ(HandRank(13).ToIndex(), kRankKing);
}

TEST(HandValueTest, FieldsAndOrder) {
  using test::Value;
  const HandValue royal = Value(kStraightFlush, 14);
  EXPECT_EQ(royal.categoryAndTop, kRoyalFlushByte);
  EXPECT_EQ(royal.GetCategory(), kStraightFlush);
  EXPECT_EQ(royal.GetTopRank().value, 14);

  const HandValue v = Value(kPair, 14, 13, 12, 11, 2);
  EXPECT_EQ(v.kickers, 13 * 4096 + 12 * 256 + 11 * 16 + 2);
  EXPECT_EQ(v.GetKicker1().value, 13);
  EXPECT_EQ(v.GetKicker2().value, 12);
  EXPECT_EQ(v.GetKicker3().value, 11);
  EXPECT_EQ(v.GetKicker4().value, 2);

  // Kickers compare as one word, highest nibble first.
  const HandValue middle = Value(kPair, 14, 13, 12, 11);
  // The kickers here are 0xDCB0, below 0xDCC0 but above 0xDBE0: 12 against 11 in the second nibble
  // settles it before the 14 in the third.
  EXPECT_LT(middle, Value(kPair, 14, 13, 12, 12));
  EXPECT_GT(middle, Value(kPair, 14, 13, 11, 14));
  // The first byte decides before any kicker.
  EXPECT_GT(Value(kPair, 3), Value(kPair, 2, 14, 14, 14, 14));
  EXPECT_GT(Value(kTwoPair, 3, 2), Value(kPair, 14, 13, 12, 11));

  const HandValue same = Value(kFlush, 13, 9, 7, 5, 3);
  EXPECT_TRUE(same == Value(kFlush, 13, 9, 7, 5, 3));
  EXPECT_FALSE(same > Value(kFlush, 13, 9, 7, 5, 3));
  EXPECT_FALSE(same < Value(kFlush, 13, 9, 7, 5, 3));
  EXPECT_TRUE(same >= Value(kFlush, 13, 9, 7, 5, 3));
  EXPECT_TRUE(same <= Value(kFlush, 13, 9, 7, 5, 3));

  EXPECT_EQ(HandValue().Packed(), 0u);
  EXPECT_LT(HandValue(), kWorstHighValue);
  // The smaller value wins in lowball, so the worst low has to exceed even five of a kind and the
  // royal flush.
  EXPECT_EQ(kWorstLowValue.categoryAndTop, 0xFE);
  EXPECT_GT(kWorstLowValue, Value(kFiveOfAKind, 13));
  EXPECT_GT(kWorstLowValue, royal);
  EXPECT_EQ(HandValue::FromPacked(v.Packed()), v);
  // The packed number: category and top in bits 16..23, the kickers below; the
  // byte above it is no part of a value.
  EXPECT_EQ(v.Packed(), 0x2EDCB2u);
  const HandValue unpacked = HandValue::FromPacked(0xFF2EDCB2u);
  EXPECT_EQ(unpacked.categoryAndTop, 0x2E);
  EXPECT_EQ(unpacked.kickers, 0xDCB2);
  EXPECT_EQ(unpacked.unused, 0);
  EXPECT_EQ(unpacked, v);
}

}  // namespace
}  // namespace poker
