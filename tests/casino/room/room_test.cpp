// The casino room base over a menu bar that notes what it is told: the bar and
// its tab by room, "Loans..." and the tournament greying, the "Bet:" display
// and the plaques' bank texts, the dialog launchers' refusals and loan
// decisions, the Hall of Fame call, the background keno clock and what
// leaving a table does to the records.

#include <filesystem>
#include <map>
#include <set>

#include "casino/HallOfFame.h"
#include "casino/room/RoomDialogs.h"
#include "casino/room/CasinoMenuBarButton.h"
#include "framework/qorText.h"
#include "tests/casino/room/RoomWorld.h"

namespace room_test {
namespace {

/// A menu bar that keeps what it is told.
class FakeBar : public CasinoMenuBar {
 public:
  void SetBarView(int32_t v) override { view = v; }
  void Init() override { ++inits; }
  void MoveTo(int32_t px, int32_t py) override { x = px, y = py; }
  void Show() override { shown = true; }
  void Hide() override { shown = false; }
  bool IsShown() const override { return shown; }
  void Refresh() override { ++refreshes; }
  void CloseMenus() override { ++closes; }
  void DisableButtons() override { buttonsOn = false; }
  void EnableButtons() override { buttonsOn = true; }
  void SetButtonEnabled(int32_t button, bool on) override { buttons[button] = on; }
  void SetCommandEnabled(int32_t command, bool on) override { enabled[command] = on; }
  void SetCommandChecked(int32_t command, bool on) override { checked[command] = on; }
  void ShowPlayerName(Gambler* gambler) override { playerName = gambler ? gambler->GetName() : ""; }
  void ShowClock(bool on) override { clock = on ? 1 : 0; }
  // The -1 values mark what the room has not yet told the bar. A test that reads clock as 0
  // therefore proves that ShowClock(false) was called, and x at 0 that MoveTo was.
  int32_t view = 0, inits = 0, x = -1, y = -1, refreshes = 0, closes = 0, clock = -1;
  bool shown = false, buttonsOn = true;
  std::map<int32_t, bool> buttons, enabled, checked;
  std::string playerName;
};

// Borrowed from the unique_ptr that MakeBar hands out, so it is good only while that owner lives.
// MakeBar points it at the newest bar, and the fixture clears it.
FakeBar* g_bar = nullptr;
std::unique_ptr<CasinoMenuBar> MakeBar(CasinoRoom*) {
  auto bar = std::make_unique<FakeBar>();
  g_bar = bar.get();
  return bar;
}

/// Dialog hooks that note what opens.
class FakeDialogs : public RoomDialogs {
 public:
  // Logs a dialog that the room let through. A refused call does not get here and shows up in
  // Messages() instead.
  bool OpenGameDialog(CasinoRoom*, int32_t tab) override {
    log.push_back("options " + std::to_string(tab));
    return true;
  }
  bool OpenKenoTickets(CasinoRoom*) override {
    log.push_back("keno tickets");
    return true;
  }
  // Reads g's name, so g must not be null. The keno winnings test passes null to
  // ShowOutOfMoneyDialog during a tournament and expects the room to stop before this hook.
  void ShowOutOfMoney(CasinoRoom*, Gambler* g) override { log.push_back(std::string("out of money ") + g->GetName()); }
  // Kept out of log, because the clock reports while frames run and the tests compare log with
  // exact lists. The latest values and a count of new games are enough.
  void ShowKenoClock(int32_t game, int32_t ticksLeft, bool newGame) override {
    lastTicksLeft = ticksLeft;
    lastGame = game;
    if (newGame) ++newGames;
  }
  std::vector<std::string> log;
  int32_t lastTicksLeft = -1, lastGame = -1, newGames = 0;
};

// The rooms share one builder, so what differs between them in these tests comes from the room id
// and not from the table's class.
const RoomTableEntry kRooms[] = {
    {kRoomBlackjack, "Blackjack", BuildTestTable},  {kRoomCraps, "Craps", BuildTestTable},
    {kRoomKeno, "Keno", BuildTestTable},            {kRoomRoulette, "Roulette", BuildTestTable},
    {kRoomSlots, "Slots", BuildTestTable},          {kRoomHorseRacing, "Horse Racing", BuildTestTable},
    {kRoomCasinoFloor, "Casino", BuildTestTable},   {kRoomFirstChoice, "First Choice", BuildTestTable},
};

class Room : public RoomWorld {
 protected:
  Room() {
    Game::SetRoomTable(kRooms, std::size(kRooms));
    SetCasinoMenuBarFactory(MakeBar);
    SetRoomDialogs(&dialogs_);
  }
  // The game goes first, while the bar factory and dialogs_ still exist. game_ belongs to the
  // base, so left alone it would outlive dialogs_, a member of this class. The hooks are global
  // and must not point into this fixture once it is gone.
  ~Room() override {
    game_.reset();
    SetCasinoMenuBarFactory(nullptr);
    SetRoomDialogs(nullptr);
    g_bar = nullptr;
  }
  FakeBar& Bar() { return *g_bar; }
  FakeDialogs dialogs_;
};

TEST_F(Room, TheBarAndItsTabByRoom) {
  Persons({{"Alice", 2000}});
  TestTable* t = EnterTable(kRoomBlackjack);
  ASSERT_NE(g_bar, nullptr);
  EXPECT_EQ(Bar().view, 1272);
  EXPECT_EQ(Bar().x, 0);
  EXPECT_EQ(Bar().y, 450);
  EXPECT_TRUE(Bar().shown);
  ASSERT_NE(t->GetMenuTab(), nullptr);
  // At blackjack the tab stands at 1 and at the slots at 101. Hidden, both go to -234, so showing
  // the bar again has to take the place from the room.
  EXPECT_EQ(t->GetMenuTab()->GetX(), 1);
  t->ToggleMenuBar(0);
  EXPECT_FALSE(Bar().shown);
  EXPECT_EQ(t->GetMenuTab()->GetX(), -234);
  t->ToggleMenuBar(0);
  EXPECT_TRUE(Bar().shown);
  EXPECT_EQ(t->GetMenuTab()->GetX(), 1);

  t = EnterTable(kRoomSlots);
  EXPECT_EQ(Bar().view, 1273);
  EXPECT_EQ(t->GetMenuTab()->GetX(), 101);
  t->HideMenuBar();
  EXPECT_EQ(t->GetMenuTab()->GetX(), -234);
  t->ShowMenuBar(t->GetMenuBarView());
  EXPECT_EQ(t->GetMenuTab()->GetX(), 101);

  t = EnterTable(kRoomFirstChoice);
  EXPECT_FALSE(Bar().shown) << "no bar on the first-choice screen";
  EXPECT_FALSE(t->GetMenuTab()->IsVisible());
}

TEST_F(Room, LoansFollowTheRoomAndTheTurn) {
  Persons({{"Alice", 2000}});
  TestTable* t = EnterTable(kRoomBlackjack);
  EXPECT_FALSE(Bar().enabled[roomcommand::kLoans]) << "greyed at a table";
  t->SetActiveGambler(t->gamblers[0].get(), true);
  EXPECT_TRUE(Bar().enabled[roomcommand::kLoans]) << "usable in a human's turn";
  EXPECT_EQ(t->GetHighlighted(), t->Figure(0));
  // Puts computer players into the open seats, so that gamblers[1] below is a computer and not an
  // open seat.
  t->FillOpenSeats();
  t->SetActiveGambler(t->gamblers[1].get(), true);
  EXPECT_FALSE(Bar().enabled[roomcommand::kLoans]) << "a computer's turn";
  t->SetActiveGambler(nullptr, false);
  EXPECT_FALSE(Bar().enabled[roomcommand::kLoans]);
  EXPECT_FALSE(t->GetBetLabel()->IsVisible());
  for (int32_t room : {kRoomSlots, kRoomKeno}) {
    EnterTable(room);
    EXPECT_TRUE(Bar().enabled[roomcommand::kLoans]) << room;
  }
  EnterTable(kRoomHorseRacing);
  EXPECT_FALSE(Bar().enabled[roomcommand::kLoans]);
}

TEST_F(Room, ATournamentGreysHintTutorialAndTheExitMenu) {
  Persons({{"Alice", 8000}});
  game_->SetTournamentInProgress(1);
  TestTable* t = EnterTable(kRoomBlackjack);
  EXPECT_FALSE(Bar().enabled[roomcommand::kHint]);
  EXPECT_FALSE(Bar().enabled[roomcommand::kTutorialMode]);
  EXPECT_FALSE(Bar().buttons[0]);
  // This is the same human's turn that makes loans usable outside a tournament, so the tournament
  // must outweigh the turn.
  t->SetActiveGambler(t->gamblers[0].get(), false);
  EXPECT_FALSE(Bar().enabled[roomcommand::kLoans]) << "no loans in a tournament";
  // The casino floor ends the tournament.
  EnterTable(kRoomCasinoFloor);
  EXPECT_EQ(game_->IsTournamentInProgress(), 0);
}

TEST_F(Room, ModalDialogsLockTheBarAndTheClockIndicatorStaysOff) {
  Persons({{"Alice", 2000}});
  TestTable* t = EnterTable(kRoomBlackjack);
  t->OnModalStart();
  EXPECT_FALSE(Bar().buttonsOn);
  EXPECT_GT(Bar().closes, 0);
  t->OnModalEnd();
  EXPECT_TRUE(Bar().buttonsOn);
  // By the end of one frame the bar must have been told about the clock, which moves the value
  // from -1 to 0.
  Frame();
  EXPECT_EQ(Bar().clock, 0);
  game_->UpdateFillScreenCheck(1);
  EXPECT_TRUE(Bar().checked[roomcommand::kFillScreen]);
}

TEST_F(Room, TheBetDisplayKeepsComputersSecretInATournament) {
  Persons({{"Alice", 2000}});
  TestTable* t = EnterTable(kRoomBlackjack);
  t->FillOpenSeats();
  const Money bet = MakeMoney(25, 0);
  t->current = 0;
  // No display call follows: with seat 0 current, SetBet itself has to bring the text, its place
  // and its visibility up to date.
  t->gamblers[0]->SetBet(&bet);
  EXPECT_STREQ(t->GetBetAmountText()->GetText(), "$25");
  EXPECT_EQ(t->GetBetAmountText()->GetX(), 607);
  EXPECT_EQ(t->GetBetAmountText()->GetY(), 461);
  EXPECT_TRUE(t->GetBetAmountText()->IsVisible());
  game_->SetTournamentInProgress(1);
  // Hidden for the computer at seat 1, then shown again for Alice, so the hiding depends on the
  // gambler passed in and does not stick.
  t->UpdateBetDisplay(t->gamblers[1].get());
  EXPECT_FALSE(t->GetBetAmountText()->IsVisible());
  EXPECT_FALSE(t->GetBetLabel()->IsVisible());
  t->UpdateBetDisplay(t->gamblers[0].get());
  EXPECT_TRUE(t->GetBetAmountText()->IsVisible());
  // Between rounds the plaques keep their banks unless the change is forced.
  const std::string before = BankLine(t->Figure(1));
  const Money m = MakeMoney(123, 0);
  // This call leaves the plaque on its old text. The next one sends the same $123 with the round
  // running and the plaque follows, so the update must not depend on the amount having changed.
  t->gamblers[1]->GetBank()->SetMoney(&m, false, false);
  EXPECT_EQ(BankLine(t->Figure(1)), before);
  t->betweenRounds = false;
  t->gamblers[1]->GetBank()->SetMoney(&m, false, false);
  EXPECT_EQ(BankLine(t->Figure(1)), "$123.00");
}

TEST_F(Room, OptionsRefusals) {
  Persons({{"Alice", 2000}});
  TestTable* t = EnterTable(kRoomBlackjack);
  t->betweenRounds = false;
  t->OpenGameDialog(0, 0, false);
  t->OpenGameDialog(0, 2, false);
  EXPECT_EQ(dialogs_.log, (std::vector<std::string>{"options 0"})) << "only the Players tab is refused in a round";
  t->betweenRounds = true;
  game_->SetTournamentInProgress(1);
  t->OpenGameDialog(0, 2, false);
  // With the last argument true the same tab opens in spite of the tournament, and no message is
  // added.
  t->OpenGameDialog(0, 2, true);
  EXPECT_EQ(dialogs_.log, (std::vector<std::string>{"options 0", "options 2"}));
  game_->SetTournamentInProgress(0);
  t = EnterTable(kRoomHorseRacing);
  t->betweenRounds = false;
  for (int32_t tab = 0; tab < 4; ++tab) t->OpenGameDialog(0, tab, false);
  EXPECT_EQ(dialogs_.log.size(), 2u);
  // Messages() has gathered since the start: one refusal for the round, one for the tournament and
  // four for the tabs during the race. The calls that opened a dialog added nothing.
  EXPECT_EQ(Messages(),
            (std::vector<std::string>{
                "No Player Changes: You can't change players while a game is in progress.",
                "No Player Changes: You can't change players while a tournament is in progress.",
                "No Changes: You must wait until the end of the race to view or change options.",
                "No Changes: You must wait until the end of the race to view or change options.",
                "No Changes: You must wait until the end of the race to view or change options.",
                "No Changes: You must wait until the end of the race to view or change options."}));
}

TEST_F(Room, LoanDecisionsCountWhatIsOnTheTable) {
  Persons({{"Alice", 999}});
  TestTable* t = EnterTable(kRoomBlackjack);
  t->onTable[0] = MakeMoney(1, 0);
  EXPECT_FALSE(t->CanOfferLoan("Alice")) << "999 and 1 make 1,000";
  // Written straight into the record, so the decision has to read the bank there: 998 + 1 = 999 is
  // under the limit of 1,000.
  Record(0)->bank = MakeMoney(998, 0);
  EXPECT_TRUE(t->CanOfferLoan("Alice"));
  EXPECT_FALSE(t->CanOfferLoan("Nobody"));
  Record(0)->loanOut = 1;
  EXPECT_FALSE(t->CanOfferLoan("Alice"));
  Record(0)->creditLevel = 7;
  EXPECT_TRUE(t->CanOfferLoan("Alice")) << "the top level always";
  // A bank of exactly the loan pays it back.
  Record(0)->creditLevel = 0;
  // LoanAmount goes by the credit level, so it is asked after the level is back at 0. loanOut is
  // still 1 from above, without which there would be nothing to repay.
  Record(0)->bank = MakeMoney(game_->LoanAmount("Alice"), 0);
  EXPECT_TRUE(t->CanRepayLoan("Alice"));
  // One cent short is refused even though $1 still lies on the table: repayment looks at the bank
  // alone, while the offer counts both.
  Record(0)->bank = MoneySubtract(Record(0)->bank, MakeMoney(0, 1));
  EXPECT_FALSE(t->CanRepayLoan("Alice"));
  const int32_t levelZeroLoan = game_->LoanAmount("Alice");
  Record(0)->creditLevel = 40;  // a damaged level lends what level 0 does
  EXPECT_EQ(game_->LoanAmount("Alice"), levelZeroLoan);
  Record(0)->bank = MakeMoney(levelZeroLoan, 0);
  EXPECT_TRUE(t->CanRepayLoan("Alice"));
}

TEST_F(Room, KenoWinningsAreAnnouncedOutsideTheKenoRoom) {
  Persons({{"Alice", 2000}, {"Bob", 500}});
  TestTable* t = EnterTable(kRoomBlackjack);
  // Two persons have winnings waiting, yet a single message is expected, not one for each.
  Record(1)->kenoPending = 40;
  Record(0)->kenoPending = 10;
  t->ShowKenoTickets();
  EXPECT_EQ(Messages(), (std::vector<std::string>{"Keno Winner!: Go to the Keno room to collect your winnings."}));
  EXPECT_EQ(dialogs_.log, (std::vector<std::string>{"keno tickets"}));
  Messages().clear();
  t = EnterTable(kRoomKeno);
  t->ShowKenoTickets();
  EXPECT_TRUE(Messages().empty());
  // No out-of-money dialog during a tournament.
  game_->SetTournamentInProgress(1);
  EnterTable(kRoomBlackjack)->ShowOutOfMoneyDialog(nullptr);
  // Two entries come from the two ShowKenoTickets calls; a third would be the out-of-money dialog.
  EXPECT_EQ(dialogs_.log.size(), 2u);
}

TEST_F(Room, TheHallOfFameNameGoesIntoTheCasinosFile) {
  Persons({{"Alice", 2000}});
  TestTable* t = EnterTable(kRoomBlackjack);
  t->AddHallOfFameName("Alice");
  EXPECT_EQ(halloffame::ReadNames(game_->FilePath(halloffame::kFileName)), (std::vector<std::string>{"Alice"}));
  EXPECT_TRUE(Messages().empty());
  // Points the game at a folder where the save fails, so the failure has to be reported and not
  // passed over in silence.
  game_->SetFileFolder(folder_.Path() + "/gone/");
  t->AddHallOfFameName("Bob");
  EXPECT_EQ(Messages(), (std::vector<std::string>{"File Error: Unable to save new Hall of Fame member."}));
}

TEST_F(Room, TheKenoClockDrawsEveryIntervalFromTheFirstTick) {
  Persons({{"Alice", 2000}});
  Record(0)->kenoInterval = 5;
  TestTable* t = EnterTable(kRoomBlackjack);
  t->SetKenoTicketDialogOpen(true);
  const int32_t firstGame = game_->GetKenoGameNumber();
  Frame();
  const int32_t start = game_->kenoNextGameTime;
  // A few ticks may have passed before the first report, hence a range of ten values up to 18,000.
  // The lower bound also rejects the initial -1.
  EXPECT_GT(dialogs_.lastTicksLeft, 17990);
  EXPECT_LE(dialogs_.lastTicksLeft, 18000);
  // Nothing is drawn until the 18,000 ticks have passed.
  while (game_->GetTime() < start - 1) Frame();
  EXPECT_EQ(game_->GetKenoGameNumber(), firstGame);
  EXPECT_EQ(dialogs_.newGames, 0);
  while (game_->GetTime() < start) Frame();
  // The loop ends as soon as the time reaches start, so one more frame gives the drawing its turn.
  Frame();
  EXPECT_EQ(dialogs_.newGames, 1);
  EXPECT_NE(game_->GetKenoGameNumber(), firstGame);
  // Counted from the planned time and not from the frame that noticed it, so late frames do not
  // add up.
  EXPECT_EQ(game_->kenoNextGameTime, start + 18000) << "the next drawing one interval later";
  // A changed interval waits for the next drawing.
  Record(0)->kenoInterval = 2;
  Frame();
  EXPECT_EQ(game_->kenoNextGameTime, start + 18000);
  Record(0)->kenoInterval = 0;
  Frame();
  EXPECT_EQ(dialogs_.lastTicksLeft, 0) << "no interval: the countdown shows 0";
}

TEST_F(Room, LeavingATableEmptiesTheComputerSeats) {
  Persons({{"Alice", 2000}});
  TestTable* t = EnterTable(kRoomBlackjack);
  t->FillOpenSeats();
  // Shows that a computer did sit there, so the empty records at the end are the work of leaving
  // the table.
  ASSERT_EQ(Record(1)->kind, kRecordComputer);
  EnterTable(kRoomCasinoFloor);
  EXPECT_EQ(Record(0)->kind, kRecordPerson);
  // The floor's open figures sit on the empty records again.
  for (int32_t seat = 1; seat < kSeatCount; ++seat) EXPECT_EQ(Record(seat)->kind, kRecordEmpty) << seat;
}

}  // namespace
}  // namespace room_test
