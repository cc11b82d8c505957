#include "poker/players/CardCodes.h"

#include <gtest/gtest.h>

#include <set>

namespace poker {
namespace {

Card Numbered(int32_t n) {
  Card c;
  c.SetValue(n);
  return c;
}

TEST(CardCodes, EveryCardBothWays) {
  // Suit index 0..3 to 0x40, 0x10, 0x20, 0x30; rank index 0 (ace) to 12, n to n - 1.
  const uint8_t suits[4] = {0x40, 0x10, 0x20, 0x30};
  std::set<uint8_t> seen;
  for (int32_t n = 0; n < 52; ++n) {
    const int32_t r = n % 13;
    const uint8_t want = static_cast<uint8_t>(suits[n / 13] + (r == 0 ? 12 : r - 1));
    const CardCode code = CardToCode(Numbered(n));
    EXPECT_EQ(code.code, want) << "card " << n;
    EXPECT_TRUE(code.IsNatural());
    EXPECT_EQ(CardCodeToNumber(code), n) << "back from " << int{code.code};
    seen.insert(code.code);
  }
  EXPECT_EQ(seen.size(), 52u);
  EXPECT_EQ(CardCodeToNumber(kWildCard), -1);
  EXPECT_EQ(CardCodeToNumber(CardCode()), -1);
  EXPECT_EQ(CardNumberToCode(52).code, CardCode::kNoCard);
  EXPECT_EQ(CardNumberToCode(-1).code, CardCode::kNoCard);
}

TEST(CardCodes, WildVariants) {
  struct Case {
    int32_t card;
    uint8_t plain, threesNines, spadeQueen;
  } cases[] = {
      {0, 0x4C, 0x4C, 0x4C},   // ace of spades
      {1, 0x40, 0x40, 0x40},   // deuce of spades
      {12, 0x4B, 0x4B, 0x4B},  // king of spades
      {13, 0x1C, 0x1C, 0x1C},  // ace of suit 1
      {39, 0x3C, 0x3C, 0x3C},  // ace of suit 3
      {51, 0x3B, 0x3B, 0x3B},  // king of suit 3
      {11, 0x4A, 0x4A, 0x6E},  // queen of spades
      {24, 0x1A, 0x1A, 0x1A},  // queen of suit 1
      {2, 0x41, 0x6E, 0x41},   // three of spades
      {47, 0x37, 0x6E, 0x37},  // nine of suit 3
      {22, 0x18, 0x18, 0x18},  // ten of suit 1
  };
  for (const Case& c : cases) {
    const Card card = Numbered(c.card);
    EXPECT_EQ(CardToCode(card).code, c.plain) << c.card;
    EXPECT_EQ(CardToCodeThreesNinesWild(card).code, c.threesNines) << c.card;
    EXPECT_EQ(CardToCodeSpadeQueenWild(card).code, c.spadeQueen) << c.card;
  }
  int wild = 0;
  for (int32_t n = 0; n < 52; ++n) wild += CardToCodeThreesNinesWild(Numbered(n)) == kWildCard;
  EXPECT_EQ(wild, 8);
}

}  // namespace
}  // namespace poker
