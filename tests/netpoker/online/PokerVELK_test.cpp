// The poker client's table code from the table's "game" option: the game's
// tens and the stake's units, the later name or stake winning where one text
// holds another, and no code without both.

#include <gtest/gtest.h>

#include "netpoker/online/PokerVELK.h"

namespace {

TEST(PokerVELK, TheTableCodeOfAnOptionText) {
  struct Case {
    const char* option;
    int code;
  } cases[] = {
      {"5-Card Draw $100", 11},
      {"5-Card Draw Lowball $2500", 23},
      {"5-Card Draw Lowball $25", 20},
      {"Texas Hold'em $2,500", 43},
      {"Texas Hold'em $25", 40},
      {"7-Card Stud $500", 32},
      {"7-Card Stud", -1},
      {"Blackjack $25", -1},
      {"", -1},
  };
  for (const Case& c : cases) EXPECT_EQ(PokerVELK::CodeOfOption(c.option), c.code) << c.option;
  EXPECT_EQ(PokerVELK::CodeOfOption(nullptr), -1);
}

}  // namespace
