#pragma once
// The video poker room's test world: the casino room world whose room 7 is
// the real video poker room (the floor a plain table), with helpers that enter
// a machine, run its script until it waits, and press its buttons, money slot,
// the credit dialog and keys as a player does.

#include <gtest/gtest.h>

#include "casino/GamblersBank.h"
#include "casino/Game.h"
#include "casino/dialogs/HouseDialogs.h"
#include "casino/dialogs/MoneyDialogs.h"
#include "casino/records/PlayerRecord.h"
#include "games/videopoker/VPokerRoom.h"
#include "games/videopoker/VideoPoker.h"
#include "games/videopoker/VideoPokerResources.h"
#include "games/videopoker/rules/VPMachineTypes.h"
#include "platform/host/WinMessages.h"
#include "platform/host/headless/ScriptDriver.h"
#include "tests/casino/room/RoomWorld.h"

namespace vpoker_test {

using videopoker::Phase;

inline const RoomTableEntry kRooms[] = {
    {kRoomVideoPoker, "Video Poker", BuildVideoPokerRoom},
    {kRoomCasinoFloor, "Casino", room_test::BuildTestTable},
};

class VideoPokerRoom : public room_test::RoomWorld {
 protected:
  VideoPokerRoom() { Game::SetRoomTable(kRooms, std::size(kRooms)); }

  /// Sits a person with the bank at a machine of the type and denomination
  /// code, and runs until the machine waits.
  void Enter(int32_t type, int32_t code, int32_t bank) {
    Persons({{"Alice", bank}});
    game_->SetVideoPokerMachine(type, code);
    game_->RequestRoom(kRoomVideoPoker);
    Frame();
    ASSERT_NE(TheVideoPoker(), nullptr);
    ASSERT_TRUE(RunToIdle());
  }
  VideoPoker* M() { return TheVideoPoker(); }
  videopoker::VPGame* G() { return M()->Rules(); }
  int32_t State() {
    VPokerRoom* room = TheVPokerRoom();
    return room && room->GetScript() ? room->GetScript()->GetState() : -1;
  }
  bool RunToIdle(int32_t limit = 2000) {
    return RunUntil([&] { return State() == VPokerRoomScript::kIdle && !M()->Busy(); }, limit) < limit;
  }
  int64_t BankDollars() { return MoneyToCents(M()->Player()->GetBank()->GetMoney()) / 100; }
  /// What the hand on the screen pays at the coins.
  int32_t WinOfHand(int32_t coins) {
    videopoker::VPBestHandAI ai;
    return videopoker::PayoutCredits(M()->MachineType(), ai.Evaluate(M()->MachineType(), G()->Hand()), coins);
  }

  /// Frames until the window's messages are all taken (at most 40).
  void Pump() {
    for (int32_t i = 0; i < 40 && !host_->Queue().Empty(); ++i) Frame();
  }
  /// A left click at (x, y), as the window sends it.
  void Click(int32_t x, int32_t y) {
    host_->PostMessage(host::WM_MOUSEMOVE, 0, host::MakeLParam(x, y));
    host_->PostMessage(host::WM_LBUTTONDOWN, 1, host::MakeLParam(x, y));
    host_->PostMessage(host::WM_LBUTTONUP, 0, host::MakeLParam(x, y));
    Pump();
  }
  /// A click on the middle of a feature of a plane.
  void ClickOn(qorFeature* feature) {
    ASSERT_NE(feature, nullptr);
    qorPlane* plane = feature->GetPlane();
    Click(plane->GetLeft() + feature->GetX() + feature->GetWidth() / 2,
          plane->GetTop() + feature->GetY() + feature->GetHeight() / 2);
  }
  /// A key ("b", "enter") pressed and let go.
  void Key(const char* combo) {
    ASSERT_TRUE(host::PostKeyCombination(combo, host_->Queue())) << combo;
    Pump();
  }
  /// A click in the middle of machine button `index` (VideoPoker::Button).
  void Press(int32_t index) {
    const int32_t w = index == VideoPoker::kDealDraw ? vpres::kDealButtonWidth : vpres::kButtonWidth;
    Click(vpres::kButtonXs[index] + w / 2, vpres::kButtonY + vpres::kButtonHeight / 2);
  }
  /// A click on the bill acceptor, then the credit dialog answered: Enter buys
  /// the 100 credits it offers, or its Cancel button is clicked.
  void InsertMoney(bool buy) {
    CreditDialog::SetLastCreditCount(100);
    Click(vpres::kMoneySlotX + vpres::kMoneySlotWidth / 2, vpres::kMoneySlotY + vpres::kMoneySlotHeight / 2);
    ASSERT_LT(RunUntil([] { return GetHouseDialogs().GetCreditDialog() != nullptr; }, 60), 60);
    ASSERT_EQ(State(), VPokerRoomScript::kCreditDialog);
    if (buy) Key("enter");
    else ClickOn(GetHouseDialogs().GetCreditDialog()->GetButton(1));
  }
};

}  // namespace vpoker_test
