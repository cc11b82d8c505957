// The keno tickets dialog owns what it makes: opened, used by clicks and closed
// again and again, with and without quick play, in the keno lounge and over a
// table, and left with its room while quick play runs, it leaves the
// live-object count where it stood and deletes nothing twice.

#include <gtest/gtest.h>

#include <functional>

#include "framework/controls/qorDropList.h"
#include "games/keno/KenoResources.h"
#include "games/keno/KenoRoom.h"
#include "games/keno/KenoTicketsDialog.h"
#include "platform/resources/ResourceManager.h"
#include "platform/system/Object.h"
#include "tests/casino/dialogs/HouseDialogsWorld.h"
#include "tests/games/keno/room/KenoRooms.h"

namespace keno {
namespace {

constexpr int32_t kQuickPlayItem = 404;

class KenoOwnership : public dialogs_test::HouseDialogsWorld {
 protected:
  KenoOwnership() {
    Game::SetRoomTable(kKenoTestRooms, std::size(kKenoTestRooms));
    GetHouseDialogs().SetKenoDialogs(&GetKenoRoomDialogs());
  }
  ~KenoOwnership() override { GetHouseDialogs().SetKenoDialogs(nullptr); }

  /// No song in the lounge: its player's objects come and go between plays.
  void Quiet() { Record(0)->backgroundAudio = 0; }
  /// The objects alive, less the pictures and sounds the resource cache keeps
  /// with nobody holding them (what a round loads first or pushes out).
  int32_t Live() {
    app_->GetDefaultResourceManager()->Purge(0);
    return Object::GetLiveCount();
  }
  /// Alice alone at the table with $3,000 and no ticket (a richer bank would
  /// earn her a credit card on the first win, and its dialog waits for her).
  void Seat() {
    Persons({{"Alice", 3000}});
    Quiet();
    StopClock();
  }
  /// No background game falls due while the rounds run (a drawing in the
  /// lounge makes its script, kept for the next, and changes the count).
  /// Quick play's end sets the clock going again at two minutes.
  void StartClock() {
    Record(0)->kenoInterval = 2;
    game_->SaveSeat(0);
  }
  void StopClock() {
    Record(0)->kenoInterval = 0;
    game_->SaveSeat(0);
  }
  /// Into the keno lounge, where the dialog opens by itself (nobody holds a
  /// ticket), then closed by its Close button.
  void EnterLounge() {
    game_->RequestRoom(kRoomKeno);
    ASSERT_LT(RunUntil([] { return TheKenoTicketsDialog() != nullptr; }, 50), 50);
    ClickOn(TheKenoTicketsDialog()->Button(KenoDialogButton::kClose));
    ASSERT_EQ(TheKenoTicketsDialog(), nullptr);
  }
  /// The menu's Keno Tickets... command.
  KenoTicketDialog* OpenByMenuCommand() {
    EXPECT_TRUE(GetCasinoRoom()->ShowKenoTickets());
    Frames(2);
    return TheKenoTicketsDialog();
  }
  /// A new card with the numbers marked and the price raised, by clicks.
  void MarkByClicks(KenoTicketDialog* d, std::initializer_list<int32_t> numbers) {
    ClickOn(d->Button(KenoDialogButton::kNew));
    // The boxes lie where their cels put them on the card.
    for (int32_t n : numbers)
      Click(d->GetLeft() + kenores::CardX(n) + kenores::kCardBoxW / 2,
            d->GetTop() + kenores::CardY(n) + kenores::kCardBoxH / 2);
    ClickOn(d->Scroller(1).Arrow(0));
  }
  /// A ticket bought for `games` games by clicks.
  void BuyByClicks(KenoTicketDialog* d, const char* games) {
    MarkByClicks(d, {3, 9, 10, 12});
    ASSERT_EQ(d->CountMarkedNumbers(), 4);
    ClickOn(d->GamesBox());
    Type(std::string("\b") + games);
    ClickOn(d->Button(KenoDialogButton::kSubmit));
    ASSERT_FALSE(d->Ticket().IsEditable());
  }
  /// Quick Play chosen from the interval list by clicks.
  void ChooseQuickPlay(KenoTicketDialog* d) {
    ClickOn(d->ListButton(0));
    ClickOnItem(d->List(0), kQuickPlayItem);
  }
  /// A one-game ticket bought and played out by Quick Play.
  void QuickPlayByClicks(KenoTicketDialog* d) {
    const int32_t game = game_->GetKenoGameNumber();
    BuyByClicks(d, "1");
    StartClock();
    ChooseQuickPlay(d);
    ASSERT_LT(RunUntil([&] { return !d->HasChild(); }, 20), 20);
    EXPECT_EQ(game_->GetKenoGameNumber(), game % kKenoGames + 1);
    EXPECT_EQ(d->CurrentRecord()->done, 1);
    EXPECT_EQ(game_->GetKenoInterval(), 2);
    StopClock();
  }
  /// A click on an item of an open list.
  void ClickOnItem(qorDropList* list, int32_t value) {
    qorPopUpMenuItem* item = list->FindItemByValue(value);
    ASSERT_NE(item, nullptr) << value;
    ASSERT_TRUE(list->IsShown()) << value;
    Click(item->ScreenX() + 10, item->ScreenY() + 5);
  }
  /// Runs `round` once to fill what stays cached, then several times more;
  /// after each the live count must come back to the first's (the room goes
  /// on stepping meanwhile: a click's sound lives until it has played).
  void ExpectNothingLeftBy(const char* what, const std::function<void()>& round) {
    SCOPED_TRACE(what);
    round();
    const int32_t live = Steady();
    for (int32_t i = 0; i < kRounds; ++i) {
      round();
      ASSERT_LT(RunUntil([&] { return Live() == live; }, kSettleFrames), kSettleFrames)
          << "round " << i << ": " << Live() << " live, " << live << " before";
    }
  }
  /// The live count once it has stayed put over a few frames.
  int32_t Steady() {
    int32_t last = -1, same = 0;
    for (int32_t i = 0; i < kSettleFrames && same < kSteadyFrames; ++i) {
      Frame();
      const int32_t now = Live();
      same = now == last ? same + 1 : 0;
      last = now;
    }
    return last;
  }
  static constexpr int32_t kRounds = 6;
  static constexpr int32_t kSteadyFrames = 30;
  static constexpr int32_t kSettleFrames = 1200;
};

TEST_F(KenoOwnership, TheTicketsDialogInTheLoungeByClicks) {
  Seat();
  EnterLounge();
  ExpectNothingLeftBy("numbers marked, New, Close", [&] {
    KenoTicketDialog* d = OpenByMenuCommand();
    ASSERT_NE(d, nullptr);
    MarkByClicks(d, {5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
    ClickOn(d->Button(KenoDialogButton::kNew));
    ClickOn(d->Button(KenoDialogButton::kClose));
    ASSERT_EQ(TheKenoTicketsDialog(), nullptr);
  });
  ExpectNothingLeftBy("a ticket bought and quick played, Close", [&] {
    KenoTicketDialog* d = OpenByMenuCommand();
    ASSERT_NE(d, nullptr);
    QuickPlayByClicks(d);
    ClickOn(d->Button(KenoDialogButton::kClose));
    ASSERT_EQ(TheKenoTicketsDialog(), nullptr);
  });
}

TEST_F(KenoOwnership, TheTicketsDialogOverATableAndLeftWithItsRoom) {
  Seat();
  ASSERT_NE(EnterTable(kRoomBlackjack), nullptr);
  ExpectNothingLeftBy("quick play over the table, Close", [&] {
    KenoTicketDialog* d = OpenByMenuCommand();
    ASSERT_NE(d, nullptr);
    QuickPlayByClicks(d);
    ClickOn(d->Button(KenoDialogButton::kClose));
    ASSERT_EQ(TheKenoTicketsDialog(), nullptr);
  });
  // The room goes while the dialog is open and quick play runs: the room
  // deletes the dialog, and the dialog its quick play.
  ExpectNothingLeftBy("the room left in the middle of quick play", [&] {
    KenoTicketDialog* d = OpenByMenuCommand();
    ASSERT_NE(d, nullptr);
    BuyByClicks(d, "50");
    ChooseQuickPlay(d);
    ASSERT_TRUE(d->HasChild());
    ASSERT_NE(EnterTable(kRoomCasinoFloor), nullptr);
    ASSERT_EQ(TheKenoTicketsDialog(), nullptr);
    ASSERT_NE(EnterTable(kRoomBlackjack), nullptr);
    StopClock();
  });
}

}  // namespace
}  // namespace keno
