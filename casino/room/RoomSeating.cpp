// The casino room's seats: finding the gambler of a figure, a name or a
// record, what the game object asks of the seated gamblers, the player
// changes with the banks one person's seats share, and the seat menu's edits.

#include <cstdio>
#include <cstring>
#include <memory>

#include "casino/CasinoRoom.h"
#include "casino/Gambler.h"
#include "casino/GamblersBank.h"
#include "casino/Game.h"
#include "casino/SeatedCharacter.h"
#include "casino/Tethered.h"
#include "casino/characters/BoardCharacter.h"
#include "casino/dialogs/CasinoGameDialog.h"
#include "casino/records/CasinoTables.h"
#include "casino/room/RoomDialogs.h"
#include "casino/room/RoomRules.h"
#include "casino/room/RoomSeats.h"
#include "casino/room/SeatMenus.h"
#include "casino/room/TableQuestions.h"
#include "platform/system/Debug.h"

namespace {

using roomseats::CheckedSeat;
using roomseats::Figure;
using roomseats::kNoChangesCaption;
using roomseats::kRoundRefusal;
using roomseats::kTournamentRefusal;

constexpr int32_t kPlayersTab = CasinoGameDialog::kPlayersTab;
constexpr const char* kBankerRefusal = "You can't change players when a human is the banker.";
constexpr const char* kAlreadySeated = "%s is already sitting at the table.";
constexpr const char* kAlreadySeatedCaption = "Players";

// Cuts a text that is too long and ends it with a zero; null gives an empty name.
void SetName(char (&field)[kNameSize], const char* text) { std::snprintf(field, sizeof field, "%s", text ? text : ""); }

}  // namespace

// ---- the seats' gamblers -------------------------------------------------------------

Gambler* CasinoRoom::GetGamblerOf(SeatedCharacter* character) {
  if (!character) return nullptr;
  for (int32_t seat = 0; seat < kMaxSeats; ++seat) {
    Gambler* gambler = GetGamblerAt(seat);
    if (gambler && gambler->GetCharacter() == character) return gambler;
  }
  return nullptr;
}

// Computer players are passed over, so a name finds only a person's seat, the first one in seat
// order.
Gambler* CasinoRoom::GetGamblerByName(const char* name) {
  if (!name) return nullptr;
  for (int32_t seat = 0; seat < kMaxSeats; ++seat) {
    Gambler* gambler = GetGamblerAt(seat);
    if (gambler && gambler->IsHuman() && std::strcmp(gambler->GetName(), name) == 0) return gambler;
  }
  return nullptr;
}

Gambler* CasinoRoom::FindGamblerOfCharacter(const Character* character) {
  if (!character) return nullptr;
  for (int32_t seat = 0; seat < kMaxSeats; ++seat) {
    Gambler* gambler = GetGamblerAt(seat);
    SeatedCharacter* seated = gambler ? gambler->GetCharacter() : nullptr;
    // The seat holds a SeatedCharacter and the caller a Character, so the two are compared through
    // AsCharacter.
    if (seated && seated->AsCharacter() == character) return gambler;
  }
  // A figure that does not name itself is found through its record's seat.
  Game* game = GetCasinoGame();
  const PlayerRecord* record = game ? game->FindRecordByCharacter(character) : nullptr;
  const int32_t seat = record ? CheckedSeat(*record) : -1;
  return seat >= 0 ? GetGamblerAt(seat) : nullptr;
}

// Tries the record's figure first and its character second; a record without a character has no
// gambler.
Gambler* CasinoRoom::GamblerOfRecord(const PlayerRecord& record) {
  if (!record.character) return nullptr;
  if (BoardCharacter* figure = Figure(record)) {
    if (Gambler* gambler = GetGamblerOf(figure)) return gambler;
  }
  return FindGamblerOfCharacter(record.character);
}

void CasinoRoom::SetGamblerBank(Character* character, const Money& bank, bool clearSkip) {
  Gambler* gambler = FindGamblerOfCharacter(character);
  // Without a gambler or a bank nothing changes, the skip flag included.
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
  // The address of record 0 stands for the whole array, so the game's eight records have to lie in
  // one block.
  return game && roomrules::PlayersChanged(game->GetPlayerRecord(0), records);
}

// Puts a new set of records in force. ReseatPlayers has to run before the set is copied into the
// game's records, because it finds the changed seats by comparing the two. In a room that is not a
// game room the records are only stored and saved.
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
      // Bets are settled and cleared while the old occupants still hold their seats and banks.
      SettleBeforeLeaving();
      ClearAllBets();
    }
    // Every gambler gets a bank of its own first, so that a new amount for one seat does not reach
    // another seat that shared its bank. ShareBanks joins them again below.
    SplitBanks();
  }
  if (gameRoom) ReseatPlayers(records);
  PlayerRecord* own = game->GetPlayerRecords();
  // A caller may pass the game's own records. There is then nothing to copy, and ReseatPlayers,
  // comparing them with themselves, has found no change.
  if (records != own) {
    for (int32_t seat = 0; seat < kSeatCount; ++seat) own[seat] = records[seat];
  }
  for (int32_t seat = 0; seat < kSeatCount; ++seat) game->SaveSeat(seat);
  if (!gameRoom) return;
  // During a tournament the gamblers keep the banks they play with; the records' amounts are not
  // put into them.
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

// Joins the banks of seats with the same occupant, judged by figure type and name. With one person
// at seats 1, 3 and 5, seats 3 and 5 take over seat 1's bank; when the outer loop reaches seat 3,
// its bank is already the same as seat 5's and nothing more happens.
void CasinoRoom::ShareBanks() {
  Game* game = GetCasinoGame();
  if (!game) return;
  for (int32_t i = 0; i < kSeatCount; ++i) {
    const PlayerRecord& a = *game->GetPlayerRecord(i);
    // Open seats are left out, or their equal type and blank name would join their banks too.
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

// Gives a changed seat the session net and skip state its new occupant had elsewhere, or starts it
// from zero. The game's records still hold the old seating at this point: a person moving from
// seat 1 to seat 4 is found there at seat 1, and seat 4 takes `before[1]`. ReseatPlayers has made
// sure of the game before it calls this.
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
      // No gambler was noted at the old seat, so there is nothing to carry over; the zeroing below
      // is skipped as well.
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

// Dresses the seat's figure for its new occupant, then reports the seat's gambler to SeatVacated,
// whether someone arrives or leaves. Look and name are taken from the record only for a person.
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
  // When the record leads to no gambler, the one at the seat's number is taken.
  if (!gambler) gambler = GetGamblerAt(seat);
  SeatVacated(gambler);
}

// Works in separate passes over the seats: find the changes, fill in the banks, note the old nets,
// carry them over, then dress the figures. Each pass needs the one before it finished for all
// seats, so they cannot be merged into one loop. In a tournament only the figures change; banks,
// nets and the round stay as they are.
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
    // A new look goes on with the face cleared; only under an unchanged look is a different face
    // applied.
    if (next.look != old.look) {
      figure->SetFace("");
      figure->SetLook(next.look);
    } else if (std::strncmp(next.faceName, old.faceName, kFaceNameSize) != 0) {
      figure->SetFace(next.faceName);
      figure->ApplyLook();
    }
  }
  // With the same occupants everywhere the round goes on, as RestartRound is not reached.
  if (!any) return;
  const bool tournament = IsTournamentRunning();
  if (!tournament) {
    const bool betweenRounds = CanLeaveNow() != 0;
    for (int32_t seat = 0; seat < kSeatCount; ++seat) {
      PlayerRecord& next = records[seat];
      if (!changed[seat]) {
        // An unchanged seat keeps the bank in the game's record, whatever amount the caller's copy
        // holds.
        next.bank = game->GetPlayerRecord(seat)->bank;
      } else if (next.character && betweenRounds) {
        // A person's bank is looked up by name; a computer player or an open seat gets the
        // tournament entry. In the middle of a round neither happens, and the record keeps the
        // bank it came with.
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

// Opens the menu for a gambler's seat near the click, unless a tournament, a round under way or a
// human banker at pai gow poker forbids changes; each refusal shows its message and starts no
// edit. The choice made in the menu comes back through HandleSeatChoice.
void CasinoRoom::ShowSeatMenu(Gambler* gambler, int32_t x, int32_t y) {
  // The old menu goes before any test, so a refusal does not leave it standing.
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
  // Not every room is a HumanBankerTable; a null cast counts as no human banker.
  auto* banker = dynamic_cast<HumanBankerTable*>(this);
  if (room == kRoomPaiGow && banker && banker->IsHumanBanker()) {
    ShowMessage(kBankerRefusal, kNoChangesCaption);
    return;
  }
  SeatedCharacter* character = gambler->GetCharacter();
  // A gambler without a character gets the menu of an open seat.
  const int32_t type = character ? character->GetType() : SeatedCharacter::kOpenSeatType;
  const MenuDefinition* definition =
      FindMenuDefinition(kSeatMenus, roomrules::SeatMenuId(room, gambler->GetSeat(), type));
  // The edit begins before the menu is made, because BeginSeatEdit turns down a record without a
  // valid seat, and the menu's choices would then have nothing to work on.
  BeginSeatEdit(game->FindRecordByCharacter(dynamic_cast<Character*>(character)));
  if (!definition || !seatEditRecord_) return;
  seatMenu_ = new Tethered<PlayersPopUpMenu>(&seatMenu_, this);
  // Comes before the placing, which needs the menu's width and height.
  seatMenu_->Build(definition);
  int32_t left = 0, top = 0;
  roomrules::PlaceSeatMenu(x, y, seatMenu_->GetWidth(), seatMenu_->GetHeight(), &left, &top);
  seatMenu_->MoveMenuTo(left, top);
  seatMenu_->MakeBevel();
  seatMenu_->Open();
}

void CasinoRoom::CloseSeatMenu(bool clearEdit) {
  // With no menu on show, or one already disposed of, the edit stays too, even when `clearEdit` is
  // set.
  if (!seatMenu_ || !seatMenu_->IsShown() || seatMenu_->IsDisposed()) return;
  if (clearEdit) DropSeatEdit();
  seatMenu_->HideMenu();
  seatMenu_->Dispose();
}

// The edit outlives the menu while the game options or sign-in dialog is open: sign-in works on
// seatEditBuffer_, and ending the edit would make its CommitSeatEdit do nothing.
void CasinoRoom::DropSeatEdit() {
  RoomDialogs& dialogs = GetRoomDialogs();
  if (!dialogs.IsGameDialogOpen() && !dialogs.IsSignInDialogOpen()) BeginSeatEdit(nullptr);
}

void CasinoRoom::HandleSeatChoice(int32_t command) {
  // Passes false because the choices below still need the edit that ShowSeatMenu began.
  CloseSeatMenu(false);
  switch (command) {
    case seatmenu::kPlayers: OpenGameDialog(0, kPlayersTab, false); break;
    case seatmenu::kRealPerson: GetRoomDialogs().OpenSignInForSeat(this, &seatEditBuffer_); break;
    case seatmenu::kClear: ClearSeat(); break;
    default: HandleSeatMenuCommand(command); break;
  }
}

// Starts an edit on a copy of the seat's record, so nothing at the table changes before
// CommitSeatEdit. Null ends the edit: a null seatEditRecord_ is the mark of no edit, while the
// buffer keeps its old contents.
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

// Puts the edited record into a copy of all the seats' records and sends that through
// ApplyPlayers. The game's own records have to stay untouched until then, or the comparison there
// would find no change. The edit is over afterwards, on failure as well.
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
  // Ends the edit for a command that names no character and for the character already in this
  // seat.
  if (type < 0 || !game || seatEditBuffer_.figureType == type) {
    BeginSeatEdit(nullptr);
    return;
  }
  // A computer character sits at one seat at a time, so one found anywhere in the records is
  // refused with a message.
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
  // The bank is left as it was in the buffer; between rounds ReseatPlayers fills in a new one.
  CommitSeatEdit();
}

// Empties the record in the edit buffer and commits it. BeginSeatEdit has to come first: without
// an edit under way CommitSeatEdit changes nothing.
void CasinoRoom::ClearSeat() {
  std::memset(seatEditBuffer_.name, 0, sizeof seatEditBuffer_.name);
  std::memset(seatEditBuffer_.faceName, 0, sizeof seatEditBuffer_.faceName);
  seatEditBuffer_.kind = kRecordEmpty;
  seatEditBuffer_.figureType = kFigureOpenSeat;
  seatEditBuffer_.look = kNoLook;
  // Between rounds, outside a tournament, ReseatPlayers replaces this amount with the tournament
  // entry.
  seatEditBuffer_.bank = MakeMoney(kStartingBank, 0);
  CommitSeatEdit();
}

void CasinoRoom::GetCharacterName(int32_t type, char* out) {
  // `out` needs room for Character::kNameBytes; an unknown type writes an empty name.
  std::snprintf(out, Character::kNameBytes, "%s", roomrules::CharacterName(type));
}

// Seats a computer character at each open seat, outside tournaments. Every seat has its own edit
// and commit, so the records already show the earlier arrivals when the next character is picked.
void CasinoRoom::FillOpenSeats() {
  Game* game = GetCasinoGame();
  if (!game || !IsGameRoom(GetRoomNumber()) || IsTournamentRunning()) return;
  for (int32_t seat = 0; seat < kSeatCount; ++seat) {
    PlayerRecord* r = game->GetPlayerRecord(seat);
    // A record without a character has no figure to seat anyone in.
    if (r->kind != kRecordEmpty || !r->character) continue;
    BoardCharacter* figure = Figure(*r);
    BeginSeatEdit(r);
    // Without a figure to pick one, type 0 is taken.
    const int32_t type = figure ? figure->PickRandomCharacter() : 0;
    seatEditBuffer_.kind = kRecordComputer;
    SetName(seatEditBuffer_.name, roomrules::CharacterName(type));
    seatEditBuffer_.figureType = type;
    seatEditBuffer_.look = kNoLook;
    CommitSeatEdit();
  }
}

// Clears the computer players' seats one at a time, each through a full commit: three computer
// players mean three passes through ApplyPlayers, with the round restarted in each.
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

// Swaps a computer player by changing the figure itself instead of editing its seat, so
// ApplyPlayers does not run and the round is not restarted; play goes on with ResumeTurn. People
// and tournament seats are left alone.
void CasinoRoom::ReplaceComputerPlayer(BoardCharacter* character) {
  if (!character || character->IsHuman() || !IsGameRoom(GetRoomNumber()) || IsTournamentRunning()) return;
  character->SetType(character->PickRandomCharacter(), 0);
  character->ApplyLook();
  // Banks are split and joined afresh, since the figure now stands for another character.
  SplitBanks();
  ShareBanks();
  Gambler* gambler = GetGamblerOf(character);
  if (!gambler) gambler = FindGamblerOfCharacter(character);
  // Loaded only after the banks are joined, so that it acts on the bank the gambler ends up with.
  if (gambler && gambler->GetBank()) gambler->GetBank()->Load();
  ResumeTurn();
}
