#pragma once
// A keno ticket: its 36-byte record (kept in the player files), its kinds, and
// the rules a ticket obeys while it is written (picks, prices, the Special bet,
// quick picks) and which games it plays. Nothing here shows anything.

#include <cstddef>
#include <cstdint>

#include "casino/money/Wallet.h"

class Random;

inline constexpr int32_t kKenoGames = 1000;   // game numbers run 1..1000, then 1 again
inline constexpr int32_t kKenoDrawn = 20;     // numbers drawn per game
inline constexpr int32_t kKenoNumbers = 80;   // numbers on the board
inline constexpr int32_t kKenoPicksMax = 20;  // picks a ticket holds
inline constexpr int32_t kKenoTicketGamesMax = 100;
inline constexpr int32_t kKenoNormalPicksMax = 15;  // the most picks below twenty

/// Keno ticket kinds (the position of the choice in the "Mark:" list).
enum KenoKind : int8_t {
  kKenoPicked = 0,
  kKenoQuickPick5 = 1,
  kKenoQuickPick10 = 2,
  kKenoQuickPick20 = 3,
  kKenoEdge = 4,
  kKenoTopBottom = 5,
  kKenoLeftRight = 6,
  kKenoUnused = -1,  // the byte 255
};

/// One keno ticket inside a record (36 bytes on disk). The list of 100 is
/// packed: the first ticket whose first game is 0 ends it.
struct KenoTicketRecord {
  int8_t kind = kKenoUnused;
  uint8_t price = 1;
  int8_t games = 1;
  uint8_t special = 0;
  uint8_t done = 0;
  uint8_t picks[kKenoPicksMax] = {};
  /// How many of its games have been settled (0 for a ticket never settled):
  /// a game is settled only past them, so no game of the ticket is paid twice
  /// whatever becomes of the game numbering.
  uint8_t settled = 0;
  uint32_t firstGame = 0;
  int32_t net = -1000;
};

namespace keno {

/// Kinds 0..3 play picked numbers; 4..6 a region of the board.
constexpr bool IsPickedKind(int32_t kind) { return kind >= kKenoPicked && kind <= kKenoQuickPick20; }
constexpr bool IsRegionKind(int32_t kind) { return kind >= kKenoEdge && kind <= kKenoLeftRight; }

/// A fresh ticket being written: kind 0, $1, 1 game, nothing picked, net 0.
KenoTicketRecord FreshTicket();

/// The pick count: non-zero picks before the first zero.
int32_t CountPicks(const KenoTicketRecord& ticket);
/// Index of `number` among the picks, or -1.
int32_t FindPick(const KenoTicketRecord& ticket, int32_t number);
/// Editable while not submitted (first game 0).
inline bool IsEditable(const KenoTicketRecord& ticket) { return ticket.firstGame == 0; }

/// Adds or removes a pick with the price and Special rules that follow; false
/// when nothing changed (a submitted ticket, a 21st pick, a pick on a region
/// kind, a number outside 1..80).
bool TogglePick(KenoTicketRecord* ticket, int32_t number);
/// The "Mark:" choice. A quick pick (1..3) draws its numbers from `random`
/// (the application's generator when null); a region kind is $5. False when
/// nothing changed ("None" or a region kind chosen again, kind outside 0..6).
bool SetKind(KenoTicketRecord* ticket, int32_t kind, Random* random = nullptr);
/// The Special bet on (price x 7) or off.
void SetSpecial(KenoTicketRecord* ticket, bool on);
/// The price with the Special bet turned on or off (other prices unchanged).
int32_t SpecialPrice(int32_t price);
int32_t PlainPrice(int32_t price);
/// The Special bet can be offered: editable, 4 to 6 picks, a picked kind.
bool CanBetSpecial(const KenoTicketRecord& ticket);

/// The prices a ticket may have, dearest first, as the dialog's price arrows
/// offer them; returns their count (1, 2 or 4).
int32_t PriceChoices(const KenoTicketRecord& ticket, int32_t out[4]);
/// Whether the ticket may be submitted: editable, and 1..15 picks, exactly 20,
/// or a region kind.
bool CanSubmit(const KenoTicketRecord& ticket);
/// Whether the pick count can be submitted (1..15 or 20).
constexpr bool IsPlayablePickCount(int32_t picks) {
  return (picks >= 1 && picks <= kKenoNormalPicksMax) || picks == kKenoPicksMax;
}
/// Games played at submission (an empty games box buys 1).
int32_t SubmittedGames(const KenoTicketRecord& ticket);
/// The cost: price x games whole dollars (games as they stand, 0 allowed).
int32_t Cost(const KenoTicketRecord& ticket);
/// Charges a ticket being submitted to the seat's money: an empty games box
/// buys one game, and the cost comes out of the wallet. False, with nothing
/// taken, when the wallet's whole dollars do not cover it.
bool ChargeTicket(KenoTicketRecord* ticket, Wallet& wallet);

/// Whether game `game` lies within the ticket's run first .. first + games - 1
/// (also across the wrap past game 1000).
bool Covers(const KenoTicketRecord& ticket, int32_t game);
/// Whether `game` is the last game of the ticket's run.
bool EndsAt(const KenoTicketRecord& ticket, int32_t game);
/// Games a submitted, open ticket still needs when `next` is the next game to
/// be drawn (0 when it is done, unsubmitted or `next` is not among its games).
int32_t GamesLeft(const KenoTicketRecord& ticket, int32_t next);
/// The game after `game`: 1000 is followed by 1.
constexpr int32_t NextGameNumber(int32_t game) { return game >= kKenoGames ? 1 : game + 1; }
/// The game before `game`: 1 is preceded by 1000.
constexpr int32_t PreviousGameNumber(int32_t game) { return game <= 1 ? kKenoGames : game - 1; }

}  // namespace keno
