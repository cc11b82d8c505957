// The room table: every room of the program is listed once, each built room
// reaches its first frame headless, and a number the table lacks leads to the
// casino floor.

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "app/GameApplication.h"
#include "app/RoomTable.h"
#include "casino/CasinoRoom.h"
#include "casino/Game.h"
#include "casino/RoomNumbers.h"
#include "casino/bets/BetAmountControls.h"
#include "floor/Navigator.h"
#include "framework/controls/qorButton.h"
#include "framework/qorRoom.h"
#include "platform/host/Host.h"
#include "tests/support/Harness.h"

namespace {

class RoomTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    harness::InstallHeadlessHost();
    folder_ = std::make_unique<harness::TempProgramFolder>("room_table");
    app_ = std::make_unique<harness::HarnessApplication>(false);
    game_ = std::make_unique<Game>();
    // A room that tells the player something (the network waiting room finds
    // no internet features in a test's folder) is answered at once.
    CasinoRoom::SetMessageBoxHook([](const char*, const char*, uint32_t) { return 1; });
  }
  void TearDown() override {
    CasinoRoom::SetMessageBoxHook(nullptr);
    game_.reset();
    app_.reset();
    folder_.reset();
    host::Host::Uninstall();
  }
  /// Steps frames until `ticks` ticks of the virtual clock have passed.
  void RunTicks(int ticks) {
    for (int i = 0; i < ticks; ++i) {
      host::Host::Get()->Sleep(17);
      game_->Step();
    }
  }
  std::unique_ptr<harness::TempProgramFolder> folder_;
  std::unique_ptr<harness::HarnessApplication> app_;
  std::unique_ptr<Game> game_;
};

TEST(RoomTable, ListsEveryRoomOfTheProgramOnce) {
  const std::set<int32_t> expected = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12,
                                      9000, 9002, 9004, 9006, 9008, 9010, 9014};
  std::set<int32_t> listed;
  for (size_t i = 0; i < kRoomTableSize; ++i) {
    EXPECT_TRUE(listed.insert(kRoomTable[i].number).second) << "room " << kRoomTable[i].number << " twice";
    EXPECT_NE(kRoomTable[i].name, nullptr);
  }
  EXPECT_EQ(listed, expected);
}

TEST_F(RoomTableTest, EveryBuiltRoomReachesItsFirstFrame) {
  for (size_t i = 0; i < kRoomTableSize; ++i) {
    if (kRoomTable[i].build == nullptr) continue;
    SCOPED_TRACE(kRoomTable[i].name);
    game_->RequestRoom(kRoomTable[i].number);
    // One tick: the intro, with no movie device here, moves on by itself after it.
    RunTicks(1);
    EXPECT_EQ(game_->GetCurrentRoom(), kRoomTable[i].number);
    ASSERT_NE(game_->GetRoom(), nullptr);
  }
}

TEST_F(RoomTableTest, AtEveryMachineTheChipButtonsAndTheirArrowsStandGreyed) {
  for (const int32_t number : {kRoomSlots, kRoomVideoPoker, kRoomDizizAdizid, kRoomDoroVezad, kRoomDovurOdeRova}) {
    SCOPED_TRACE(number);
    game_->RequestRoom(number);
    RunTicks(120);  // the machine is set up and waits
    auto* room = dynamic_cast<CasinoRoom*>(game_->GetRoom());
    ASSERT_NE(room, nullptr);
    BetAmountControls* chips = room->GetBetAmountControls();
    ASSERT_NE(chips, nullptr);
    std::vector<qorButton*> ours;
    for (int32_t i = 0; i < BetAmountControls::kChipButtons; ++i) ours.push_back(chips->GetChipButton(i));
    ours.push_back(chips->GetCycleButton(0));
    ours.push_back(chips->GetCycleButton(1));
    ours.push_back(chips->GetClearButton());
    // Nothing there bets with them: every one is greyed, the arrows too.
    for (qorButton* b : ours) {
      ASSERT_NE(b, nullptr);
      EXPECT_FALSE(b->IsEnabled()) << "a chip control is live at " << b->GetX() << ", " << b->GetY();
    }
  }
}

TEST_F(RoomTableTest, ARoomTheTableLacksBuildsTheCasinoFloor) {
  // Past the intro (no movie device here) to the first-choice screen, which stays.
  RunTicks(10);
  ASSERT_NE(game_->GetCurrentRoom(), kRoomCasinoFloor);
  for (int32_t unknown : {13, 42, 8999, 9001, 9012, 65535}) {
    SCOPED_TRACE(unknown);
    game_->RequestRoom(kRoomBlackjack);
    RunTicks(2);
    ASSERT_EQ(game_->GetCurrentRoom(), kRoomBlackjack);
    game_->RequestRoom(unknown);
    EXPECT_EQ(game_->GetRequestedRoom(), kRoomCasinoFloor);
    RunTicks(2);
    EXPECT_EQ(game_->GetCurrentRoom(), kRoomCasinoFloor);
    EXPECT_EQ(game_->GetPreviousRoom(), kRoomBlackjack);
    EXPECT_NE(game_->GetRoom(), nullptr);
  }
}

// The lounge is left by the casino's entrance, whichever area the player came
// from (the keno area's hot spot, or the map from anywhere).
TEST_F(RoomTableTest, LeavingKenoOpensTheFloorAtItsEntrance) {
  RunTicks(10);
  for (int32_t from : {Navigator::kAreaKeno, Navigator::kAreaSlots, Navigator::kAreaPoker}) {
    SCOPED_TRACE(from);
    game_->RequestRoom(kRoomCasinoFloor);
    RunTicks(2);
    Navigator::SetCurrentArea(from);
    game_->RequestRoom(kRoomKeno);
    RunTicks(2);
    ASSERT_EQ(game_->GetCurrentRoom(), kRoomKeno);
    game_->RequestRoom(kRoomCasinoFloor);
    RunTicks(2);
    ASSERT_EQ(game_->GetCurrentRoom(), kRoomCasinoFloor);
    EXPECT_EQ(Navigator::GetCurrentArea(), Navigator::kAreaEntrance);
  }
}

}  // namespace
