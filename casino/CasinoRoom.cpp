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
#include "casino/dialogs/CasinoGameDialog.h"
#include "casino/dialogs/CreditCardDialog.h"
#include "casino/dialogs/DialogArt.h"
#include "casino/dialogs/RepayLoanDialog.h"
#include "casino/dialogs/TutorialDialog.h"
#include "casino/media/CasinoSounds.h"
#include "casino/records/CasinoTables.h"
#include "casino/records/PlayerRecord.h"
#include "casino/room/CasinoMenuBarButton.h"
#include "casino/room/MenuBarAdapter.h"
#include "casino/room/RoomArt.h"
#include "casino/room/RoomDialogs.h"
#include "casino/room/RoomRules.h"
#include "casino/room/SeatMenus.h"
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

CasinoMenuBarFactory g_menuBarFactory = nullptr;
CasinoRoom::MessageBoxHook g_messageBox = nullptr;

constexpr int32_t kStatsDx = -20, kStatsDy = -80;
constexpr int32_t kExitButton = 0;
constexpr int32_t kPlayersTab = CasinoGameDialog::kPlayersTab;
constexpr int32_t kBankTextSize = 40;

constexpr const char* kNoChangesCaption = "No Player Changes";
constexpr const char* kTournamentRefusal = "You can't change players while a tournament is in progress.";
constexpr const char* kRoundRefusal = "You can't change players while a game is in progress.";
constexpr const char* kBankerRefusal = "You can't change players when a human is the banker.";
constexpr const char* kRaceRefusal = "You must wait until the end of the race to view or change options.";
constexpr const char* kRaceCaption = "No Changes";
constexpr const char* kAlreadySeated = "%s is already sitting at the table.";
constexpr const char* kAlreadySeatedCaption = "Players";
constexpr const char* kKenoWinnerText = "Go to the Keno room to collect your winnings.";
constexpr const char* kKenoWinnerCaption = "Keno Winner!";

/// The seat's figure as the board character it is, or null.
BoardCharacter* Figure(const PlayerRecord& record) { return dynamic_cast<BoardCharacter*>(record.character); }

/// The seats' clicks on figures and plaques reach the current casino room.
class RoomSeatHooks : public SeatMenuHooks {
 public:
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
    if (room && !gambler && character) gambler = room->FindGamblerOfCharacter(character);
    if (gambler) room->ShowSeatMenu(gambler, x, y);
  }
};

/// A record's seat number when it names one of the eight seats, else -1.
int32_t CheckedSeat(const PlayerRecord& record) {
  return record.seat >= 0 && record.seat < kSeatCount ? record.seat : -1;
}

void SetName(char (&field)[kNameSize], const char* text) { std::snprintf(field, sizeof field, "%s", text ? text : ""); }

}  // namespace

void SetCasinoMenuBarFactory(CasinoMenuBarFactory factory) { g_menuBarFactory = factory; }

CasinoRoom* GetCasinoRoom() {
  qorGame* game = GetGame();
  return game ? dynamic_cast<CasinoRoom*>(game->GetRoom()) : nullptr;
}

int32_t IsTournamentRunning() {
  const CasinoRoom* room = GetCasinoRoom();
  return room ? room->IsTournamentRunning() : 0;
}

bool IsMachineRoom(int32_t room) { return roomrules::IsMachineStyleRoom(room); }

void CasinoRoom::SetMessageBoxHook(MessageBoxHook hook) { g_messageBox = hook; }

int32_t CasinoRoom::ShowMessage(const char* text, const char* caption) {
  return ShowMessage(text, caption, host::MB_OK | host::MB_TASKMODAL);
}

int32_t CasinoRoom::ShowMessage(const char* text, const char* caption, uint32_t flags) {
  return g_messageBox ? g_messageBox(text, caption, flags) : ShowMessageBox(nullptr, text, caption, flags);
}

// ---- construction -----------------------------------------------------------------

CasinoRoom::CasinoRoom() {
  static RoomSeatHooks hooks;
  SetSeatMenuHooks(&hooks);
  // The panel of the room before went with it.
  SetTutorialDialog(nullptr);
  const qorGame* game = GetGame();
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

void CasinoRoom::Init() {
  BoardRoom::Init();
  const int32_t room = GetRoomNumber();
  builtRoom_ = room;
  if (!menuBar_) {
    menuBar_ = g_menuBarFactory ? g_menuBarFactory(this) : MakeCasinoMenuBar(this);
    if (menuBar_) {
      menuBar_->SetBarView(GetMenuBarView());
      menuBar_->Init();
      menuBar_->MoveTo(0, kMenuBarY);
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
  UpdateLoansCommand(false);
  // Until the set-up dialog is confirmed the tournament plays for the first
  // bankroll, the one the dialog offers first.
  if (IsTournamentRunning() && tournLevel_ == 0)
    SetTournamentSettings(roomrules::TournamentRounds(room), roomrules::kBankrolls[0], tournDecks_);
  if (IsTournamentRunning()) {
    EnableCommand(roomcommand::kHint, false);
    EnableCommand(roomcommand::kTutorialMode, false);
    if (menuBar_) menuBar_->SetButtonEnabled(kExitButton, false);
  }
  // The chip tables bet with chip buttons; the machines set their coins with them.
  if (roomrules::IsChipTableRoom(room) || roomrules::IsMachineStyleRoom(room)) {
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
      betAmount_->SetText("");
      betAmount_->SetFont(kBetFont);
      betAmount_->InitAt(roomrules::kBetTextRight, roomrules::kBetTextY, kBetPriority);
      betAmount_->Hide();
    }
  }
  // A tournament ends when its table is left.
  if (!IsGameRoom(room)) {
    tournamentRunning_ = 0;
    if (Game* game = GetCasinoGame()) game->SetTournamentInProgress(0);
  }
  UpdateTutorialMode();
  if (room == kRoomFirstChoice) {
    if (menuTab_) menuTab_->Hide();
  } else {
    ShowMenuBar(GetMenuBarView());
  }
  if (const Game* game = GetCasinoGame()) SetFillScreenCheck(game->GetFillScreenCheck());
}

int32_t CasinoRoom::HandleEvent(qorEvent* event) {
  if (event && (event->type == MOUSE_DOWN || event->type == KEY_CHAR)) GetRoomDialogs().ReleaseTutorialHold();
  return BoardRoom::HandleEvent(event);
}

void CasinoRoom::OnModalStart() {
  BoardRoom::OnModalStart();
  if (!menuBar_) return;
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
  return which >= 0 && which < kRoomSounds ? GetRoomSound(which) : nullptr;
}

// ---- menu bar -------------------------------------------------------------------------

int32_t CasinoRoom::GetMenuBarView() const {
  return roomrules::IsMachineStyleRoom(GetRoomNumber()) ? kMachineMenuBarView : kMenuBarView;
}

int32_t CasinoRoom::GetMenuBarX(bool menuShown) const {
  constexpr int32_t kTabX = 1, kMachineTabX = 101;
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
  menuBar_->Refresh();
}

void CasinoRoom::HideMenuBar() {
  if (!menuBar_) return;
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
  if (!roomrules::StatsPopUpPosition(GetRoomNumber(), gambler->GetSeat(), &x, &y)) {
    x = character->GetSeatX() + kStatsDx;
    y = character->GetSeatY() + kStatsDy;
  }
  GetRoomDialogs().ShowGamblerStats(this, gambler, x, y);
}

void CasinoRoom::CloseGamblerStats() { GetRoomDialogs().CloseGamblerStats(); }

void CasinoRoom::CloseAllPopUps() {
  CloseGamblerStats();
  CloseSeatMenu(true);
  if (menuBar_) menuBar_->CloseMenus();
}

bool CasinoRoom::ShowHint() {
  if (!IsTournamentRunning()) ShowHint(0);
  return true;
}

// ---- limits ---------------------------------------------------------------------------

int32_t CasinoRoom::GetMinimumBet() {
  int32_t minimum = 0, maximum = 0;
  gamelink::GetTableLimits(&minimum, &maximum);
  return minimum;
}

int32_t CasinoRoom::GetMaximumBet() {
  int32_t minimum = 0, maximum = 0;
  gamelink::GetTableLimits(&minimum, &maximum);
  return maximum;
}

Money CasinoRoom::GetTableMinimum() { return MakeMoney(CasinoRoom::GetMinimumBet(), 0); }

Money CasinoRoom::GetTableMaximum() { return MakeMoney(GetMaximumBet(), 0); }

// ---- turn, bank and bet displays ---------------------------------------------------

void CasinoRoom::SetActiveGambler(Gambler* gambler, bool highlight) {
  if (!gambler) {
    HighlightTurn(nullptr);
    if (betControls_) betControls_->Disable();
    if (betAmount_) betAmount_->Hide();
    if (betLabel_) betLabel_->Hide();
    EnableCommand(roomcommand::kLoans, false);
    return;
  }
  if (highlight) HighlightTurn(dynamic_cast<Character*>(gambler->GetCharacter()));
  UpdateBetDisplay(gambler);
  if (!gambler->IsHuman() && betControls_) betControls_->Disable();
  const bool human = gambler->IsHuman() && menuBar_;
  EnableCommand(roomcommand::kLoans, human && !gamelink::IsInternetMode() && !IsTournamentRunning());
}

void CasinoRoom::SetPlaqueBank(SeatedCharacter* character, const char* text) {
  if (auto* plaque = character ? dynamic_cast<Plaque*>(character->GetPlaque()) : nullptr) plaque->SetBankText(text);
}

void CasinoRoom::UpdateBankDisplay(Gambler* gambler, bool forceDisplay) {
  if (!gambler || !gambler->IsPresent() || !gambler->GetBank()) return;
  const int32_t room = GetRoomNumber();
  if (roomrules::IsMachineStyleRoom(room)) {
    if (menuBar_) menuBar_->ShowPlayerName(gambler);
    if (betControls_) betControls_->UpdateForGambler(gambler);
  }
  const bool online = gamelink::IsInternetMode();
  // Between tournament rounds the banks do not move on screen.
  if (!online && !forceDisplay && IsTournamentRunning() && CanLeaveNow()) return;
  char text[kBankTextSize] = "";
  const Money money = gambler->GetBank()->GetMoney();
  std::snprintf(text, sizeof text, "%s", MoneyText(money).c_str());
  if (online) {
    if (room == kRoomRoulette || room == kRoomCraps) {
      if (char* point = std::strchr(text, '.')) *point = 0;
    }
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
  for (int32_t seat = 0; seat < kSeatCount; ++seat) {
    const PlayerRecord* r = game->GetPlayerRecord(seat);
    if (!r || r->kind == kRecordEmpty || !r->character) continue;
    if ((r->kind == kRecordPerson) != human) continue;
    if (std::strncmp(r->name, gambler->GetName(), kNameSize) != 0) continue;
    if (BoardCharacter* figure = Figure(*r)) SetPlaqueBank(figure, text);
  }
}

void CasinoRoom::UpdateBetDisplay(Gambler* gambler) {
  if (!gambler) gambler = GetCurrentGambler();
  SeatedCharacter* character = gambler ? gambler->GetCharacter() : nullptr;
  if (!character || character->GetType() == SeatedCharacter::kOpenSeatType) return;
  UpdateBankDisplay(gambler, false);
  if (!betAmount_) return;
  char text[32];
  int32_t x = 0;
  roomrules::BetText(gambler->GetBet(), GetRoomNumber(), text, &x);
  betAmount_->SetText(text);
  betAmount_->SetPosition(x, roomrules::kBetTextY);
  // A computer's bet stays secret during a tournament.
  const bool shown = !IsTournamentRunning() || gambler->IsHuman();
  for (qorText* t : {betLabel_, betAmount_}) {
    if (!t) continue;
    if (shown) t->Show();
    else t->Hide();
  }
}

// ---- what the game object asks ----------------------------------------------------

Gambler* CasinoRoom::FindGamblerOfCharacter(const Character* character) {
  if (!character) return nullptr;
  for (int32_t seat = 0; seat < kMaxSeats; ++seat) {
    Gambler* gambler = GetGamblerAt(seat);
    SeatedCharacter* seated = gambler ? gambler->GetCharacter() : nullptr;
    if (seated && seated->AsCharacter() == character) return gambler;
  }
  // A figure that does not name itself is found through its record's seat.
  Game* game = GetCasinoGame();
  const PlayerRecord* record = game ? game->FindRecordByCharacter(character) : nullptr;
  const int32_t seat = record ? CheckedSeat(*record) : -1;
  return seat >= 0 ? GetGamblerAt(seat) : nullptr;
}

Gambler* CasinoRoom::GamblerOfRecord(const PlayerRecord& record) {
  if (!record.character) return nullptr;
  if (BoardCharacter* figure = Figure(record)) {
    if (Gambler* gambler = GetGamblerOf(figure)) return gambler;
  }
  return FindGamblerOfCharacter(record.character);
}

void CasinoRoom::SetGamblerBank(Character* character, const Money& bank, bool clearSkip) {
  Gambler* gambler = FindGamblerOfCharacter(character);
  if (!gambler || !gambler->GetBank()) return;
  gambler->GetBank()->SetMoney(&bank, false, true);
  if (clearSkip) gambler->SetSkipping(0);
}

void CasinoRoom::ClearGamblerNets(Character* character) {
  if (Gambler* gambler = FindGamblerOfCharacter(character)) {
    gambler->ClearLastNet();
    gambler->ClearSessionNet();
  }
}

void CasinoRoom::ResetGamblerByName(const char* name, const Money& bank) {
  Gambler* gambler = GetGamblerByName(name);
  if (!gambler || !gambler->GetBank()) return;
  gambler->GetBank()->SetMoney(&bank, false, true);
  gambler->SetSkipping(0);
  ResetMachineMeters(gambler);
}

// ---- seating, player changes and shared banks ---------------------------------------

bool CasinoRoom::PlayersChanged(const PlayerRecord records[kSeatCount]) const {
  const Game* game = GetCasinoGame();
  return game && roomrules::PlayersChanged(game->GetPlayerRecord(0), records);
}

void CasinoRoom::ApplyPlayers(PlayerRecord records[kSeatCount]) {
  Game* game = GetCasinoGame();
  if (!game || !records) return;
  // A seat's figure stays at its seat, whatever record is moved there.
  for (int32_t seat = 0; seat < kSeatCount; ++seat) {
    records[seat].character = game->GetPlayerRecord(seat)->character;
    records[seat].seat = static_cast<int8_t>(seat);
  }
  const bool gameRoom = IsGameRoom(GetRoomNumber());
  const bool tournament = IsTournamentRunning();
  if (gameRoom && !tournament) {
    if (PlayersChanged(records)) {
      SettleBeforeLeaving();
      ClearAllBets();
    }
    SplitBanks();
  }
  if (gameRoom) ReseatPlayers(records);
  PlayerRecord* own = game->GetPlayerRecords();
  if (records != own) {
    for (int32_t seat = 0; seat < kSeatCount; ++seat) own[seat] = records[seat];
  }
  for (int32_t seat = 0; seat < kSeatCount; ++seat) game->SaveSeat(seat);
  if (!gameRoom) return;
  if (!tournament) {
    for (int32_t seat = 0; seat < kSeatCount; ++seat) {
      const PlayerRecord& r = own[seat];
      if (!r.character || r.kind == kRecordEmpty) continue;
      Gambler* gambler = GamblerOfRecord(r);
      if (gambler && gambler->GetBank()) gambler->GetBank()->SetMoney(&r.bank, false, false);
    }
    ShareBanks();
  }
  UpdateTutorialMode();
  ApplyGameOptions();
}

void CasinoRoom::SplitBanks() {
  Game* game = GetCasinoGame();
  if (!game) return;
  for (int32_t seat = 0; seat < kSeatCount; ++seat) {
    const PlayerRecord* r = game->GetPlayerRecord(seat);
    if (Gambler* gambler = r ? GamblerOfRecord(*r) : nullptr) gambler->MakeOwnBank();
  }
}

void CasinoRoom::ShareBanks() {
  Game* game = GetCasinoGame();
  if (!game) return;
  for (int32_t i = 0; i < kSeatCount; ++i) {
    const PlayerRecord& a = *game->GetPlayerRecord(i);
    if (!a.character || a.kind == kRecordEmpty) continue;
    Gambler* first = GamblerOfRecord(a);
    if (!first || !first->GetBank()) continue;
    for (int32_t j = i + 1; j < kSeatCount; ++j) {
      const PlayerRecord& b = *game->GetPlayerRecord(j);
      if (!b.character || b.kind == kRecordEmpty) continue;
      if (a.figureType != b.figureType || std::strncmp(a.name, b.name, kNameSize) != 0) continue;
      Gambler* later = GamblerOfRecord(b);
      if (later && later != first && later->GetBank() != first->GetBank()) later->ShareBank(first->GetBank());
    }
  }
}

void CasinoRoom::CarryOverStatistics(const PlayerRecord records[kSeatCount], const SeatNets before[kSeatCount],
                                     int32_t seat) {
  Game* game = GetCasinoGame();
  Gambler* gambler = GamblerOfRecord(records[seat]);
  if (!gambler) return;
  const Money zero{};
  if (records[seat].kind != kRecordEmpty) {
    // The same person or character sitting at another seat before.
    for (int32_t old = 0; old < kSeatCount; ++old) {
      if (!roomrules::SameOccupant(*game->GetPlayerRecord(old), records[seat])) continue;
      if (!before[old].present) return;
      gambler->ClearLastNet();
      gambler->SetSessionNet(&before[old].session);
      gambler->SetSkipping(before[old].skipping);
      return;
    }
  }
  gambler->SetBet(&zero);
  gambler->ClearSessionNet();
  gambler->ClearLastNet();
  gambler->SetSkipping(0);
}

void CasinoRoom::RedressSeat(const PlayerRecord& record, int32_t seat) {
  BoardCharacter* figure = Figure(record);
  if (figure) {
    if (record.figureType == kFigureHuman) {
      figure->SetLook(record.look);
      figure->SetName(record.name);
    }
    figure->SetType(record.figureType, 1);
    figure->SetFace(record.faceName);
    if (record.figureType == kFigureOpenSeat) figure->HideFigure(1);
    else figure->ApplyLook();
  }
  Gambler* gambler = GamblerOfRecord(record);
  if (!gambler) gambler = GetGamblerAt(seat);
  SeatVacated(gambler);
}

void CasinoRoom::ReseatPlayers(PlayerRecord records[kSeatCount]) {
  Game* game = GetCasinoGame();
  if (!game) return;
  bool changed[kSeatCount] = {};
  bool any = false;
  // Unchanged persons may still have a new look or face.
  for (int32_t seat = 0; seat < kSeatCount; ++seat) {
    const PlayerRecord& old = *game->GetPlayerRecord(seat);
    PlayerRecord& next = records[seat];
    changed[seat] = roomrules::IsSeatChanged(old, next);
    any = any || changed[seat];
    BoardCharacter* figure = Figure(old);
    if (changed[seat] || next.kind != kRecordPerson || !figure) continue;
    if (next.look != old.look) {
      figure->SetFace("");
      figure->SetLook(next.look);
    } else if (std::strncmp(next.faceName, old.faceName, kFaceNameSize) != 0) {
      figure->SetFace(next.faceName);
      figure->ApplyLook();
    }
  }
  if (!any) return;
  const bool tournament = IsTournamentRunning();
  if (!tournament) {
    const bool betweenRounds = CanLeaveNow() != 0;
    for (int32_t seat = 0; seat < kSeatCount; ++seat) {
      PlayerRecord& next = records[seat];
      if (!changed[seat]) {
        next.bank = game->GetPlayerRecord(seat)->bank;
      } else if (next.character && betweenRounds) {
        if (next.kind == kRecordPerson) game->GetPlayerBank(next.name, 1, &next.bank);
        else game->GetTournamentEntry(&next.bank);
      }
    }
    if (betweenRounds) {
      for (int32_t seat = 0; seat < kSeatCount; ++seat) {
        Gambler* gambler = GamblerOfRecord(records[seat]);
        if (gambler && gambler->GetBank()) gambler->GetBank()->Assign(records[seat].bank);
      }
    }
    // Taken before any seat changes, so that a person who moves keeps what the
    // old seat had even when that seat is cleared first.
    SeatNets before[kSeatCount];
    for (int32_t seat = 0; seat < kSeatCount; ++seat) {
      const Gambler* gambler = GamblerOfRecord(*game->GetPlayerRecord(seat));
      if (!gambler) continue;
      before[seat].present = true;
      gambler->GetSessionNet(&before[seat].session);
      before[seat].skipping = gambler->IsSkipping();
    }
    for (int32_t seat = 0; seat < kSeatCount; ++seat) {
      if (changed[seat]) CarryOverStatistics(records, before, seat);
    }
  }
  for (int32_t seat = 0; seat < kSeatCount; ++seat) {
    if (changed[seat] && records[seat].character) RedressSeat(records[seat], seat);
  }
  if (!tournament) RestartRound();
}

void CasinoRoom::ShowSeatMenu(Gambler* gambler, int32_t x, int32_t y) {
  DeleteTethered(seatMenu_);
  Game* game = GetCasinoGame();
  if (!gambler || !game) return;
  const int32_t room = GetRoomNumber();
  if (game->IsTournamentInProgress()) {
    ShowMessage(kTournamentRefusal, kNoChangesCaption);
    return;
  }
  if (!CanLeaveNow()) {
    ShowMessage(kRoundRefusal, kNoChangesCaption);
    return;
  }
  if (room == kRoomPaiGow && IsHumanBanker()) {
    ShowMessage(kBankerRefusal, kNoChangesCaption);
    return;
  }
  SeatedCharacter* character = gambler->GetCharacter();
  const int32_t type = character ? character->GetType() : SeatedCharacter::kOpenSeatType;
  const MenuDefinition* definition =
      FindMenuDefinition(kSeatMenus, roomrules::SeatMenuId(room, gambler->GetSeat(), type));
  BeginSeatEdit(game->FindRecordByCharacter(dynamic_cast<Character*>(character)));
  if (!definition || !seatEditRecord_) return;
  seatMenu_ = new Tethered<PlayersPopUpMenu>(&seatMenu_, this);
  seatMenu_->Build(definition);
  int32_t left = 0, top = 0;
  roomrules::PlaceSeatMenu(x, y, seatMenu_->GetWidth(), seatMenu_->GetHeight(), &left, &top);
  seatMenu_->MoveMenuTo(left, top);
  seatMenu_->MakeBevel();
  seatMenu_->Open();
}

void CasinoRoom::CloseSeatMenu(bool clearEdit) {
  if (!seatMenu_ || !seatMenu_->IsShown() || seatMenu_->IsDisposed()) return;
  if (clearEdit) DropSeatEdit();
  seatMenu_->HideMenu();
  seatMenu_->Dispose();
}

void CasinoRoom::DropSeatEdit() {
  RoomDialogs& dialogs = GetRoomDialogs();
  if (!dialogs.IsGameDialogOpen() && !dialogs.IsSignInDialogOpen()) BeginSeatEdit(nullptr);
}

void CasinoRoom::HandleSeatChoice(int32_t command) {
  CloseSeatMenu(false);
  switch (command) {
    case seatmenu::kPlayers: OpenGameDialog(0, kPlayersTab, false); break;
    case seatmenu::kRealPerson: GetRoomDialogs().OpenSignInForSeat(this, &seatEditBuffer_); break;
    case seatmenu::kClear: ClearSeat(); break;
    default: HandleSeatMenuCommand(command); break;
  }
}

void CasinoRoom::BeginSeatEdit(PlayerRecord* record) {
  seatEditRecord_ = nullptr;
  Game* game = GetCasinoGame();
  if (!record || !game) return;
  const int32_t seat = CheckedSeat(*record);
  if (seat < 0) {
    DebugPrint("Seat %d of a record is not a seat of the table; no edit\n", record->seat);
    return;
  }
  seatEditRecord_ = record;
  seatEditBuffer_ = *game->GetPlayerRecord(seat);
}

void CasinoRoom::CommitSeatEdit() {
  Game* game = GetCasinoGame();
  const int32_t seat = CheckedSeat(seatEditBuffer_);
  if (!seatEditRecord_ || !game || seat < 0) {
    BeginSeatEdit(nullptr);
    return;
  }
  auto working = std::make_unique<PlayerRecord[]>(kSeatCount);
  for (int32_t i = 0; i < kSeatCount; ++i) working[i] = *game->GetPlayerRecord(i);
  working[seat] = seatEditBuffer_;
  ApplyPlayers(working.get());
  BeginSeatEdit(nullptr);
}

void CasinoRoom::HandleSeatMenuCommand(int32_t command) {
  const int32_t type = roomrules::CharacterOfCommand(command);
  Game* game = GetCasinoGame();
  if (type < 0 || !game || seatEditBuffer_.figureType == type) {
    BeginSeatEdit(nullptr);
    return;
  }
  for (int32_t seat = 0; seat < kSeatCount; ++seat) {
    if (game->GetPlayerRecord(seat)->figureType != type) continue;
    char text[96];
    std::snprintf(text, sizeof text, kAlreadySeated, roomrules::CharacterName(type));
    ShowMessage(text, kAlreadySeatedCaption);
    BeginSeatEdit(nullptr);
    return;
  }
  seatEditBuffer_.kind = kRecordComputer;
  SetName(seatEditBuffer_.name, roomrules::CharacterName(type));
  std::memset(seatEditBuffer_.faceName, 0, sizeof seatEditBuffer_.faceName);
  seatEditBuffer_.figureType = type;
  seatEditBuffer_.look = kNoLook;
  CommitSeatEdit();
}

void CasinoRoom::ClearSeat() {
  std::memset(seatEditBuffer_.name, 0, sizeof seatEditBuffer_.name);
  std::memset(seatEditBuffer_.faceName, 0, sizeof seatEditBuffer_.faceName);
  seatEditBuffer_.kind = kRecordEmpty;
  seatEditBuffer_.figureType = kFigureOpenSeat;
  seatEditBuffer_.look = kNoLook;
  seatEditBuffer_.bank = MakeMoney(kStartingBank, 0);
  CommitSeatEdit();
}

void CasinoRoom::GetCharacterName(int32_t type, char* out) {
  std::snprintf(out, Character::kNameBytes, "%s", roomrules::CharacterName(type));
}

void CasinoRoom::FillOpenSeats() {
  Game* game = GetCasinoGame();
  if (!game || !IsGameRoom(GetRoomNumber()) || IsTournamentRunning()) return;
  for (int32_t seat = 0; seat < kSeatCount; ++seat) {
    PlayerRecord* r = game->GetPlayerRecord(seat);
    if (r->kind != kRecordEmpty || !r->character) continue;
    BoardCharacter* figure = Figure(*r);
    BeginSeatEdit(r);
    const int32_t type = figure ? figure->PickRandomCharacter() : 0;
    seatEditBuffer_.kind = kRecordComputer;
    SetName(seatEditBuffer_.name, roomrules::CharacterName(type));
    seatEditBuffer_.figureType = type;
    seatEditBuffer_.look = kNoLook;
    CommitSeatEdit();
  }
}

void CasinoRoom::RemoveComputers() {
  Game* game = GetCasinoGame();
  if (!game || !IsGameRoom(GetRoomNumber()) || IsTournamentRunning()) return;
  for (int32_t seat = 0; seat < kSeatCount; ++seat) {
    PlayerRecord* r = game->GetPlayerRecord(seat);
    if (r->kind != kRecordComputer || !r->character) continue;
    BeginSeatEdit(r);
    ClearSeat();
  }
}

void CasinoRoom::ReplaceComputerPlayer(BoardCharacter* character) {
  if (!character || character->IsHuman() || !IsGameRoom(GetRoomNumber()) || IsTournamentRunning()) return;
  character->SetType(character->PickRandomCharacter(), 0);
  character->ApplyLook();
  SplitBanks();
  ShareBanks();
  Gambler* gambler = GetGamblerOf(character);
  if (!gambler) gambler = FindGamblerOfCharacter(character);
  if (gambler && gambler->GetBank()) gambler->GetBank()->Load();
  ResumeTurn();
}

// ---- tournaments --------------------------------------------------------------------

int32_t CasinoRoom::IsTournamentRunning() const {
  const Game* game = GetCasinoGame();
  if (!game) return tournamentRunning_;
  return IsGameRoom(game->GetCurrentRoom()) && game->IsTournamentInProgress() ? 1 : 0;
}

void CasinoRoom::SetTournament(bool running, const Money& bankroll) {
  tournamentRunning_ = running ? 1 : 0;
  if (running) {
    // The limits follow the level: only the five bankrolls have limits.
    SetTournamentSettings(tournRounds_, bankroll.dollars, tournDecks_);
  } else {
    tournBankroll_ = bankroll;
  }
  if (Game* game = GetCasinoGame()) game->SetTournamentInProgress(tournamentRunning_);
}

void CasinoRoom::SetTournamentSettings(int32_t rounds, int32_t bankrollDollars, int32_t decks) {
  if (!roomrules::IsTournamentBankroll(bankrollDollars)) {
    DebugPrint("Tournament bankroll %d is not one of the choices; $%d instead\n", bankrollDollars,
               roomrules::kBankrolls[0]);
    bankrollDollars = roomrules::kBankrolls[0];
  }
  tournRounds_ = rounds > 0 ? rounds : 0;
  tournBankroll_ = MakeMoney(bankrollDollars, 0);
  tournLevel_ = bankrollDollars;
  tournDecks_ = decks == 2 ? 2 : 1;
  tournFinished_ = false;
}

void CasinoRoom::ShowTournDialog() {
  if (tournDialog_ && !tournDialog_->IsDisposed()) return;
  tournDialog_ = new Tethered<TournDialog>(&tournDialog_, 0, 1);
  tournDialog_->SetPic(kTournDialogPicture);
  tournDialog_->Build();
  tournDialog_->Center(0, 0);
  tournDialog_->Show();
}

void CasinoRoom::ShowTournStatus(int32_t round) {
  if (!tournStatusDialog_) {
    tournStatusDialog_ = new Tethered<TournStatusDialog>(&tournStatusDialog_, 0, 0);
    tournStatusDialog_->SetPic(kTournStatusPicture);
    tournStatusDialog_->Build();
    tournStatusDialog_->MoveTo(0, 0);
  }
  tournStatusDialog_->SetRound(round, tournRounds_);
  if (!tournStatusDialog_->IsShown()) tournStatusDialog_->Show();
}

void CasinoRoom::ShowTournWinner(const char* name, const Money* amount) {
  if (qorSound* fanfare = GetSound(0)) fanfare->Play(kSoundTournamentWinner, -1, nullptr, -1);
  if (!tournWinnerDialog_ || tournWinnerDialog_->IsDisposed()) {
    tournWinnerDialog_ = new Tethered<TournWinnerDialog>(&tournWinnerDialog_, 0, 1);
    tournWinnerDialog_->SetPic(kTournWinnerPicture);
    tournWinnerDialog_->Build(name, amount);
    tournWinnerDialog_->SetPictureCel(roomrules::WinnerPictureCel(GetRoomNumber()));
    tournWinnerDialog_->Center(0, 0);
  }
  tournWinnerDialog_->Show();
}

bool CasinoRoom::FinishTournament(int32_t winnerSeat) {
  if (tournFinished_ || !IsTournamentRunning()) return false;
  tournFinished_ = true;
  // What lies on the table is tournament money: it goes without a refund.
  ClearAllBets();
  SetTournamentWinner(winnerSeat);
  Gambler* winner = tournWinnerSeat_ >= 0 ? GetGamblerAt(tournWinnerSeat_) : nullptr;
  const Money prize = tournBankroll_;
  const std::string name = winner ? winner->GetName() : "";
  if (winner && winner->IsHuman()) {
    if (Game* game = GetCasinoGame()) game->PayTournamentPrize(name.c_str(), &prize);
  }
  if (winner) ShowTournWinner(name.c_str(), &prize);
  SetTournament(false, tournBankroll_);
  // Every seat plays from its real bank again (the winner's holds the prize).
  for (int32_t seat = 0; seat < kMaxSeats; ++seat) {
    Gambler* gambler = GetGamblerAt(seat);
    if (!gambler || !gambler->IsPresent() || !gambler->GetBank()) continue;
    const Money real = gambler->IsHuman() ? gamelink::GetPlayerBank(gambler->GetName()) : gamelink::GetComputerBankroll();
    gambler->GetBank()->Assign(real);
    UpdateBankDisplay(gambler, true);
  }
  if (qorGame* game = GetGame()) game->RequestRoom(kRoomCasinoFloor);
  return true;
}

int32_t CasinoRoom::IsBetHidden(int32_t seat) {
  if (!IsTournamentRunning() || !CanLeaveNow()) return 0;
  Gambler* gambler = GetGamblerAt(seat);
  if (!gambler) return 0;
  return (!gambler->IsHuman() || gamelink::CountHumans() > 1) ? 1 : 0;
}

// ---- dialogs, loans, hall of fame and the keno clock -------------------------------

bool CasinoRoom::IsGameDialogOpen() const { return gameDialogOpen_ || GetRoomDialogs().IsGameDialogOpen(); }

bool CasinoRoom::OpenGameDialog(int32_t, int32_t tab, bool allowDuringTournament) {
  CloseGamblerStats();
  const int32_t room = GetRoomNumber();
  if (IsGameRoom(room) && !CanLeaveNow()) {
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
  if (!r) return false;
  Money bank{};
  game->GetPlayerBank(name, 1, &bank);
  return roomrules::LoanRepayable(r->loanOut != 0, IsTournamentRunning() != 0, bank, game->LoanAmount(name));
}

void CasinoRoom::ShowRepayLoanDialog(const char* name) {
  if (!repayLoanDialog_) {
    repayLoanDialog_ = new RepayLoanDialog(0, 1);
    repayLoanDialog_->SetPic(kRepayLoanPicture);
    repayLoanDialog_->Build(name);
    repayLoanDialog_->Center(0, 0);
  }
  repayLoanDialog_->Run();
}

void CasinoRoom::ShowCreditCardDialog(const char* name) {
  if (IsGameDialogOpen() || creditCardDialog_) return;
  creditCardDialog_ = new CreditCardDialog(0, name, 1);
  creditCardDialog_->SetPic(kCreditCardPicture);
  creditCardDialog_->Build();
  creditCardDialog_->Center(0, 0);
  creditCardDialog_->Run();
}

void CasinoRoom::ShowCreditDialog() { GetRoomDialogs().ShowCredit(this); }

void CasinoRoom::ShowOutOfMoneyDialog(Gambler* gambler) {
  if (IsTournamentRunning()) return;
  GetRoomDialogs().ShowOutOfMoney(this, gambler);
}

bool CasinoRoom::ShowCashierDialog() { return GetRoomDialogs().ShowCashier(this); }

bool CasinoRoom::ShowKenoTickets() {
  const Game* game = GetCasinoGame();
  if (game && GetRoomNumber() != kRoomKeno) {
    for (int32_t seat = 0; seat < kSeatCount; ++seat) {
      const PlayerRecord* r = game->GetPlayerRecord(seat);
      if (r->kind != kRecordPerson || r->kenoPending == 0) continue;
      ShowMessage(kKenoWinnerText, kKenoWinnerCaption);
      break;
    }
  }
  return GetRoomDialogs().OpenKenoTickets(this);
}

void CasinoRoom::ReloadKenoTickets() { GetRoomDialogs().ReloadKenoTickets(); }

void CasinoRoom::RefreshKenoTickets() { GetRoomDialogs().RefreshKenoTickets(); }

void CasinoRoom::ShowHallOfFame() { GetRoomDialogs().ShowHallOfFame(this); }

void CasinoRoom::AddHallOfFameName(const char* name) { gamelink::AddHallOfFameName(name); }

bool CasinoRoom::UpdateTutorialMode() {
  const Game* game = GetCasinoGame();
  const int32_t room = GetRoomNumber();
  if (!game || game->IsInternetMode() || !IsGameRoom(room) || room == kRoomKeno || room == kRoomHorseRacing) return true;
  const bool on = game->IsTutorialMode() != 0;
  if (menuBar_) menuBar_->SetCommandChecked(roomcommand::kTutorialMode, on);
  if (room == kRoomPoker) EnableCommand(roomcommand::kTutorialCharacter, on);
  int32_t x = 0, y = 0;
  GetTutorialPosition(&x, &y);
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
  if (GetRoomNumber() == kRoomKeno && !kenoTicketsOpen_ && IsRunningKenoDrawing()) return;
  RoomDialogs& dialogs = GetRoomDialogs();
  const int32_t interval = game->GetKenoInterval();
  if (interval == 0) {
    if (kenoTicketsOpen_) dialogs.ShowKenoClock(game->GetKenoGameNumber(), 0, false);
  } else {
    const int32_t now = game->GetTime();
    int32_t& next = game->kenoNextGameTime;
    if (next == -1) next = keno::NextGameTime(now, interval);
    bool drawn = false;
    if (now >= next) {
      game->DrawKenoGame();
      next = keno::NextGameTime(now, interval);
      drawn = true;
    }
    if (kenoTicketsOpen_) dialogs.ShowKenoClock(game->GetKenoGameNumber(), next - now, drawn);
  }
  if (menuBar_) menuBar_->ShowClock(false);
}

void CasinoRoom::PrepareTournamentSeats(BoardCharacter* const* figures, int32_t count) {
  for (int32_t s = 0; s < count; ++s) {
    BoardCharacter* c = figures[s];
    if (!c) continue;
    if (c->GetType() == Character::kOpenSeat) {
      c->SetType(Character::kAnyComputer, 0);
      c->ApplyLook();
      continue;
    }
    for (int32_t later = s + 1; later < count; ++later) {
      BoardCharacter* d = figures[later];
      if (d && d->GetType() == c->GetType() && std::strcmp(d->GetName(), c->GetName()) == 0) {
        d->SetType(Character::kAnyComputer, 0);
      }
    }
  }
}
