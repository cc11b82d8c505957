/*
 * Builds and maintains what the casino rooms share on screen: the menu bar and its tab, the chip
 * buttons, the bet text and the bank text on the plaques. Init creates these parts according to
 * the room number, so later methods test each pointer before using it. Turn, bank and bet changes
 * all pass through SetActiveGambler, UpdateBetDisplay and UpdateBankDisplay, which call one
 * another in that order. Dialog requests are checked here against the round and tournament state,
 * then mostly handed to RoomDialogs. RoomTick keeps the timed keno games going from whichever
 * casino room is current.
 */
#include "casino/CasinoRoom.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "casino/Gambler.h"
#include "casino/GamblersBank.h"
#include "casino/Game.h"
#include "casino/GameLink.h"
#include "casino/RoomNumbers.h"
#include "casino/SeatedCharacter.h"
#include "casino/Tethered.h"
#include "casino/bets/BetAmountControls.h"
#include "casino/characters/BoardCharacter.h"
#include "casino/characters/Plaque.h"
#include "casino/characters/SeatMenuHooks.h"
#include "casino/dialogs/CasinoGameDialog.h"
#include "casino/dialogs/CreditCardDialog.h"
#include "casino/dialogs/DialogArt.h"
#include "casino/dialogs/HouseDialogs.h"
#include "casino/dialogs/RepayLoanDialog.h"
#include "casino/dialogs/TutorialDialog.h"
#include "casino/media/CasinoSounds.h"
#include "casino/menus/CasinoMenuCommands.h"
#include "casino/records/CasinoTables.h"
#include "casino/records/PlayerRecord.h"
#include "casino/room/CasinoMenuBarButton.h"
#include "casino/room/MenuBarAdapter.h"
#include "casino/room/RoomArt.h"
#include "casino/room/RoomDialogs.h"
#include "casino/room/RoomRules.h"
#include "casino/room/RoomSeats.h"
#include "casino/room/SeatMenus.h"
#include "casino/room/TableQuestions.h"
#include "casino/tournament/TournamentDialogs.h"
#include "framework/controls/MBDialog.h"
#include "framework/qorEvent.h"
#include "framework/qorGame.h"
#include "framework/qorSound.h"
#include "framework/qorText.h"
#include "games/keno/rules/KenoTable.h"
#include "platform/host/WinMessages.h"
#include "platform/system/Debug.h"

namespace {

// Read by Init when a room has no bar yet, so a factory installed later affects the next bar built
// and not the present one. While it is null, MakeCasinoMenuBar supplies the bar.
CasinoMenuBarFactory g_menuBarFactory = nullptr;

// Offset from the figure's seat position, used when the rules have no fixed place for the pop-up.
// A seat at (300, 200) puts it at (280, 120).
constexpr int32_t kStatsDx = -20, kStatsDy = -80;
// An index for SetButtonEnabled, not one of the roomcommand numbers that EnableCommand takes.
constexpr int32_t kExitButton = 0;
constexpr int32_t kPlayersTab = CasinoGameDialog::kPlayersTab;
// Includes the terminating zero, so snprintf cuts a longer bank text at 39 characters.
constexpr int32_t kBankTextSize = 40;

using roomseats::Figure;
using roomseats::kNoChangesCaption;
using roomseats::kRoundRefusal;
using roomseats::kTournamentRefusal;

constexpr const char* kRaceRefusal = "You must wait until the end of the race to view or change options.";
constexpr const char* kRaceCaption = "No Changes";
constexpr const char* kKenoWinnerText = "Go to the Keno room to collect your winnings.";
constexpr const char* kKenoWinnerCaption = "Keno Winner!";

/// The seats' clicks on figures and plaques reach the current casino room.
class RoomSeatHooks : public SeatMenuHooks {
 public:
  // The room is looked up at each click and not stored, because the single hooks object outlives
  // the rooms it serves.
  void ShowGamblerStats(BoardCharacter* character) override {
    if (CasinoRoom* room = GetCasinoRoom()) room->ShowGamblerStats(character);
  }
  void CloseGamblerStats() override {
    if (CasinoRoom* room = GetCasinoRoom()) room->CloseGamblerStats();
  }
  void HighlightPlayerBets(BoardCharacter* character) override {
    if (CasinoRoom* room = GetCasinoRoom()) room->HighlightPlayerBets(character);
  }
  void ShowSeatMenu(BoardCharacter* character, int32_t x, int32_t y) override {
    CasinoRoom* room = GetCasinoRoom();
    Gambler* gambler = room && character ? room->GetGamblerOf(character) : nullptr;
    // The direct lookup can miss the figure, so the search through the records' figures is the
    // second try. If both fail the click does nothing.
    if (room && !gambler && character) gambler = room->FindGamblerOfCharacter(character);
    if (gambler) room->ShowSeatMenu(gambler, x, y);
  }
  void OpenPreferences() override {
    // The service is optional, so it is tested before the call.
    if (MenuServices().openPreferences) MenuServices().openPreferences();
  }
};

}  // namespace

void SetCasinoMenuBarFactory(CasinoMenuBarFactory factory) { g_menuBarFactory = factory; }

// Null both without a game and when the current room is of another kind, so callers must test the
// result.
CasinoRoom* GetCasinoRoom() {
  qorGame* game = GetGame();
  return game ? dynamic_cast<CasinoRoom*>(game->GetRoom()) : nullptr;
}

// The conversion to the host base keeps null as null, so a caller outside a casino room gets a
// null host.
CasinoMenuHost* CurrentMenuHost() { return GetCasinoRoom(); }

DialogHost* CurrentDialogHost() { return GetCasinoRoom(); }

bool IsMachineRoom(int32_t room) { return roomrules::IsMachineStyleRoom(room); }

void CasinoRoom::SetMessageBoxHook(MessageBoxHook hook) { roommessages::SetHook(hook); }

int32_t CasinoRoom::ShowMessage(const char* text, const char* caption) { return roommessages::Show(text, caption); }

int32_t CasinoRoom::ShowMessage(const char* text, const char* caption, uint32_t flags) {
  return roommessages::Show(text, caption, flags);
}

// ---- construction -----------------------------------------------------------------

CasinoRoom::CasinoRoom() {
  // Static because SetSeatMenuHooks is given its address, which must stay valid after this room is
  // gone. Later rooms install the same object again.
  static RoomSeatHooks hooks;
  SetSeatMenuHooks(&hooks);
  // The panel of the room before went with it.
  SetTutorialDialog(nullptr);
  const qorGame* game = GetGame();
  // Remembered for the destructor, which needs the number of the room being left. GetRoomNumber
  // asks the game for its current number and so may already name the next room.
  builtRoom_ = game ? game->GetCurrentRoom() : -1;
}

CasinoRoom::~CasinoRoom() {
  menuBar_.reset();
  DeleteTethered(menuTab_);
  CloseGamblerStats();
  DeleteTethered(seatMenu_);
  betControls_.reset();
  DeleteTethered(betAmount_);
  DeleteTethered(betLabel_);
  DeleteTethered(tournDialog_);
  DeleteTethered(tournStatusDialog_);
  DeleteTethered(tournWinnerDialog_);
  delete GetTutorialDialog();  // its destructor clears the pointer
  SetTutorialDialog(nullptr);
  // Leaving a table: the records lose their figures and computers their seats.
  if (Game* game = GetCasinoGame(); game && IsGameRoom(builtRoom_)) game->ResetSeats();
}

// The order matters: EnableCommand and SetFillScreenCheck do nothing without a bar, so the bar
// must exist before any command is greyed or checked. Parts that already exist are kept, which
// lets Init run again without making them twice.
void CasinoRoom::Init() {
  BoardRoom::Init();
  const int32_t room = GetRoomNumber();
  builtRoom_ = room;
  if (!menuBar_) {
    menuBar_ = g_menuBarFactory ? g_menuBarFactory(this) : MakeCasinoMenuBar(GetRoomNumber(), this);
    if (menuBar_) {
      menuBar_->SetBarView(GetMenuBarView());
      menuBar_->Init();
      menuBar_->MoveTo(0, kMenuBarY);
      // The bar starts hidden and is shown near the end by ShowMenuBar, except in the first-choice
      // room, where it stays hidden.
      menuBar_->Hide();
    }
  }
  if (menuBar_ && !menuTab_) {
    menuTab_ = new Tethered<CasinoMenuBarButton>(&menuTab_);
    menuTab_->SetView(kMenuTabPicture);
    menuTab_->SetPriority(kMenuTabPriority);
    menuTab_->InitWithLabel(0, 0);
    menuTab_->SetPosition(GetMenuBarX(false), kMenuBarY);
    menuTab_->Show();
  }
  // No turn has begun, so "Loans..." starts greyed at the tables. It starts enabled outside game
  // rooms and in slots, video poker and keno, unless play is online or a tournament runs.
  UpdateLoansCommand(false);
  // Until the set-up dialog is confirmed the tournament plays for the first
  // bankroll, the one the dialog offers first.
  if (IsTournamentRunning() && tournament_.GetLevel() == 0)
    SetTournamentSettings(roomrules::TournamentRounds(room), roomrules::kBankrolls[0], tournament_.GetDecks());
  if (IsTournamentRunning()) {
    // A tournament allows neither hints nor tutorial mode, and the bar's exit button is switched
    // off with them.
    EnableCommand(roomcommand::kHint, false);
    EnableCommand(roomcommand::kTutorialMode, false);
    if (menuBar_) menuBar_->SetButtonEnabled(kExitButton, false);
  }
  // The chip tables bet with chip buttons; the machines set their coins with them.
  if (roomrules::IsChipTableRoom(room) || roomrules::IsMachineStyleRoom(room)) {
    // The controls are made once, but Build runs on every Init.
    if (!betControls_) betControls_ = std::make_unique<BetAmountControls>();
    betControls_->Build();
  }
  if (roomrules::IsChipTableRoom(room)) {
    if (!betLabel_) {
      betLabel_ = new Tethered<qorText>(&betLabel_);
      betLabel_->SetText("Bet:");
      betLabel_->SetFont(kBetFont);
      betLabel_->InitAt(kBetLabelX, kBetLabelY, kBetPriority);
      betLabel_->Show();
    }
    if (!betAmount_) {
      betAmount_ = new Tethered<qorText>(&betAmount_);
      // Stays empty and hidden until UpdateBetDisplay has a gambler's bet to write. That method
      // also replaces the starting x.
      betAmount_->SetText("");
      betAmount_->SetFont(kBetFont);
      betAmount_->InitAt(roomrules::kBetTextRight, roomrules::kBetTextY, kBetPriority);
      betAmount_->Hide();
    }
  }
  // A tournament ends when its table is left.
  if (!IsGameRoom(room)) {
    // Both records of the tournament are cleared: the room's own state and the game's flag.
    // OpenGameDialog reads the flag first, so a flag left set would go on refusing the Players
    // tab.
    tournament_.Leave();
    if (Game* game = GetCasinoGame()) game->SetTournamentInProgress(0);
  }
  UpdateTutorialMode();
  if (room == kRoomFirstChoice) {
    // The bar was never shown here, so its tab must go too, or a click target for an unused bar
    // would remain.
    if (menuTab_) menuTab_->Hide();
  } else {
    ShowMenuBar(GetMenuBarView());
  }
  if (const Game* game = GetCasinoGame()) SetFillScreenCheck(game->GetFillScreenCheck());
}

int32_t CasinoRoom::HandleEvent(qorEvent* event) {
  // The event is not used up by this; the board room still receives it afterwards and its result
  // is returned. A null event is simply passed on.
  if (event && (event->type == MOUSE_DOWN || event->type == KEY_CHAR)) GetRoomDialogs().ReleaseTutorialHold();
  return BoardRoom::HandleEvent(event);
}

void CasinoRoom::OnModalStart() {
  BoardRoom::OnModalStart();
  if (!menuBar_) return;
  // Pop-ups close before the buttons are disabled, so no open menu is left usable beside the modal
  // dialog. OnModalEnd enables the buttons again but reopens nothing.
  CloseAllPopUps();
  menuBar_->DisableButtons();
}

void CasinoRoom::OnModalEnd() {
  BoardRoom::OnModalEnd();
  if (menuBar_) menuBar_->EnableButtons();
}

int32_t CasinoRoom::GetRoomNumber() const {
  const qorGame* game = GetGame();
  return game ? game->GetCurrentRoom() : -1;
}

qorSound* CasinoRoom::GetSound(int32_t which) const {
  // Valid indexes are 0 and 1; anything else gives null instead of reaching GetRoomSound.
  return which >= 0 && which < kRoomSounds ? GetRoomSound(which) : nullptr;
}

// ---- menu bar -------------------------------------------------------------------------

int32_t CasinoRoom::GetMenuBarView() const {
  return roomrules::IsMachineStyleRoom(GetRoomNumber()) ? kMachineMenuBarView : kMenuBarView;
}

int32_t CasinoRoom::GetMenuBarX(bool menuShown) const {
  constexpr int32_t kTabX = 1, kMachineTabX = 101;
  // Only a shown bar in a machine room moves the tab to 101. A hidden bar, or any other room,
  // gives 1.
  return menuShown && roomrules::IsMachineStyleRoom(GetRoomNumber()) ? kMachineTabX : kTabX;
}

void CasinoRoom::ToggleMenuBar(int32_t) {
  if (!menuBar_) return;
  if (menuBar_->IsShown()) HideMenuBar();
  else ShowMenuBar(GetMenuBarView());
}

void CasinoRoom::ShowMenuBar(int32_t view) {
  if (!menuBar_) return;
  if (view) menuBar_->SetBarView(view);
  if (menuTab_) menuTab_->SetPosition(GetMenuBarX(true), kMenuBarY);
  if (!menuBar_->IsShown()) menuBar_->Show();
  // Runs even when the bar was already visible, since its picture may just have been changed by
  // SetBarView.
  menuBar_->Refresh();
}

void CasinoRoom::HideMenuBar() {
  if (!menuBar_) return;
  // The tab is moved to x -234 and not hidden, so ShowMenuBar needs only to set its position to
  // bring it back.
  if (menuTab_) menuTab_->SetPosition(kMenuTabHiddenX, kMenuBarY);
  menuBar_->Hide();
}

void CasinoRoom::EnableCommand(int32_t command, bool enabled) {
  if (menuBar_) menuBar_->SetCommandEnabled(command, enabled);
}

void CasinoRoom::SetFillScreenCheck(int32_t on) {
  if (menuBar_) menuBar_->SetCommandChecked(roomcommand::kFillScreen, on != 0);
}

void CasinoRoom::UpdateLoansCommand(bool humanTurn) {
  const int32_t room = GetRoomNumber();
  const bool online = gamelink::IsInternetMode();
  const bool loanRoom = room == kRoomSlots || room == kRoomVideoPoker || room == kRoomKeno;
  // A human's turn, a room without a game, or one of the three loan rooms is enough to enable the
  // command. Online play or a tournament then overrides all of these: slots with no turn gives
  // true, but slots in a tournament gives false.
  bool enabled = humanTurn || !IsGameRoom(room) || loanRoom;
  if (online || IsTournamentRunning()) enabled = false;
  EnableCommand(roomcommand::kLoans, enabled);
}

// ---- pop-ups --------------------------------------------------------------------------

void CasinoRoom::ShowGamblerStats(BoardCharacter* character) {
  if (!character) return;
  Gambler* gambler = GetGamblerOf(character);
  if (!gambler) gambler = FindGamblerOfCharacter(character);
  if (!gambler) return;
  int32_t x = 0, y = 0;
  // The rules give a place for some rooms and seats and report false for the rest, where the place
  // is worked out from the figure itself.
  if (!roomrules::StatsPopUpPosition(GetRoomNumber(), gambler->GetSeat(), &x, &y)) {
    x = character->GetSeatX() + kStatsDx;
    y = character->GetSeatY() + kStatsDy;
  }
  GetRoomDialogs().ShowGamblerStats(this, gambler, x, y);
}

void CasinoRoom::CloseGamblerStats() { GetRoomDialogs().CloseGamblerStats(); }

void CasinoRoom::CloseAllPopUps() {
  CloseGamblerStats();
  // True also clears the seat edit in progress, not just the menu.
  CloseSeatMenu(true);
  if (menuBar_) menuBar_->CloseMenus();
}

bool CasinoRoom::ShowHint() {
  // The argument selects the virtual overload that the games override with their own strategy. The
  // result is true even when a tournament suppresses the hint.
  if (!IsTournamentRunning()) ShowHint(0);
  return true;
}

// ---- limits ---------------------------------------------------------------------------

int32_t CasinoRoom::GetMinimumBet() {
  // Both limits start at 0, which is what is returned if GetTableLimits writes nothing.
  int32_t minimum = 0, maximum = 0;
  gamelink::GetTableLimits(&minimum, &maximum);
  return minimum;
}

int32_t CasinoRoom::GetMaximumBet() {
  int32_t minimum = 0, maximum = 0;
  gamelink::GetTableLimits(&minimum, &maximum);
  return maximum;
}

// The qualified call bypasses a game's override of GetMinimumBet, so this is the limit from
// GetTableLimits in every room.
Money CasinoRoom::GetTableMinimum() { return MakeMoney(CasinoRoom::GetMinimumBet(), 0); }

Money CasinoRoom::GetTableMaximum() { return MakeMoney(GetMaximumBet(), 0); }

// ---- turn, bank and bet displays ---------------------------------------------------

void CasinoRoom::SetActiveGambler(Gambler* gambler, bool highlight) {
  // Nobody's turn: the highlight, chip buttons and bet texts all go, and "Loans..." is greyed
  // whatever the room.
  if (!gambler) {
    HighlightTurn(nullptr);
    if (betControls_) betControls_->Disable();
    if (betAmount_) betAmount_->Hide();
    if (betLabel_) betLabel_->Hide();
    EnableCommand(roomcommand::kLoans, false);
    return;
  }
  // With highlight false the earlier highlight is left as it is.
  if (highlight) HighlightTurn(dynamic_cast<Character*>(gambler->GetCharacter()));
  UpdateBetDisplay(gambler);
  // Must follow UpdateBetDisplay, which in machine rooms reaches UpdateForGambler on the same
  // buttons. Disabling them first would let that update have the last word during a computer's
  // turn.
  if (!gambler->IsHuman() && betControls_) betControls_->Disable();
  const bool human = gambler->IsHuman() && menuBar_;
  EnableCommand(roomcommand::kLoans, human && !gamelink::IsInternetMode() && !IsTournamentRunning());
}

void CasinoRoom::SetPlaqueBank(SeatedCharacter* character, const char* text) {
  // A missing character, or one whose plaque is of another type or absent, is skipped silently.
  if (auto* plaque = character ? dynamic_cast<Plaque*>(character->GetPlaque()) : nullptr) plaque->SetBankText(text);
}

void CasinoRoom::UpdateBankDisplay(Gambler* gambler, bool forceDisplay) {
  if (!gambler || !gambler->IsPresent() || !gambler->GetBank()) return;
  const int32_t room = GetRoomNumber();
  // Done ahead of the tournament test below, so a machine room's bar and chip buttons follow the
  // bank even when the plaques are held back.
  if (roomrules::IsMachineStyleRoom(room)) {
    if (menuBar_) menuBar_->ShowPlayerName(gambler);
    if (betControls_) betControls_->UpdateForGambler(gambler);
  }
  // Online play is exempt from the hold between tournament rounds, as is a forced refresh.
  // CanLeaveNow answers 1 when no round is in progress.
  const bool online = gamelink::IsInternetMode();
  // Between tournament rounds the banks do not move on screen.
  if (!online && !forceDisplay && IsTournamentRunning() && CanLeaveNow()) return;
  char text[kBankTextSize] = "";
  const Money money = gambler->GetBank()->GetMoney();
  std::snprintf(text, sizeof text, "%s", MoneyText(money).c_str());
  if (online) {
    // Online roulette and craps show no fraction: a text ending in 1250.50 is cut at the point and
    // ends in 1250.
    if (room == kRoomRoulette || room == kRoomCraps) {
      if (char* point = std::strchr(text, '.')) *point = 0;
    }
    // Online, only the gambler's own plaque is written; the search through the seat records is for
    // local play.
    SetPlaqueBank(gambler->GetCharacter(), text);
    return;
  }
  Game* game = GetCasinoGame();
  if (!game) {
    SetPlaqueBank(gambler->GetCharacter(), text);
    return;
  }
  // One person at several seats shows one bank on all of them.
  const bool human = gambler->IsHuman();
  // Seats are matched by kind and name, not by gambler. If a person sits at seats 0 and 2, a
  // change at either one rewrites both plaques.
  for (int32_t seat = 0; seat < kSeatCount; ++seat) {
    const PlayerRecord* r = game->GetPlayerRecord(seat);
    if (!r || r->kind == kRecordEmpty || !r->character) continue;
    // Keeps a computer player who shares a person's name from showing that person's bank, and the
    // reverse.
    if ((r->kind == kRecordPerson) != human) continue;
    if (std::strncmp(r->name, gambler->GetName(), kNameSize) != 0) continue;
    // A record may name a character for which there is no figure to write on; such a seat is
    // passed over.
    if (BoardCharacter* figure = Figure(*r)) SetPlaqueBank(figure, text);
  }
}

void CasinoRoom::UpdateBetDisplay(Gambler* gambler) {
  if (!gambler) gambler = GetCurrentGambler();
  SeatedCharacter* character = gambler ? gambler->GetCharacter() : nullptr;
  // An open seat has a figure but no player, so neither its bank nor its bet is shown.
  if (!character || character->GetType() == SeatedCharacter::kOpenSeatType) return;
  // Comes before the test for the bet text, so rooms without a "Bet:" display still get their bank
  // refreshed.
  UpdateBankDisplay(gambler, false);
  if (!betAmount_) return;
  char text[32];
  int32_t x = 0;
  // BetText fills in both the text and the x that goes with it, so the two must be applied
  // together.
  roomrules::BetText(gambler->GetBet(), GetRoomNumber(), text, &x);
  betAmount_->SetText(text);
  betAmount_->SetPosition(x, roomrules::kBetTextY);
  // A computer's bet stays secret during a tournament.
  const bool shown = !IsTournamentRunning() || gambler->IsHuman();
  // The label and the amount switch together. A computer's amount has already been written by now;
  // only its visibility is withheld.
  for (qorText* t : {betLabel_, betAmount_}) {
    if (!t) continue;
    if (shown) t->Show();
    else t->Hide();
  }
}

// ---- dialogs, loans, hall of fame and the keno clock -------------------------------

bool CasinoRoom::IsGameDialogOpen() const { return gameDialogOpen_ || GetRoomDialogs().IsGameDialogOpen(); }

// True means the request was dealt with, which includes a refusal shown as a message. False can
// come only from RoomDialogs.
bool CasinoRoom::OpenGameDialog(int32_t, int32_t tab, bool allowDuringTournament) {
  CloseGamblerStats();
  const int32_t room = GetRoomNumber();
  if (IsGameRoom(room) && !CanLeaveNow()) {
    // During a race every tab is refused. In the other games a running round blocks only the
    // Players tab, and the remaining tabs still open.
    if (room == kRoomHorseRacing) {
      ShowMessage(kRaceRefusal, kRaceCaption);
      return true;
    }
    if (tab == kPlayersTab) {
      ShowMessage(kRoundRefusal, kNoChangesCaption);
      return true;
    }
  }
  const Game* game = GetCasinoGame();
  // The game's flag decides when there is a game; the room's own state is only the fallback.
  const bool tournament = game ? game->IsTournamentInProgress() != 0 : IsTournamentRunning() != 0;
  if (tab == kPlayersTab && tournament && !allowDuringTournament) {
    ShowMessage(kTournamentRefusal, kNoChangesCaption);
    return true;
  }
  return GetRoomDialogs().OpenGameDialog(this, tab);
}

bool CasinoRoom::CanOfferLoan(const char* name) {
  Game* game = GetCasinoGame();
  const PlayerRecord* r = game && name ? game->FindRecordByName(name, 1) : nullptr;
  if (!r) return false;
  // The amount on the table stays zero outside a game room, or when nobody of that name is seated.
  // It is passed beside the bank so the rule can take account of money already staked.
  Money bank{}, onTable{};
  game->GetPlayerBank(name, 1, &bank);
  if (IsGameRoom(GetRoomNumber())) {
    if (Gambler* gambler = GetGamblerByName(name)) GetAmountOnTable(gambler->GetSeat(), &onTable);
  }
  return roomrules::LoanOffered(r->creditLevel, r->loanOut != 0, IsTournamentRunning() != 0, bank, onTable);
}

bool CasinoRoom::CanRepayLoan(const char* name) {
  Game* game = GetCasinoGame();
  const PlayerRecord* r = game && name ? game->FindRecordByName(name, 1) : nullptr;
  // An unknown name, a null name or no game means there is nothing to repay. Otherwise the rule
  // weighs the bank against the amount the game reports for the loan.
  if (!r) return false;
  Money bank{};
  game->GetPlayerBank(name, 1, &bank);
  return roomrules::LoanRepayable(r->loanOut != 0, IsTournamentRunning() != 0, bank, game->LoanAmount(name));
}

void CasinoRoom::ShowRepayLoanDialog(const char* name) {
  // A call made while the letter is already running finds it here and runs the same object again.
  if (!repayLoanDialog_) {
    repayLoanDialog_ = std::make_unique<RepayLoanDialog>(0, 1);
    repayLoanDialog_->SetPic(kRepayLoanPicture);
    repayLoanDialog_->Build(name);
    repayLoanDialog_->Center(0, 0);
  }
  // Counts nested runs so that the letter outlives the outermost one. The outer call makes it 1
  // and a call from inside that run makes it 2; the inner return leaves 1 and keeps the letter,
  // and the outer return reaches 0 and destroys it. Destroying it on the inner return would leave
  // the outer Run working in a deleted object.
  ++loanLetterRuns_;
  repayLoanDialog_->Run();
  // Agreed: the letter goes once no run of it is left.
  if (--loanLetterRuns_ == 0) repayLoanDialog_.reset();
}

void CasinoRoom::ShowCreditCardDialog(const char* name) {
  // One card dialog at a time, and none over the game options. The pointer blocks further calls
  // until ForgetCreditCardDialog clears it.
  if (IsGameDialogOpen() || creditCardDialog_) return;
  // Stored before Build and Run, so a second offer raised while the dialog is up already finds the
  // pointer set.
  creditCardDialog_ = new CreditCardDialog(0, name, 1);
  creditCardDialog_->SetPic(kCreditCardPicture);
  creditCardDialog_->Build();
  creditCardDialog_->Center(0, 0);
  creditCardDialog_->Run();
}

void CasinoRoom::ShowCreditDialog() { GetRoomDialogs().ShowCredit(this); }

void CasinoRoom::ShowOutOfMoneyDialog(Gambler* gambler) {
  // Running out of money in a tournament brings up no dialog here.
  if (IsTournamentRunning()) return;
  GetRoomDialogs().ShowOutOfMoney(this, gambler);
}

bool CasinoRoom::ShowCashierDialog() { return GetRoomDialogs().ShowCashier(this); }

bool CasinoRoom::ShowKenoTickets() {
  const Game* game = GetCasinoGame();
  // Inside the keno room itself the player needs no message to go there.
  if (game && GetRoomNumber() != kRoomKeno) {
    for (int32_t seat = 0; seat < kSeatCount; ++seat) {
      const PlayerRecord* r = game->GetPlayerRecord(seat);
      if (r->kind != kRecordPerson || r->kenoPending == 0) continue;
      ShowMessage(kKenoWinnerText, kKenoWinnerCaption);
      // One message is enough: with winnings pending at seats 1 and 3, only seat 1 triggers it.
      // The tickets dialog opens afterwards in either case.
      break;
    }
  }
  return GetRoomDialogs().OpenKenoTickets(this);
}

void CasinoRoom::ReloadKenoTickets() { GetRoomDialogs().ReloadKenoTickets(); }

void CasinoRoom::RefreshKenoTickets() { GetRoomDialogs().RefreshKenoTickets(); }

void CasinoRoom::ShowHallOfFame() { GetRoomDialogs().ShowHallOfFame(this); }

void CasinoRoom::AddHallOfFameName(const char* name) { gamelink::AddHallOfFameName(name); }

void CasinoRoom::OpenSignInForSeat(PlayerRecord* record) { GetRoomDialogs().OpenSignInForSeat(this, record); }

void CasinoRoom::BackgroundAudioSwitched(bool on) { NotifyBackgroundAudio(this, on); }

bool CasinoRoom::UpdateTutorialMode() {
  const Game* game = GetCasinoGame();
  const int32_t room = GetRoomNumber();
  // Online play, rooms without a game, keno and horse racing have no tutorial panel. They still
  // answer true, as does the normal path.
  if (!game || game->IsInternetMode() || !IsGameRoom(room) || room == kRoomKeno || room == kRoomHorseRacing) return true;
  const bool on = game->IsTutorialMode() != 0;
  if (menuBar_) menuBar_->SetCommandChecked(roomcommand::kTutorialMode, on);
  if (room == kRoomPoker) EnableCommand(roomcommand::kTutorialCharacter, on);
  int32_t x = 0, y = 0;
  GetTutorialPosition(&x, &y);
  // Called with the mode on or off, so the same call covers both states of the panel.
  GetRoomDialogs().UpdateTutorialPanel(this, on, x, y);
  return true;
}

void CasinoRoom::ShowSaveFaceDialog(int32_t mode) { GetRoomDialogs().ShowSaveFace(this, mode); }
void CasinoRoom::CloseSaveFaceDialog() { GetRoomDialogs().CloseSaveFace(); }
void CasinoRoom::ShowFaceMakerDialog(const char* faceFile) { GetRoomDialogs().ShowFaceMaker(this, faceFile); }
bool CasinoRoom::ShowFaceMakerDialog() { return GetRoomDialogs().ShowFaceMaker(this, nullptr); }
void CasinoRoom::CloseFaceMakerDialog() { GetRoomDialogs().CloseFaceMaker(); }

void CasinoRoom::RoomTick() {
  Game* game = GetCasinoGame();
  if (!game || game->IsInternetMode()) return;
  // The base class is not itself a keno room, so the cast asks whether the actual room object also
  // has that interface; it is null in the others.
  auto* keno = dynamic_cast<KenoDrawingRoom*>(this);
  // While the keno room plays its own drawing and the tickets dialog is closed, the whole tick is
  // skipped. A game falling due meanwhile is drawn on the first tick after the drawing ends.
  if (GetRoomNumber() == kRoomKeno && !kenoTicketsOpen_ && keno && keno->IsRunningKenoDrawing()) return;
  RoomDialogs& dialogs = GetRoomDialogs();
  const int32_t interval = game->GetKenoInterval();
  // Interval 0 means no timed games: nothing is drawn, and an open tickets dialog shows 0 time
  // left.
  if (interval == 0) {
    if (kenoTicketsOpen_) dialogs.ShowKenoClock(game->GetKenoGameNumber(), 0, false);
  } else {
    const int32_t now = game->GetTime();
    // A reference into the game, so the schedule is kept when the player changes rooms. The value
    // -1 means no game has been scheduled yet.
    int32_t& next = game->kenoNextGameTime;
    if (next == -1) next = keno::NextGameTime(now, interval);
    bool drawn = false;
    if (now >= next) {
      game->DrawKenoGame();
      // Counted from now and not from the missed time, so a long pause leads to one drawing and
      // not one for each interval passed. With next at 600 and now at 605, one game is drawn and
      // the new time is worked out from 605.
      next = keno::NextGameTime(now, interval);
      drawn = true;
    }
    // Follows the drawing, so the game number and the remaining time belong to the upcoming
    // schedule; drawn tells the dialog that a game has just taken place.
    if (kenoTicketsOpen_) dialogs.ShowKenoClock(game->GetKenoGameNumber(), next - now, drawn);
  }
  if (menuBar_) menuBar_->ShowClock(false);
}
