// A bare casino table seen headless: one person at two seats with one bank on
// both plaques, a second person, a computer character and the "Bet:" display
// under the tournament's round panel, saved as casino_room.png in the build's
// test folder; then a click released on an open seat's plaque opens its seat
// menu, and choosing a character there seats it.

#include <filesystem>

#include "casino/room/CasinoMenuBarButton.h"
#include "casino/room/RoomArt.h"
#include "casino/room/SeatMenus.h"
#include "casino/menus/CasinoMenu.h"
#include "casino/menus/MenuArt.h"
#include "casino/tournament/TournamentDialogs.h"
#include "framework/controls/qorCheckBox.h"
#include "framework/qorText.h"
#include "platform/host/WinMessages.h"
#include "platform/runtime/Window.h"
#include "tests/casino/room/RoomWorld.h"

namespace room_test {
namespace {

class Scene : public RoomWorld {
 protected:
  void Draw() {
    app_->GetWindow()->InvalidateAll();
    app_->GetWindow()->FlushDirty();
  }
  void Click(int32_t x, int32_t y) {
    host_->PostMessage(host::WM_MOUSEMOVE, 0, host::MakeLParam(x, y));
    host_->PostMessage(host::WM_LBUTTONDOWN, 1, host::MakeLParam(x, y));
    host_->PostMessage(host::WM_LBUTTONUP, 0, host::MakeLParam(x, y));
    for (int32_t i = 0; i < 20 && !host_->Queue().Empty(); ++i) Frame();
    Frames(3);
  }
};

TEST_F(Scene, ATableWithSharedBanksAndItsSeatMenu) {
  Persons({{"Alice", 12500}, {"Alice", 12500}, {"Bob", 740}});
  // Alice has her card for a bank over $10,000 already (else it is offered now).
  Record(0)->creditLevel = Record(1)->creditLevel = 1;
  Record(1)->look = Record(0)->look;
  TestTable* t = EnterTable(kRoomBlackjack);
  ASSERT_NE(t, nullptr);
  t->FillOpenSeats();
  const Money bet = MakeMoney(125, 0);
  t->current = 1;
  t->SetActiveGambler(t->gamblers[1].get(), true);
  t->gamblers[1]->SetBet(&bet);
  t->SetTournamentSettings(25, 5000, 2);
  t->ShowTournStatus(3);
  Frames(5);
  Draw();
  const std::string shot = std::filesystem::current_path().string() + "/casino_room.png";
  ASSERT_TRUE(host_->SaveScreenshot(shot)) << shot;
  EXPECT_EQ(BankLine(t->Figure(0)), "$12,500.00");
  EXPECT_EQ(BankLine(t->Figure(1)), "$12,500.00");
  EXPECT_EQ(BankLine(t->Figure(2)), "$740.00");
  EXPECT_STREQ(t->GetBetAmountText()->GetText(), "$125");
  EXPECT_STREQ(t->GetTournStatusDialog()->GetRoundText()->GetText(), "3/25");

  // The grip right of the bar's buttons hides the bar; at the left edge it shows it again.
  ASSERT_NE(t->GetMenuBar(), nullptr);
  ASSERT_TRUE(t->GetMenuBar()->IsShown());
  Click(1 + kMenuTabGripX + 8, 465);
  EXPECT_FALSE(t->GetMenuBar()->IsShown());
  EXPECT_EQ(t->GetMenuTab()->GetX(), CasinoRoom::kMenuTabHiddenX);
  Click(8, 465);
  EXPECT_TRUE(t->GetMenuBar()->IsShown());

  // Seat 3 opened again, then its plaque clicked: the open seat's menu.
  t->BeginSeatEdit(t->Figure(3)->FindRecord());
  t->ClearSeat();
  ASSERT_EQ(t->Figure(3)->GetType(), Character::kOpenSeat);
  Plaque* plaque = t->Figure(3)->GetPlaqueObject();
  ASSERT_NE(plaque, nullptr);
  Click(plaque->GetX() + 20, plaque->GetY() + 10);
  ASSERT_NE(t->GetSeatMenu(), nullptr) << "a click released on the plaque opens the seat menu";
  EXPECT_EQ(t->GetSeatMenu()->GetMenuId(), seatmenu::kOpen);
  const std::string menuShot = std::filesystem::current_path().string() + "/casino_room_seat_menu.png";
  Draw();
  ASSERT_TRUE(host_->SaveScreenshot(menuShot)) << menuShot;
  // The seated types cannot be chosen twice; pick one that is free.
  int32_t command = -1;
  for (int32_t c = seatmenu::kFirstCharacter; c <= seatmenu::kLastCharacter && command < 0; ++c) {
    const int32_t type = roomrules::CharacterOfCommand(c);
    bool seated = false;
    for (int32_t s = 0; s < kSeatCount; ++s) seated = seated || Record(s)->figureType == type;
    if (!seated) command = c;
  }
  qorPopUpMenuItem* item = t->GetSeatMenu()->FindItemByValue(command);
  ASSERT_NE(item, nullptr);
  Click(t->GetSeatMenu()->GetLeft() + item->GetX() + 10, t->GetSeatMenu()->GetTop() + item->GetY() + 5);
  EXPECT_EQ(t->Figure(3)->GetType(), roomrules::CharacterOfCommand(command));
  EXPECT_EQ(t->gamblers[3]->GetBank()->GetDollars(), 5000);
}


// The five bar buttons' pictures all start at the bar's left end and overlap:
// a click opens the menu of the button drawn under the pointer, not the menu of
// whichever picture lies on top; a second click closes it.
TEST_F(Scene, AClickOnTheBarOpensTheMenuOfTheButtonUnderThePointer) {
  Persons({{"Alice", 1200}});
  TestTable* t = EnterTable(kRoomBlackjack);
  ASSERT_NE(t, nullptr);
  // The kinds of the bar menus shown now (offline the button of slot i is of kind i).
  auto shownKinds = [&] {
    std::vector<int32_t> kinds;
    const qorListOf<qorPlane>& planes = t->GetPlanes();
    for (int32_t i = 0; i < planes.Size(); ++i) {
      auto* menu = dynamic_cast<CasinoPopUpMenu*>(planes.At(i));
      if (menu && menu->IsShown() && menu->GetOwnerButton()) kinds.push_back(menu->GetOwnerButton()->GetTag());
    }
    return kinds;
  };
  const int32_t y = 449 + kBarButtonHeight / 2;
  for (int32_t slot = 0; slot < 5; ++slot) {
    const BarButtonPlace& place = kBarButtonPlaces[slot];
    Click(place.x + place.width / 2, y);
    EXPECT_EQ(shownKinds(), std::vector<int32_t>{slot}) << "a click on " << place.label;
    Click(place.x + place.width / 2, y);
    EXPECT_TRUE(shownKinds().empty()) << "a second click on " << place.label;
  }
}

}  // namespace
}  // namespace room_test

namespace room_test {
namespace {

TEST_F(Scene, TheTournamentSetUpDialog) {
  Persons({{"Alice", 30000}});
  game_->SetTableStakes(kStakesTournament);
  game_->SetTournamentInProgress(1);
  TestTable* t = EnterTable(kRoomBlackjack);
  t->ShowTournDialog();
  ASSERT_NE(t->GetTournDialog(), nullptr);
  Frames(3);
  Draw();
  const std::string shot = std::filesystem::current_path().string() + "/casino_room_tournament.png";
  ASSERT_TRUE(host_->SaveScreenshot(shot)) << shot;
  EXPECT_EQ(t->GetModalPlane(), t->GetTournDialog()) << "the set-up holds the room";
  EXPECT_TRUE(t->GetTournDialog()->GetBankrollRadio(2)->IsEnabled());
  EXPECT_FALSE(t->GetTournDialog()->GetBankrollRadio(3)->IsEnabled());
}

}  // namespace
}  // namespace room_test
