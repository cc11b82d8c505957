// What nothing may cover at the craps table: every seat's plaque, the name and
// the bank on it, lies clear of the menu bar and of the folded tutorial tab.

#include <gtest/gtest.h>

#include "casino/CasinoRoom.h"
#include "casino/characters/BoardCharacter.h"
#include "casino/characters/Plaque.h"
#include "casino/dialogs/TutorialDialog.h"
#include "platform/runtime/Window.h"
#include "tests/casino/room/Covering.h"
#include "tests/games/craps/room/CrapsWorld.h"

namespace craps_test {
namespace {

class CrapsLayout : public CrapsWorld {};

TEST_F(CrapsLayout, EverySeatsPlaqueLiesClearOfTheMenuBarAndTheTutorialTab) {
  // The computers are needed as well as the person: the loop below dereferences the player of each
  // seat without a null check, so no seat may be empty.
  Seat(1, true);
  Craps* c = Enter();
  ASSERT_NE(c, nullptr);
  ASSERT_GT(RunUntil([&] { return c->Table().IsBettingOpen(); }, 3000), 0);
  auto* room = dynamic_cast<CasinoRoom*>(game_->GetRoom());
  ASSERT_NE(room, nullptr);
  // The bar has to exist and be on screen before the plaques are measured, since a count of zero
  // covered pixels tells nothing about a bar that is not up.
  ASSERT_NE(room->GetMenuBar(), nullptr);
  ASSERT_TRUE(room->GetMenuBar()->IsShown());
  TutorialDialog* tutorial = GetTutorialDialog();
  ASSERT_NE(tutorial, nullptr);
  ASSERT_TRUE(tutorial->IsShown()) << "a new player starts in tutorial mode";
  VWindow* window = app_->GetWindow();
  for (int32_t seat = 0; seat < craps::kSeatCount; ++seat) {
    // The cast gives null for a character of another type, and the assertion then ends the test
    // before the plaque is asked for.
    auto* figure = dynamic_cast<BoardCharacter*>(c->GetPlayer(seat)->GetCharacter());
    ASSERT_NE(figure, nullptr);
    Plaque* plaque = figure->GetPlaqueObject();
    ASSERT_NE(plaque, nullptr);
    ASSERT_TRUE(plaque->IsVisible()) << "seat " << seat;
    for (qorText* line : {plaque->GetNameLine(), plaque->GetBankLine()}) {
      ASSERT_NE(line, nullptr) << "seat " << seat;
      const qorRECT box = room_test::InkBox(line);
      // Expectations, unlike the assertions above, let the loop go on, so one run reports each
      // covered line on every seat, against both the bar and the tab.
      EXPECT_EQ(room_test::PixelsUnderMenuBar(window, room, box), 0)
          << "the menu bar covers \"" << line->GetText() << "\" on seat " << seat << "'s plaque";
      EXPECT_EQ(room_test::PixelsUnderTutorial(window, tutorial, box), 0)
          << "the tutorial tab covers \"" << line->GetText() << "\" on seat " << seat << "'s plaque";
    }
  }
}

}  // namespace
}  // namespace craps_test
