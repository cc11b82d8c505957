/*
 * Decides the casino room's questions from plain values and fixed tables, keeping no state between
 * calls. Lookups by room, seat, command or character type test their key before a table is read
 * and answer -1, 0, false, null or an empty text when it does not fit. The record, bank and loan
 * decisions only compare what they are given, so acting on the answer is left to the caller.
 */
#include "casino/room/RoomRules.h"

#include <cstdio>
#include <cstring>

#include "casino/RoomNumbers.h"
#include "casino/records/CasinoTables.h"
#include "casino/room/SeatMenus.h"

namespace roomrules {

namespace {

constexpr int32_t kScreenWidth = 640;
constexpr int32_t kScreenHeight = 480;
constexpr int32_t kLastGameRoom = kRoomDovurOdeRova;

struct Point {
  int32_t x, y;
};
/// The statistics pop-up's place by seat, for the rooms that fix it.
constexpr Point kBlackjackStats[] = {{458, 147}, {329, 219}, {134, 219}, {5, 147}};
constexpr Point kCrapsRouletteStats[] = {{371, 32}, {371, 191}, {227, 286}, {61, 286}};
constexpr Point kPaiGowStats[] = {{5, 74}, {150, 246}, {306, 246}, {458, 76}};
constexpr Point kPokerStats[] = {{115, 20}, {315, 20}, {360, 20}, {360, 170}, {360, 310}, {240, 210}, {115, 310}, {115, 170}};

/// Seat-menu commands 301..310 name these types.
constexpr int32_t kCommandTypes[] = {7, 0, 9, 1, 2, 4, 8, 3, 5, 6};

// One room's tournament. The suffix is fixed text, not built from `rounds`, so a new length has to
// be written in both.
struct TournamentRoom {
  int32_t room;
  int32_t rounds;
  const char* suffix;
  int32_t winnerCel;
};
constexpr TournamentRoom kTournamentRooms[] = {
    {kRoomBlackjack, 25, " -- 25 Hands", 0}, {kRoomCraps, 4, " -- 4 Turns", 1},  {kRoomPaiGow, 25, " -- 25 Hands", 2},
    {kRoomPoker, 16, " -- 16 Hands", 3},     {kRoomRoulette, 10, " -- 10 Spins", 4},
};
// Null for a room without a tournament, which the callers turn into 0 or an empty text.
const TournamentRoom* FindTournamentRoom(int32_t room) {
  for (const TournamentRoom& t : kTournamentRooms) {
    if (t.room == room) return &t;
  }
  return nullptr;
}

// The low bound is tested first, so a menu wider than the screen still opens at 0 for a click on
// the screen.
int32_t Clamp(int32_t v, int32_t low, int32_t high) { return v < low ? low : v > high ? high : v; }

}  // namespace

bool IsChipTableRoom(int32_t room) {
  return room == kRoomBlackjack || room == kRoomCraps || room == kRoomPaiGow || room == kRoomRoulette;
}
// Relies on the room numbers from the slots to the last machine being consecutive.
bool IsMachineStyleRoom(int32_t room) { return room >= kRoomSlots && room <= kLastGameRoom; }

bool IsSeatChanged(const PlayerRecord& old, const PlayerRecord& next) {
  // Look, face and bank do not count as a change of seat. The comparison stops at kNameSize, so a
  // name that fills its field is not read past the end.
  return std::strncmp(old.name, next.name, kNameSize) != 0 || old.figureType != next.figureType;
}

bool PlayersChanged(const PlayerRecord old[kSeatCount], const PlayerRecord next[kSeatCount]) {
  for (int32_t seat = 0; seat < kSeatCount; ++seat) {
    if (IsSeatChanged(old[seat], next[seat])) return true;
  }
  return false;
}

bool SameOccupant(const PlayerRecord& a, const PlayerRecord& b) {
  // Compares the kind where IsSeatChanged compares the figure type.
  return a.kind == b.kind && std::strncmp(a.name, b.name, kNameSize) == 0;
}

int32_t HostSeat(int32_t room) {
  switch (room) {
    case kRoomBlackjack: return 1;
    case kRoomCraps: return 3;
    case kRoomKeno: return 0;
    case kRoomPaiGow: return 2;
    case kRoomPoker: return 5;
    case kRoomRoulette: return 3;
    case kRoomSlots: return 0;
    case kRoomVideoPoker: return 0;
    default: return -1;
  }
}

int32_t SeatMenuId(int32_t room, int32_t seat, int32_t characterType) {
  const bool poker = room == kRoomPoker;
  // The open-seat test wins over the host-seat test.
  if (characterType == kFigureOpenSeat) return poker ? seatmenu::kPokerOpen : seatmenu::kOpen;
  // The test for a negative seat keeps seat -1 from matching the -1 of a room without a host seat.
  if (seat >= 0 && seat == HostSeat(room)) return seatmenu::kHost;
  return poker ? seatmenu::kPokerOccupied : seatmenu::kOccupied;
}

// A 150 x 200 menu clicked at (100, 470) would start at (-50, 270): x is raised to 0, and y stays,
// being under its limit of 279.
void PlaceSeatMenu(int32_t clickX, int32_t clickY, int32_t width, int32_t height, int32_t* x, int32_t* y) {
  *x = Clamp(clickX - width, 0, kScreenWidth - 1 - width);
  *y = Clamp(clickY - height, 0, kScreenHeight - 1 - height);
}

int32_t CharacterOfCommand(int32_t command) {
  if (command < seatmenu::kFirstCharacter || command > seatmenu::kLastCharacter) return -1;
  // Command 303 gives index 2 and so type 9.
  return kCommandTypes[command - seatmenu::kFirstCharacter];
}

const char* CharacterName(int32_t type) {
  return type >= 0 && type < kComputerCharacters ? kCharacterNames[type] : "";
}

bool StatsPopUpPosition(int32_t room, int32_t seat, int32_t* x, int32_t* y) {
  const Point* table = nullptr;
  // Has to match the length of the table chosen below: four places, or eight at poker.
  int32_t seats = 4;
  switch (room) {
    case kRoomBlackjack: table = kBlackjackStats; break;
    case kRoomCraps:
    case kRoomRoulette: table = kCrapsRouletteStats; break;
    case kRoomPaiGow: table = kPaiGowStats; break;
    case kRoomPoker: table = kPokerStats, seats = 8; break;
    default: return false;
  }
  if (seat < 0 || seat >= seats) return false;
  *x = table[seat].x;
  *y = table[seat].y;
  return true;
}

void BetText(const Money& bet, int32_t room, char out[32], int32_t* x) {
  out[0] = '$';
  out[1] = 0;
  // The text's right end stays put while x moves left by 8 for each further character: an answer
  // of 4 gives 615 - 8 x 3 = 591.
  const int32_t digits = AppendMoneyText(out + 1, &bet, true, room == kRoomSlots);
  *x = kBetTextRight - kBetTextDigitWidth * (digits - 1);
}

int32_t TournamentRounds(int32_t room) {
  const TournamentRoom* t = FindTournamentRoom(room);
  return t ? t->rounds : 0;
}

const char* TournamentTitleSuffix(int32_t room) {
  const TournamentRoom* t = FindTournamentRoom(room);
  return t ? t->suffix : "";
}

bool IsTournamentBankroll(int32_t dollars) {
  for (int32_t b : kBankrolls) {
    if (b == dollars) return true;
  }
  return false;
}

int32_t WinnerPictureCel(int32_t room) {
  const TournamentRoom* t = FindTournamentRoom(room);
  return t ? t->winnerCel : 0;
}

void TournamentStatusText(int32_t round, int32_t rounds, char out[16]) {
  // Round 25 of 25 reads "25/25"; round 26 is past the end and reads as the tie breaker.
  if (round > rounds) std::snprintf(out, 16, "Tie Breaker");
  else std::snprintf(out, 16, "%d/%d", round, rounds);
}

int32_t TournamentLeader(const int32_t bankDollars[], const bool playing[], int32_t count) {
  int32_t leader = -1;
  bool tie = false;
  for (int32_t i = 0; i < count; ++i) {
    if (!playing[i]) continue;
    if (leader < 0 || bankDollars[i] > bankDollars[leader]) {
      leader = i;
      // A larger bank wipes out a tie below it: banks of 500, 800, 800 and 900 tie at the third
      // seat, yet the fourth leads. Without the fourth the answer is -1.
      tie = false;
    } else if (bankDollars[i] == bankDollars[leader]) {
      tie = true;
    }
  }
  return tie ? -1 : leader;
}

bool LoanOffered(int32_t creditLevel, bool loanOut, bool tournament, const Money& bank, const Money& onTable) {
  // Has to come before the next test, or a loan outstanding or a tournament would turn the top
  // level away.
  if (creditLevel == kTopCreditLevel) return true;
  if (loanOut || tournament) return false;
  // Only whole dollars count: $600 in the bank and $399 on the table make 999 and an offer, $400
  // on the table makes 1000 and none.
  return MoneyAdd(bank, onTable).dollars < kLoanOfferBelow;
}

bool LoanRepayable(bool loanOut, bool tournament, const Money& bank, int32_t loanAmount) {
  return loanOut && !tournament && bank.dollars >= loanAmount;
}

}  // namespace roomrules
