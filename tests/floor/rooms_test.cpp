// The rooms around the floor: the start-up chain (intro, first choice, floor),
// the first-choice setting, the credits' scroll and the end screen's splashes.

#include "floor/FloorResources.h"
#include "framework/controls/qorCheckBox.h"
#include "platform/runtime/Application.h"
#include "platform/system/IniFile.h"
#include "tests/floor/FloorWorld.h"

namespace floor_test {
namespace {

// Requests the rooms around the floor, runs frames and checks which room the game ends up in or
// what the room has left behind. Ini() is the application's settings file, through which the
// first-choice screen and the end screen keep their state, so tests that depend on a key write it
// first. A room change takes effect in a frame, so each request or button press is followed by at
// least one before the result is read.
IniFile* Ini() { return GetApplication()->GetSettings(); }

TEST_F(FloorWorld, WithoutAMovieDeviceTheIntroGoesOnToTheFirstChoiceThenTheFloor) {
  People(1, 0);
  game_->RequestRoom(kRoomIntroMovie);
  Frame();
  EXPECT_EQ(game_->GetCurrentRoom(), kRoomIntroMovie);
  EXPECT_EQ(game_->GetRoom()->GetPic(), floorres::kPicIntroBlack);
  Frames(3);
  EXPECT_EQ(game_->GetCurrentRoom(), kRoomFirstChoice);
  auto* choice = dynamic_cast<Room0Minus1*>(game_->GetRoom());
  ASSERT_NE(choice, nullptr);
  EXPECT_TRUE(choice->GetShowAgainBox()->IsChecked());
  choice->GetButton(0)->Activate();
  Frame();
  EXPECT_EQ(game_->GetCurrentRoom(), kRoomCasinoFloor);
}

TEST_F(FloorWorld, WithTheSettingOffTheFirstChoiceBecomesTheFloor) {
  People(1, 0);
  game_->SetShowFirstChoice(0);
  game_->RequestRoom(kRoomFirstChoice);
  Frames(3);
  EXPECT_EQ(game_->GetCurrentRoom(), kRoomCasinoFloor);
}

// 7 is neither of the usual on and off values, so finding it again proves that nothing was
// written. Unchecking stores 0, while unchecking and checking again counts as no change and leaves
// the 7.
TEST_F(FloorWorld, UncheckingShowAgainWritesTheSettingWhenTheScreenIsLeft) {
  ASSERT_NE(Ini(), nullptr);
  struct Case {
    bool uncheck, checkAgain;
    int32_t stored;
  } cases[] = {{false, false, 7}, {true, false, 0}, {true, true, 7}};
  for (const Case& c : cases) {
    Ini()->PutInt(Room0Minus1::kShowKey, 7);
    Enter(kRoomFirstChoice);
    auto* choice = dynamic_cast<Room0Minus1*>(game_->GetRoom());
    ASSERT_NE(choice, nullptr);
    if (c.uncheck) choice->GetShowAgainBox()->Uncheck();
    if (c.checkAgain) choice->GetShowAgainBox()->Check();
    choice->GetButton(0)->Activate();
    Frame();
    // Spells the key out instead of using kShowKey, so renaming the stored setting fails here. A
    // missing key would read as -1.
    EXPECT_EQ(Ini()->GetInt("ShowRoom0Minus1", -1), c.stored) << c.uncheck << c.checkAgain;
  }
}

TEST_F(FloorWorld, TheEndScreenTakesTheThreeSplashesInTurnAndMendsABadIndex) {
  ASSERT_NE(Ini(), nullptr);
  struct Case {
    int32_t stored, picture, next;
  } cases[] = {{0, 1329, 1}, {1, 1330, 2}, {2, 1331, 0}, {7, 1329, 1}, {-3, 1329, 1}};
  for (const Case& c : cases) {
    Ini()->PutInt(RoomEnd::kSplashKey, c.stored);
    // Constructing the room is enough: it reads the index, takes picture 1329 plus that index and
    // stores the next one, with 2 going back to 0. An index outside 0 to 2, such as 7 or -3, is
    // treated as 0.
    RoomEnd end;
    EXPECT_EQ(end.GetPic(), c.picture) << c.stored;
    EXPECT_EQ(Ini()->GetInt(RoomEnd::kSplashKey, -1), c.next) << c.stored;
  }
}

TEST_F(FloorWorld, TheEndScreenQuitsAfterFiveSecondsOrAtAClick) {
  Enter(kRoomEndScreen);
  // 100 frames fall well short of five seconds, so the quit seen below comes from the click.
  Frames(100);
  EXPECT_FALSE(game_->IsQuitting());
  Send(MOUSE_DOWN, 300, 200);
  Frames(2);
  EXPECT_TRUE(game_->IsQuitting());
}

TEST_F(FloorWorld, TheCreditsClimbAPixelEveryFourTicksAndAClickGoesBackToTheFloor) {
  Enter(kRoomCredits);
  auto* credits = dynamic_cast<RoomCredits*>(game_->GetRoom());
  ASSERT_NE(credits, nullptr);
  Frames(2);
  const int32_t start = credits->GetRoll()->GetY();
  Frames(40);
  // 40 ticks at one pixel per four make 10. The tolerance of 1 allows for where in a four-tick
  // step the measuring began.
  EXPECT_NEAR(start - credits->GetRoll()->GetY(), 10, 1);
  EXPECT_EQ(credits->GetRoll()->GetX(), RoomCredits::kRollX);
  Click(320, 240);
  Frame();
  EXPECT_EQ(game_->GetCurrentRoom(), kRoomCasinoFloor);
}

TEST_F(FloorWorld, TheSpeechTestRoomStepsGroupsAndCharactersWithinTheirBounds) {
  Enter(kRoomSpeechTest);
  RoomChar* room = CurrentSpeechTestRoom();
  ASSERT_NE(room, nullptr);
  room->FindButton("SGD")->Activate();
  EXPECT_EQ(room->GetGroup(), 0);
  room->FindButton("SGU10000")->Activate();
  room->FindButton("SGU10000")->Activate();
  // Starting from 0, where "SGD" had no lower group to go to, two steps of 10000 give 20000; the
  // step down of 1000 then gives 19000.
  EXPECT_EQ(room->GetGroup(), 20000);
  room->FindButton("SGD1000")->Activate();
  EXPECT_EQ(room->GetGroup(), 19000);
  EXPECT_EQ(room->GetLine(), 0);
  room->GetCharacter()->SetType(0, 0);
  room->FindButton("Char D")->Activate();
  // Types wrap round at both ends: one down from 0 is 9, and one up from 9 is 0 again.
  EXPECT_EQ(room->GetCharacter()->GetType(), 9);
  room->FindButton("Char U")->Activate();
  EXPECT_EQ(room->GetCharacter()->GetType(), 0);
  // "SD" on line 0 stays on line 0; "SU" past a group's last line goes to the next group.
  room->FindButton("SD")->Activate();
  EXPECT_EQ(room->GetLine(), 0);
  room->StepGroup(-room->GetGroup());
  const int32_t lines = room->GetCharacter()->GetLineCount(0);
  for (int32_t i = 0; i < lines; ++i) room->FindButton("SU")->Activate();
  EXPECT_EQ(room->GetGroup(), 1);
  EXPECT_EQ(room->GetLine(), 0);
}

}  // namespace
}  // namespace floor_test
