// Where the play dialog stands over the table of each family: across as the
// table has always put it (right of the board in hold'em, in the middle for
// the others), and clear of the rule lines the play scripts show under the pot
// while the person decides.

#include <gtest/gtest.h>

#include "tests/poker/room/PokerWorld.h"

namespace poker_room_test {
namespace {

struct PlaceCase {
  const char* name;
  int32_t variant;
  int32_t dx;  // from the middle of the screen
};

constexpr PlaceCase kPlaceCases[] = {
    {"5 Card Draw", poker::kFiveDraw, 0},
    {"7 Card Stud Hi-Lo", poker::kSevenStudHiLo, 0},
    {"Texas Hold'em", poker::kTexasHoldem, 50},
};

class PokerDialogPlacesTest : public PokerWorld {};

TEST_F(PokerDialogPlacesTest, ThePlayDialogLeavesTheRuleLinesToRead) {
  for (const PlaceCase& c : kPlaceCases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(SeatAlice(1000, c.variant), nullptr);
    Table()->ShowRuleLines("Worst Card Showing Blind Open", "5-4-3-2-A Best Low Hand");
    PokerPlayDialog* play = Table()->PlayDialog();
    EXPECT_EQ(play->GetLeft(), (640 - play->GetWidth()) / 2 + c.dx);
    for (int32_t line = 0; line < 2; ++line) {
      qorText* rule = Table()->RuleLine(line);
      ASSERT_TRUE(rule->IsVisible());
      // The letters stand in the middle of the line's box.
      const int32_t inkTop = rule->GetRect().top + (rule->GetBoxHeight() - rule->GetTextHeight()) / 2;
      const int32_t inkLeft = 320 - rule->GetTextWidth() / 2, inkRight = 320 + rule->GetTextWidth() / 2;
      const bool across = inkLeft < play->GetLeft() + play->GetWidth() && play->GetLeft() < inkRight;
      EXPECT_FALSE(across && play->GetTop() + play->GetHeight() > inkTop) << "rule line " << line << " is covered";
    }
    EXPECT_GE(play->GetTop(), 24) << "below the menu bar's edge";
    game_->RequestRoom(kRoomCasinoFloor);
    Frames(3);
  }
}

}  // namespace
}  // namespace poker_room_test
