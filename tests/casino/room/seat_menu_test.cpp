// The seat menu and the menu-bar tab as a player uses them, through the window
// procedure on a table with the house dialogs and the sign-in dialog: a click
// on a plaque opens the menu its seat calls for, each choice does its work
// after the menu is gone, a round that starts under an open menu keeps the
// seat, the three refusals, "Real Person" seats the person chosen in the
// sign-in dialog (from the Players tab only into the dialog's working copy),
// and both mouse buttons toggle the bar.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "casino/dialogs/CasinoPlayersTab.h"
#include "casino/dialogs/OptionLists.h"
#include "casino/records/PlayerFile.h"
#include "casino/room/CasinoMenuBarButton.h"
#include "casino/room/RoomArt.h"
#include "casino/room/SeatMenus.h"
#include "casino/room/TableQuestions.h"
#include "framework/qorText.h"
#include "players/LoginDialog.h"
#include "players/LoginListBox.h"
#include "players/PlayersRoomDialogs.h"
#include "tests/casino/dialogs/HouseDialogsWorld.h"

namespace room_test {
namespace {

/// A pai gow table whose banker the test decides.
class BankerTable : public TestTable, public HumanBankerTable {
 public:
  bool IsHumanBanker() override { return humanBanker; }
  bool humanBanker = true;
};

const RoomTableEntry kRooms[] = {
    {kRoomBlackjack, "Blackjack", BuildTestTable},
    {kRoomCraps, "Craps", BuildTestTable},
    {kRoomPaiGow, "Pai Gow Poker", [] () -> qorRoom* { return new BankerTable(); }},
    {kRoomSlots, "Slots", BuildTestTable},
    {kRoomCasinoFloor, "Casino", BuildTestTable},
};

class SeatMenu : public dialogs_test::HouseDialogsWorld {
 protected:
  SeatMenu() {
    Game::SetRoomTable(kRooms, std::size(kRooms));
    GetHouseDialogs().SetSignInDialogs(&players::GetPlayersRoomDialogs());
  }
  ~SeatMenu() override { GetHouseDialogs().SetSignInDialogs(nullptr); }

  /// Alice at seat 0, Leo (computer) at seat 2, seats 1 (the blackjack
  /// table's fixed seat) and 3 open.
  TestTable* Seat(int32_t room = kRoomBlackjack) {
    Persons({{"Alice", 2000}});
    TestTable* t = EnterTable(room);
    if (!t) return nullptr;
    t->BeginSeatEdit(Record(2));
    t->HandleSeatMenuCommand(308);  // Leo
    Frames(2);
    return t;
  }
  /// A click released on the seat's plaque, as a player opens its menu.
  PlayersPopUpMenu* ClickPlaque(TestTable* t, int32_t seat) {
    Plaque* plaque = t->Figure(seat)->GetPlaqueObject();
    EXPECT_NE(plaque, nullptr);
    if (!plaque) return nullptr;
    Click(plaque->GetPlane()->GetLeft() + plaque->GetX() + 20, plaque->GetPlane()->GetTop() + plaque->GetY() + 10);
    return t->GetSeatMenu();
  }
  void ClickItem(TestTable* t, int32_t command) {
    PlayersPopUpMenu* menu = t->GetSeatMenu();
    ASSERT_NE(menu, nullptr);
    qorPopUpMenuItem* item = menu->FindItemByValue(command);
    ASSERT_NE(item, nullptr) << command;
    Click(menu->GetLeft() + item->GetX() + 10, menu->GetTop() + item->GetY() + item->GetHeight() / 2);
  }
  static std::string Text(qorText* text) { return text && text->GetText() ? text->GetText() : "(none)"; }
  static std::vector<std::string> Texts(qorPopUpMenu* menu) {
    std::vector<std::string> texts;
    for (int32_t i = 0; menu && i < menu->ItemCount(); ++i)
      texts.push_back(menu->ItemAt(i)->IsSeparator() ? "---" : menu->ItemAt(i)->GetText());
    return texts;
  }
  /// "user<n>.log" in the program folder holding a person of that name and bank.
  void WritePlayer(int32_t n, const char* name, int32_t dollars) {
    PlayerRecord r;
    game_->InitPlayer(-1, &r);
    r.kind = kRecordPerson;
    r.figureType = kFigureHuman;
    std::snprintf(r.name, sizeof r.name, "%s", name);
    std::snprintf(r.fileName, sizeof r.fileName, "%s", PlayerFileName(n).c_str());
    r.look = 3;
    r.bank = MakeMoney(dollars, 0);
    ASSERT_TRUE(SavePlayerFile(r, game_->FilePath(PlayerFileName(n).c_str())));
  }
  /// Picks the row of that name in the open sign-in dialog and clicks OK.
  void SignIn(const char* name) {
    players::LoginDialog* d = players::GetLoginDialog();
    ASSERT_NE(d, nullptr);
    const int32_t row = d->GetList()->IndexOfText(name, 0);
    ASSERT_GE(row, 0) << name;
    d->GetList()->SelectIndex(row);
    ClickOn(d->GetButton(players::LoginButton::kOk));
  }
};

TEST_F(SeatMenu, EachSeatGetsItsMenuAndTheOpenSeatsSpellRebbecca) {
  TestTable* t = Seat();
  ASSERT_NE(t, nullptr);
  const std::vector<std::string> characters = {"Anna", "Bart", "Carlos", "Elayne", "Ethel",
                                               "Jasper", "Kathryn", "Leo", "Rebecca", "Rick"};
  auto with = [&](std::vector<std::string> head, const char* rebecca) {
    for (std::string name : characters) head.push_back(name == "Rebecca" ? rebecca : name);
    return head;
  };
  // Alice, a person away from the fixed seat, would be seated at the computer's place too.
  Persons({{"Alice", 2000}, {"Bob", 900}});
  t = EnterTable(kRoomBlackjack);
  t->BeginSeatEdit(Record(2));
  t->HandleSeatMenuCommand(308);  // Leo at seat 2
  struct Case {
    int32_t seat, menu;
    std::vector<std::string> items;
  };
  const Case cases[] = {
      {0, seatmenu::kOccupied, with({"Real Person", "---", "Players", "---", "Clear", "---"}, "Rebecca")},
      {1, seatmenu::kHost, {"Real Person", "---", "Players"}},  // Bob at the fixed seat
      {2, seatmenu::kOccupied, with({"Real Person", "---", "Players", "---", "Clear", "---"}, "Rebecca")},
      {3, seatmenu::kOpen, with({"Real Person", "---", "Players", "---"}, "Rebbecca")},
  };
  for (const Case& c : cases) {
    PlayersPopUpMenu* menu = ClickPlaque(t, c.seat);
    ASSERT_NE(menu, nullptr) << c.seat;
    EXPECT_EQ(menu->GetMenuId(), c.menu) << c.seat;
    EXPECT_EQ(Texts(menu), c.items) << c.seat;
    EXPECT_EQ(t->GetSeatEditRecord(), Record(c.seat));
    Key("esc");
    Click(300, 20);  // a press outside closes it
    EXPECT_FALSE(t->GetSeatMenu() && t->GetSeatMenu()->IsShown()) << c.seat;
  }
  // "Rebbecca" on the open seat's menu seats Rebecca, spelled right.
  ClickPlaque(t, 3);
  ClickItem(t, 309);
  EXPECT_STREQ(Record(3)->name, "Rebecca");
  EXPECT_EQ(Record(3)->figureType, 5);
  EXPECT_EQ(Record(3)->kind, kRecordComputer);
  EXPECT_STREQ(t->Figure(3)->GetName(), "Rebecca");
  EXPECT_EQ(t->GetSeatMenu(), nullptr) << "the chosen menu is gone by the next frame";
  EXPECT_EQ(t->GetSeatEditRecord(), nullptr);
  // "Clear" makes her seat an open seat again, with the house's $5,000 in the record.
  ClickPlaque(t, 3);
  ASSERT_NE(t->GetSeatMenu(), nullptr);
  EXPECT_EQ(t->GetSeatMenu()->GetMenuId(), seatmenu::kOccupied);
  ClickItem(t, seatmenu::kClear);
  EXPECT_EQ(Record(3)->kind, kRecordEmpty);
  EXPECT_EQ(Record(3)->figureType, kFigureOpenSeat);
  EXPECT_STREQ(Record(3)->name, "");
  EXPECT_EQ(Record(3)->bank.dollars, 5000);
  EXPECT_EQ(t->Figure(3)->GetType(), Character::kOpenSeat);
  EXPECT_EQ(Text(t->Figure(3)->GetPlaqueObject()->GetNameLine()), "Open");
}

TEST_F(SeatMenu, ACharacterSeatedElsewhereIsRefusedByNameAndNothingChanges) {
  TestTable* t = Seat();
  ASSERT_NE(t, nullptr);
  std::vector<PlayerRecord> before = Records();
  Messages().clear();
  t->settled = 0;
  ClickPlaque(t, 3);
  ClickItem(t, 308);  // Leo sits at seat 2
  EXPECT_EQ(Messages(), std::vector<std::string>{"Players: Leo is already sitting at the table."});
  for (int32_t seat = 0; seat < kSeatCount; ++seat)
    EXPECT_EQ(std::memcmp(&before[seat], Record(seat), sizeof(PlayerRecord)), 0) << "seat " << seat;
  EXPECT_EQ(t->Figure(3)->GetType(), Character::kOpenSeat);
  EXPECT_EQ(t->GetSeatEditRecord(), nullptr);
  // Leo chosen for his own seat: nothing at all, not even a message.
  ClickPlaque(t, 2);
  ASSERT_NE(t->GetSeatMenu(), nullptr);
  ClickItem(t, 308);
  EXPECT_EQ(Messages().size(), 1u);
  EXPECT_EQ(std::memcmp(&before[2], Record(2), sizeof(PlayerRecord)), 0);
  EXPECT_EQ(t->settled, 0) << "no seat changed, no bet settled";
}

TEST_F(SeatMenu, ARoundThatStartsUnderAnOpenMenuKeepsTheSeat) {
  TestTable* t = Seat();
  ASSERT_NE(t, nullptr);
  struct Case {
    const char* name;
    int32_t command;
  };
  for (const Case& c : {Case{"a character", 302}, Case{"Clear", seatmenu::kClear}, Case{"Players", seatmenu::kPlayers},
                        Case{"Real Person", seatmenu::kRealPerson}}) {
    ClickPlaque(t, 2);
    ASSERT_NE(t->GetSeatMenu(), nullptr) << c.name;
    t->betweenRounds = false;  // the deal begins; the menu is not modal
    ClickItem(t, c.command);
    EXPECT_EQ(Record(2)->figureType, 3) << c.name << ": Leo stays";
    EXPECT_EQ(t->GetSeatMenu(), nullptr) << c.name;
    EXPECT_EQ(t->GetSeatEditRecord(), nullptr) << c.name << ": the edit is dropped";
    EXPECT_EQ(GetCasinoGameDialog(), nullptr) << c.name;
    EXPECT_EQ(players::GetLoginDialog(), nullptr) << c.name;
    t->betweenRounds = true;
  }
}

TEST_F(SeatMenu, TheThreeRefusals) {
  struct Case {
    const char* name;
    int32_t room;
    bool tournament, round;
    const char* message;
  };
  const Case cases[] = {
      {"tournament", kRoomBlackjack, true, false, "You can't change players while a tournament is in progress."},
      {"round", kRoomCraps, false, true, "You can't change players while a game is in progress."},
      {"banker", kRoomPaiGow, false, false, "You can't change players when a human is the banker."},
  };
  for (const Case& c : cases) {
    TestTable* t = Seat(c.room);
    ASSERT_NE(t, nullptr) << c.name;
    game_->SetTournamentInProgress(c.tournament ? 1 : 0);
    t->betweenRounds = !c.round;
    Messages().clear();
    EXPECT_EQ(ClickPlaque(t, 1), nullptr) << c.name;
    EXPECT_EQ(Messages(), std::vector<std::string>{std::string("No Player Changes: ") + c.message}) << c.name;
    EXPECT_EQ(t->GetSeatEditRecord(), nullptr) << c.name;
    game_->SetTournamentInProgress(0);
    t->betweenRounds = true;
  }
  // The pai gow table with the house banking opens the menu.
  auto* paigow = dynamic_cast<BankerTable*>(Seat(kRoomPaiGow));
  ASSERT_NE(paigow, nullptr);
  paigow->humanBanker = false;
  ASSERT_NE(ClickPlaque(paigow, 2), nullptr);
  EXPECT_EQ(paigow->GetSeatMenu()->GetMenuId(), seatmenu::kHost) << "seat 2 is the fixed seat there, even for Leo";
}

TEST_F(SeatMenu, PlayersOpensTheTabOnTheSeatAfterTheMenuIsGone) {
  TestTable* t = Seat();
  ASSERT_NE(t, nullptr);
  ClickPlaque(t, 3);
  ClickItem(t, seatmenu::kPlayers);
  CasinoGameDialog* dialog = GetCasinoGameDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->IsShown());
  EXPECT_TRUE(!t->GetSeatMenu() || !t->GetSeatMenu()->IsShown()) << "closed before the dialog opened";
  EXPECT_TRUE(t->GetCapturePlane() == nullptr || t->GetCapturePlane() == dialog) << "the menu let go of the mouse";
  EXPECT_EQ(t->GetSeatEditRecord(), Record(3)) << "the tab goes on with the seat's edit";
  ClickOn(dialog->GetButton(GameDlgButton::kCancel));
  Frames(2);
  EXPECT_EQ(GetCasinoGameDialog(), nullptr);
  EXPECT_EQ(t->GetSeatEditRecord(), nullptr) << "the dialog's end ends the edit";
}

TEST_F(SeatMenu, RealPersonSeatsThePersonChosenInTheSignInDialog) {
  WritePlayer(0, "Alice", 2000);
  WritePlayer(1, "Ben", 3300);
  TestTable* t = Seat();
  ASSERT_NE(t, nullptr);
  ClickPlaque(t, 1);
  ClickItem(t, seatmenu::kRealPerson);
  players::LoginDialog* d = players::GetLoginDialog();
  ASSERT_NE(d, nullptr);
  EXPECT_STREQ(d->GetTitle()->GetText(), "Change Player");
  EXPECT_TRUE(!t->GetSeatMenu() || !t->GetSeatMenu()->IsShown()) << "closed before the dialog opened";
  Shot("seat_menu_change_player");
  SignIn("Ben");
  EXPECT_EQ(players::GetLoginDialog(), nullptr) << (Messages().empty() ? "" : Messages().back());
  EXPECT_STREQ(Record(1)->name, "Ben");
  EXPECT_EQ(Record(1)->kind, kRecordPerson);
  EXPECT_EQ(Record(1)->seat, 1);
  EXPECT_EQ(Record(1)->bank.dollars, 3300);
  // The table seats him: his figure, plaque and bank.
  EXPECT_TRUE(t->Figure(1)->IsHuman());
  EXPECT_STREQ(t->Figure(1)->GetName(), "Ben");
  EXPECT_EQ(BankLine(t->Figure(1)), "$3,300.00");
  EXPECT_EQ(t->gamblers[1]->GetBank()->GetDollars(), 3300);
  EXPECT_EQ(t->GetSeatEditRecord(), nullptr);
  // Cancel in the sign-in dialog leaves the seat alone.
  ClickPlaque(t, 3);
  ClickItem(t, seatmenu::kRealPerson);
  ASSERT_NE(players::GetLoginDialog(), nullptr);
  ClickOn(players::GetLoginDialog()->GetButton(players::LoginButton::kCancel));
  EXPECT_EQ(Record(3)->kind, kRecordEmpty);
  EXPECT_EQ(t->Figure(3)->GetType(), Character::kOpenSeat);
}

TEST_F(SeatMenu, RealPersonOnThePlayersTabFillsOnlyTheDialogsCopyUntilOk) {
  WritePlayer(0, "Alice", 2000);
  WritePlayer(1, "Ben", 3300);
  TestTable* t = Seat();
  ASSERT_NE(t, nullptr);
  t->settled = 0;
  // Opened from seat 3's menu: the room's edit of seat 3 goes on under the dialog.
  ClickPlaque(t, 3);
  ClickItem(t, seatmenu::kPlayers);
  CasinoGameDialog* dialog = GetCasinoGameDialog();
  ASSERT_NE(dialog, nullptr);
  CasinoPlayerBox* box = dialog->GetPlayersTab()->GetBox(1);
  ASSERT_NE(box, nullptr);
  ClickOn(box->GetDropButton());
  ASSERT_NE(box->GetDropList(), nullptr);
  qorPopUpMenuItem* item = box->GetDropList()->FindItemByValue(playerlist::kRealPerson);
  ASSERT_NE(item, nullptr);
  Click(box->GetDropList()->GetLeft() + item->GetX() + 10,
        box->GetDropList()->GetTop() + item->GetY() + item->GetHeight() / 2);
  ASSERT_NE(players::GetLoginDialog(), nullptr);
  SignIn("Ben");
  EXPECT_STREQ(box->GetRecord()->name, "Ben") << "the dialog's working record";
  EXPECT_EQ(box->GetRecord()->kind, kRecordPerson);
  EXPECT_EQ(Text(box->GetNameText()), "Ben") << "the box shows its new person";
  EXPECT_EQ(Record(1)->kind, kRecordEmpty) << "not yet in the game";
  EXPECT_EQ(t->Figure(1)->GetType(), Character::kOpenSeat);
  EXPECT_EQ(Record(3)->kind, kRecordEmpty) << "nor does the seat of the menu change";
  EXPECT_EQ(t->GetSeatEditRecord(), Record(3)) << "the menu's edit goes on under the dialog";
  EXPECT_EQ(t->settled, 0) << "nothing applied";
  ClickOn(dialog->GetButton(GameDlgButton::kOk));
  Frames(2);
  EXPECT_STREQ(Record(1)->name, "Ben");
  EXPECT_TRUE(t->Figure(1)->IsHuman());
  EXPECT_EQ(t->gamblers[1]->GetBank()->GetDollars(), 3300);
}

TEST_F(SeatMenu, BothMouseButtonsOnTheTabToggleTheBar) {
  struct Case {
    int32_t room, shownX;
    const char* button;
  };
  for (const Case& c : {Case{kRoomBlackjack, 1, "left"}, Case{kRoomBlackjack, 1, "right"},
                        Case{kRoomSlots, 101, "left"}, Case{kRoomSlots, 101, "right"}}) {
    Persons({{"Alice", 2000}});
    TestTable* t = EnterTable(c.room);
    ASSERT_NE(t, nullptr);
    CasinoMenuBarButton* tab = t->GetMenuTab();
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->GetView(), kMenuTabPicture);
    EXPECT_EQ(tab->GetPriority(), CasinoRoom::kMenuTabPriority);
    ASSERT_TRUE(t->GetMenuBar()->IsShown());
    EXPECT_EQ(tab->GetX(), c.shownX);
    EXPECT_EQ(tab->GetY(), 450);
    const bool right = std::string(c.button) == "right";
    auto clickTab = [&](int32_t x) {
      const int32_t y = 465;
      const uint32_t down = right ? host::WM_RBUTTONDOWN : host::WM_LBUTTONDOWN;
      const uint32_t up = right ? host::WM_RBUTTONUP : host::WM_LBUTTONUP;
      host_->PostMessage(host::WM_MOUSEMOVE, 0, host::MakeLParam(x, y));
      host_->PostMessage(down, right ? 2 : 1, host::MakeLParam(x, y));
      host_->PostMessage(up, 0, host::MakeLParam(x, y));
      Pump();
      Frames(2);
    };
    // The grip at the tab's right end, then the sliver left on the screen.
    clickTab(tab->GetX() + kMenuTabGripX + 8);
    EXPECT_FALSE(t->GetMenuBar()->IsShown()) << c.room << " " << c.button;
    EXPECT_EQ(tab->GetX(), CasinoRoom::kMenuTabHiddenX);
    EXPECT_EQ(tab->GetY(), 450);
    clickTab(CasinoRoom::kMenuTabHiddenX + kMenuTabGripX + 8);
    EXPECT_TRUE(t->GetMenuBar()->IsShown()) << c.room << " " << c.button;
    EXPECT_EQ(tab->GetX(), c.shownX);
  }
}

}  // namespace
}  // namespace room_test
