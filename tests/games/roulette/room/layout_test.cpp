// What nothing may cover at the roulette table: every seat's plaque (the name
// and the bank on it) lies clear of the menu bar and of the folded tutorial
// tab, and so does the whole board of the last numbers, which also lies clear
// of a tournament's round panel in the same corner.

#include <gtest/gtest.h>

#include "casino/CasinoRoom.h"
#include "casino/characters/BoardCharacter.h"
#include "casino/characters/Plaque.h"
#include "casino/dialogs/TutorialDialog.h"
#include "casino/tournament/TournamentDialogs.h"
#include "framework/qorProp.h"
#include "games/roulette/RouletteDialogs.h"
#include "platform/runtime/Window.h"
#include "tests/casino/room/Covering.h"
#include "tests/games/roulette/room/RouletteWorld.h"

namespace roulette_test {
namespace {

class RouletteLayout : public RouletteWorld {
 protected:
  /// Alice and three computer characters; one spin played, so the board shows a number.
  void SetUp() override {
    Persons({{"Alice", 1000}});
    game_->GetPlayerRecord(0)->charactersOn = 1;
    ReviewDialog(false);
    EnterRoulette();
    ASSERT_TRUE(RunToPersonsTurn());
    R()->CurrentPlayer()->SetBetAmount(10, 0);
    ASSERT_TRUE(R()->PlaceHumanBet(roulette::kSpotRed, true));
    R()->GetDoneDialog()->GetButton()->Activate();
    ASSERT_TRUE(RunToPersonsTurn());
    room = TheRouletteRoom();
    tutorial = GetTutorialDialog();
    ASSERT_NE(tutorial, nullptr);
    ASSERT_TRUE(tutorial->IsShown()) << "a new player starts in tutorial mode";
  }
  int32_t UnderTutorial(const qorRECT& box) { return room_test::PixelsUnderTutorial(app_->GetWindow(), tutorial, box); }
  int32_t UnderMenuBar(const qorRECT& box) { return room_test::PixelsUnderMenuBar(app_->GetWindow(), room, box); }
  RouletteRoom* room = nullptr;
  TutorialDialog* tutorial = nullptr;
};

TEST_F(RouletteLayout, EverySeatsPlaqueLiesClearOfTheMenuBarAndTheTutorialTab) {
  for (int32_t seat = 0; seat < roulette::kSeatCount; ++seat) {
    auto* figure = dynamic_cast<BoardCharacter*>(R()->GetPlayer(seat)->GetCharacter());
    ASSERT_NE(figure, nullptr);
    Plaque* plaque = figure->GetPlaqueObject();
    ASSERT_TRUE(plaque && plaque->IsVisible()) << "seat " << seat;
    for (qorText* line : {plaque->GetNameLine(), plaque->GetBankLine()}) {
      ASSERT_NE(line, nullptr);
      const qorRECT box = room_test::InkBox(line);
      EXPECT_EQ(UnderMenuBar(box), 0) << "the menu bar covers \"" << line->GetText() << "\" at seat " << seat;
      EXPECT_EQ(UnderTutorial(box), 0) << "the tutorial tab covers \"" << line->GetText() << "\" at seat " << seat;
    }
  }
}

// Not a corner of any plaque's picture lies under the menu bar's right end.
TEST_F(RouletteLayout, EveryPlaqueIsWholeBesideTheMenuBar) {
  for (int32_t seat = 0; seat < roulette::kSeatCount; ++seat) {
    auto* figure = dynamic_cast<BoardCharacter*>(R()->GetPlayer(seat)->GetCharacter());
    ASSERT_NE(figure, nullptr);
    Plaque* plaque = figure->GetPlaqueObject();
    ASSERT_TRUE(plaque && plaque->IsVisible()) << "seat " << seat;
    EXPECT_EQ(UnderMenuBar(plaque->GetRect()), 0) << "the menu bar covers part of seat " << seat << "'s plaque";
  }
}

TEST_F(RouletteLayout, TheBoardOfTheLastNumbersLiesClearOfTheTutorialTab) {
  ASSERT_NE(R()->HistoryBoard(), nullptr);
  ASSERT_TRUE(R()->HistoryBoard()->IsVisible());
  qorView* newest = R()->HistoryView(0);
  ASSERT_TRUE(newest && newest->IsVisible());
  EXPECT_EQ(UnderTutorial(newest->GetRect()), 0) << "the newest number hides under the tab";
  EXPECT_EQ(UnderTutorial(R()->HistoryBoard()->GetRect()), 0) << "the tab covers the board";
}

TEST_F(RouletteLayout, TheBoardOfTheLastNumbersLiesClearOfTheTournamentsRoundPanel) {
  room->ShowTournStatus(1);
  TournStatusDialog* panel = room->GetTournStatusDialog();
  ASSERT_TRUE(panel && panel->IsShown());
  const int32_t covered = room_test::PixelsCovered(
      app_->GetWindow(), R()->HistoryBoard()->GetRect(), [&] { panel->Hide(); }, [&] { panel->Show(); });
  EXPECT_EQ(covered, 0) << "the round panel covers the board's label";
}

}  // namespace
}  // namespace roulette_test
