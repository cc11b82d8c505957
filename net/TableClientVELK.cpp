/*
 * Keeps a client's copy of a table as one byte buffer laid out like the server's table record,
 * with sizes and offsets taken from InfoOf(). Incoming messages are sorted by type and length,
 * then replace the table, update one seat or go on to the game's own hooks. Outgoing seats and
 * plays are built in separate buffers, so sending leaves the copy unchanged. A seat with too new a
 * program version marks the program out of date and asks for a close, carried out once the message
 * has been handled.
 */
#include "net/TableClientVELK.h"

#include <cstring>
#include <string>

#include "casino/CasinoRoom.h"
#include "casino/Game.h"
#include "casino/RoomNumbers.h"
#include "framework/qorGame.h"
#include "casino/SeatedCharacter.h"
#include "net/VELK.h"
#include "net/proto/Frame.h"
#include "platform/host/WinMessages.h"

namespace {

/// Every table opens its chat window here with five rows, unless the player moved it.
constexpr int32_t kChatX = 100, kChatY = 200, kChatLines = 5;

// Shared by all table clients and kept when one is deleted. While it is set, ApplySeatRecord()
// returns false even for a seat whose version is acceptable.
bool g_outOfDate = false;

}  // namespace

// The seats fill the end of the table record, so their start is the total less all seats: a
// 400-byte record with 7 seats of 40 bytes would start them at 120. ResetTable() runs before any
// derived class is constructed, so overrides in a derived client are not reached from this call.
TableClientVELK::TableClientVELK(VELK* session, net::GameKind game, size_t partialBankOffset)
    : ClientVELK(session),
      game_(game),
      seatSize_(net::InfoOf(game).seatSize),
      seatsAt_(net::InfoOf(game).tableSize - size_t(net::InfoOf(game).seats) * net::InfoOf(game).seatSize),
      bankOffset_(net::InfoOf(game).bankOffset),
      partialOffset_(partialBankOffset),
      state_(net::InfoOf(game).tableSize, 0) {
  ResetTable();
}

TableClientVELK::~TableClientVELK() = default;

bool TableClientVELK::IsOutOfDate() { return g_outOfDate; }
void TableClientVELK::MarkOutOfDate() { g_outOfDate = true; }
void TableClientVELK::ClearOutOfDateForTests() { g_outOfDate = false; }

void TableClientVELK::OnPlayersKnown() {
  if (VELK* s = GetSession()) s->LoadOnlineBank();
}

int32_t TableClientVELK::OnPlayerLeft(int32_t player) {
  SendPlayerLeft(player);
  return 0;
}

void TableClientVELK::SendPlayerLeft(int32_t) { SendAcknowledge(); }

void TableClientVELK::Detach() {}

// Gives -1 both without a session and for a player number beyond this game's seats, so callers
// need a single test before indexing.
int32_t TableClientVELK::MySeat() const {
  const VELK* s = GetSession();
  const int32_t me = s ? s->GetMyPlayerNumber() : -1;
  return me >= 0 && me < net::InfoOf(game_).seats ? me : -1;
}

// Later tests override earlier ones, and an option naming none of these stakes keeps index 0. The
// result is narrowed to a byte, as ReadTableOptions() does when it compares codes.
int16_t TableClientVELK::DeriveTableCode(const std::string& option) const {
  int stake = 0;
  if (option.find("$100") != std::string::npos) stake = 1;
  if (option.find("$500") != std::string::npos) stake = 2;
  if (option.find("$2,500") != std::string::npos || option.find("$2500") != std::string::npos) stake = 3;
  return static_cast<uint8_t>(net::InfoOf(game_).tableCodes[stake]);
}

int16_t TableClientVELK::TableCode() {
  // The option is read once and remembered; ReadTableOptions() clears the flag to force a fresh
  // read.
  if (!codeDerived_) {
    char option[VELK::kOptionBuffer] = {};
    if (VELK* s = GetSession()) s->GetGameOption("game", option);
    option_ = option;
    tableCode_ = DeriveTableCode(option_);
    codeDerived_ = true;
  }
  return tableCode_;
}

void TableClientVELK::ReadTableOptions() {
  codeDerived_ = false;
  // TableCode() also refreshes option_, so it must run before the title is set from that text.
  state_[4] = static_cast<uint8_t>(TableCode());
  if (qorGame* g = GetGame()) g->SetTitle(option_.empty() ? nullptr : option_.c_str());
  stakes_ = 0;
  for (int s = 0; s < net::kStakeCount; ++s)
    if (tableCode_ == static_cast<uint8_t>(net::InfoOf(game_).tableCodes[s])) stakes_ = net::kStakes[s];
  if (Game* game = GetCasinoGame(); game && stakes_ > 0) game->SetTableStakes(stakes_);
}

void TableClientVELK::ResetTable() {
  // Clearing has to come before ReadTableOptions(), which writes the table code into byte 4 of
  // this buffer.
  std::fill(state_.begin(), state_.end(), 0);
  state_[4] = 255;
  ReadTableOptions();
  SetPhase(0);
  for (int32_t s = 0; s < net::InfoOf(game_).seats; ++s) {
    net::SeatHeader& h = MutableHead(s);
    h.seat = static_cast<int8_t>(s);
    SetSeatBank(s, net::kNoBank);
    MutableSeat(s)[partialOffset_] = 0;
  }
  ResetGameFields();
}

int32_t TableClientVELK::SeatBank(int32_t seat) const {
  int32_t bank;
  // Copied bytewise because the bank's offset in a byte buffer need not be aligned for an int32_t.
  std::memcpy(&bank, SeatRecord(seat) + bankOffset_, sizeof bank);
  return bank;
}

void TableClientVELK::SetSeatBank(int32_t seat, int32_t dollars) {
  std::memcpy(MutableSeat(seat) + bankOffset_, &dollars, sizeof dollars);
}

int32_t TableClientVELK::PartialBankOfSeat(int32_t seat) const {
  if (seat < 0 || seat >= net::InfoOf(game_).seats || !Head(seat).present) return 0;
  return SeatRecord(seat)[partialOffset_] ? 1 : 0;
}

// A seat counts only when its flag is exactly 1; the result is the lowest such seat, or -1.
int32_t TableClientVELK::FirstFlagged(const net::PlayMessage& play) {
  for (int32_t s = 0; s < net::kTableSeats; ++s)
    if (play.seats[s] == 1) return s;
  return -1;
}

void TableClientVELK::OpenTableChat(const ChatBalloonPlace* balloons, size_t count) {
  VELK* session = GetSession();
  if (!session) return;
  session->OpenChatLog(kChatX, kChatY, kChatLines);
  for (size_t i = 0; i < count; ++i) session->CreateChatBalloon(balloons[i].seat, balloons[i].x, balloons[i].y, balloons[i].style);
}

void TableClientVELK::OpenTableChatBySeats(SeatedCharacter* (*characterAt)(int32_t seat), int32_t seats) {
  std::vector<ChatBalloonPlace> places;
  for (int32_t seat = 0; seat < seats; ++seat) {
    // A character at (420, 300) gets its balloon at (200, 200). Seats without a character get
    // none.
    if (SeatedCharacter* c = characterAt(seat)) places.push_back({seat, c->GetSeatX() - 220, c->GetSeatY() - 100, 2});
  }
  OpenTableChat(places.data(), places.size());
}

void TableClientVELK::SendMySeat() {
  VELK* s = GetSession();
  const int32_t me = MySeat();
  if (!s || me < 0) return;
  // Works on a copy, so the outgoing version, bank and flag do not alter the mirrored table.
  // FillMySeat() comes last and can add to or replace what is set here.
  std::vector<uint8_t> record(SeatRecord(me), SeatRecord(me) + seatSize_);
  auto* head = reinterpret_cast<net::SeatHeader*>(record.data());
  head->seat = static_cast<int8_t>(me);
  head->version = net::InfoOf(game_).clientVersion;
  Game* game = GetCasinoGame();
  head->character = static_cast<uint8_t>(game ? game->GetPlayerCharacter() : 0);
  const int32_t bank = s->GetOnlineBank();
  std::memcpy(record.data() + bankOffset_, &bank, sizeof bank);
  record[partialOffset_] = 0;
  FillMySeat(record.data());
  s->SendToServer(net::kMySeat, record.data(), static_cast<int32_t>(record.size()));
}

void TableClientVELK::SendPlay(int32_t subCode, int32_t value, int32_t value2) {
  VELK* s = GetSession();
  if (!s) return;
  // The message is zeroed at the game's full play size, with three 32-bit values at offsets 0, 4
  // and 8. The play size must therefore be at least 12 bytes.
  std::vector<uint8_t> play(net::InfoOf(game_).playSize, 0);
  std::memcpy(play.data(), &subCode, 4);
  std::memcpy(play.data() + 4, &value, 4);
  std::memcpy(play.data() + 8, &value2, 4);
  s->SendToServer(net::kMyPlay, play.data(), static_cast<int32_t>(play.size()));
}

void TableClientVELK::SendAcknowledge() {
  if (VELK* s = GetSession()) s->SendToServer(net::kAcknowledge, nullptr, 0);
}

void TableClientVELK::SendCharacter() {
  Game* game = GetCasinoGame();
  SendPlay(net::kSubCharacter, game ? game->GetPlayerCharacter() : 0);
}

void TableClientVELK::SendPartialBank() {
  if (VELK* s = GetSession()) SendPlay(net::kSubPartialBank, s->GetOnlineBank());
}

void TableClientVELK::HandleServerMessage(int32_t, char type, const uint8_t* payload, int32_t length) {
  if (!payload || length <= 0) return;
  const net::GameInfo& info = net::InfoOf(game_);
  if (type == char(net::kTableState) && length == info.tableSize) HandleTableState(payload);
  else if (type == char(net::kSeat) && length == info.seatSize) HandlePlayerRecord(payload);
  else if (type == char(net::kPlay)) DoPlay(payload, length);
  if (closeRequested_) {
    // The last thing this client does: the session deletes it.
    if (VELK* s = GetSession()) s->CloseGame();
  }
}

// Byte 0 of a seat marks a change, and the first marked seat decides. With marks on seats 2 and 4,
// a player at seat 0 applies seat 2 alone, while a player at seat 2 takes the whole table. A
// record without marks is also taken whole.
void TableClientVELK::HandleTableState(const uint8_t* record) {
  const int32_t seats = net::InfoOf(game_).seats;
  for (int32_t s = 0; s < seats; ++s) {
    const uint8_t* seat = record + seatsAt_ + size_t(s) * seatSize_;
    if (!seat[0]) continue;
    // Another player's change is that seat alone; later marks are not read.
    if (s != MySeat()) return HandlePlayerRecord(seat);
    break;
  }
  std::memcpy(state_.data(), record, state_.size());
  BeginRebuild();
  for (int32_t s = 0; s < seats; ++s) {
    // ApplySeatRecord() and ClearSeat() write into state_ while reading their argument, and memcpy
    // must not be given overlapping memory, so the seat is copied out first. Its number is forced
    // to the index, whatever the record said.
    std::vector<uint8_t> seat(SeatRecord(s), SeatRecord(s) + seatSize_);
    reinterpret_cast<net::SeatHeader*>(seat.data())->seat = static_cast<int8_t>(s);
    if (seat[2]) {
      if (!ApplySeatRecord(seat.data())) return;
    } else {
      ClearSeat(seat.data());
    }
    RebuildSeat(s);
  }
  EndRebuild();
}

void TableClientVELK::HandlePlayerRecord(const uint8_t* record) {
  const int32_t seat = reinterpret_cast<const net::SeatHeader*>(record)->seat;
  if (seat < 0 || seat >= net::InfoOf(game_).seats) return;
  if (record[2]) {
    if (!ApplySeatRecord(record)) return;
  } else {
    ClearSeat(record);
  }
  // The full record is stored after the seat hooks have run, so during them the game's own seat
  // bytes are still the previous ones. In a table rebuild the new bytes are already in place.
  std::memcpy(MutableSeat(seat), record, seatSize_);
}

bool TableClientVELK::ApplySeatRecord(const uint8_t* record) {
  const auto& theirs = *reinterpret_cast<const net::SeatHeader*>(record);
  const int32_t s = theirs.seat;
  // An impossible seat number is ignored rather than reported: false is kept for an out-of-date
  // program and makes the callers stop.
  if (s < 0 || s >= net::InfoOf(game_).seats) return true;
  net::SeatHeader& mine = MutableHead(s);
  mine.present = theirs.present;
  std::memcpy(mine.name, theirs.name, sizeof mine.name);
  // The received name may fill its field completely, so the last byte is forced to end it.
  mine.name[net::kNameSize - 1] = 0;
  std::memcpy(MutableSeat(s) + bankOffset_, record + bankOffset_, sizeof(int32_t));
  MutableSeat(s)[partialOffset_] = record[partialOffset_];
  mine.character = theirs.character;
  mine.version = theirs.version;
  OnSeatApplied(s);
  if (theirs.version <= net::InfoOf(game_).maxVersion) return !g_outOfDate;
  // A newer program sits here: this one cannot follow its table.
  g_outOfDate = true;
  const std::string text = std::string("Your copy of Tavlo Internet ") + ProgramName() +
                           " has an out-of-date version number.  Please update or reinstall.";
  CasinoRoom::ShowMessage(text.c_str(), "Network Game", host::MB_OK | host::MB_ICONEXCLAMATION);
  if (Game* game = GetCasinoGame()) game->RequestRoom(kRoomNetworkWaiting);
  // CloseGame() is not called here because the callers up the stack still use this object;
  // HandleServerMessage() does it as its last step.
  closeRequested_ = true;
  return false;
}

// The record supplies just the seat number. The name and character stay in the copy, so
// OnSeatCleared() can still read who left.
void TableClientVELK::ClearSeat(const uint8_t* record) {
  const int32_t s = reinterpret_cast<const net::SeatHeader*>(record)->seat;
  if (s < 0 || s >= net::InfoOf(game_).seats) return;
  net::SeatHeader& mine = MutableHead(s);
  mine.present = 0;
  mine.gameByte = 0;
  SetSeatBank(s, net::kNoBank);
  MutableSeat(s)[partialOffset_] = 0;
  OnSeatCleared(s);
}

// Length picks the form: a table-sized payload is a state play whose first four bytes are the
// sub-code, a play-sized one is a PlayMessage, and other lengths are dropped.
void TableClientVELK::DoPlay(const uint8_t* payload, int32_t length) {
  const net::GameInfo& info = net::InfoOf(game_);
  if (length == info.tableSize) {
    int32_t subCode;
    std::memcpy(&subCode, payload, sizeof subCode);
    return OnStatePlay(subCode, payload);
  }
  if (length != info.playSize) return;
  net::PlayMessage play;
  std::memcpy(&play, payload, sizeof play);
  const int32_t seats = info.seats;
  if (play.subCode == net::kSubCharacter) {
    for (int32_t s = 0; s < seats; ++s) {
      if (!play.seats[s]) continue;
      MutableHead(s).character = static_cast<uint8_t>(play.value & 0xFF);
      OnCharacterChanged(s);
    }
    return;
  }
  if (play.subCode == net::kSubPartialBank) {
    for (int32_t s = 0; s < seats; ++s) {
      if (!play.seats[s]) continue;
      // My buy-in taken (at once, or when the round let my money go): the rest
      // of the bank the table held waits in the reserve.
      VELK* session = GetSession();
      // Must run before the two writes below, which overwrite the old bank and set the flag. If
      // the table held 5000 and the buy-in is 1000, TakeBuyIn() puts 4000 in the reserve and makes
      // 1000 the online bank. The flag stops a repeated message from splitting the bank twice, and
      // a negative bank is not split.
      if (session && s == MySeat() && !MutableSeat(s)[partialOffset_] && SeatBank(s) >= 0)
        session->TakeBuyIn(SeatBank(s), play.value);
      MutableSeat(s)[partialOffset_] = 1;
      SetSeatBank(s, play.value);
      OnPartialBank(s);
    }
    return;
  }
  // The raw payload goes along with the parsed message, so a game whose play record is longer than
  // PlayMessage can read the rest.
  OnPlayPayload(play, payload);
}
