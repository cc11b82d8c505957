#pragma once
// The keno table's bookkeeping without presentation: which persons the ticket
// view and the tickets dialog list and which of their tickets play the current
// game, the games quick play needs, the results browser's games and arrows, and
// the keno clock.

#include <cstdint>

#include "games/keno/rules/KenoTicket.h"

namespace keno {

inline constexpr int32_t kTablePersons = 4;   // persons the view and the dialog hold
inline constexpr int32_t kTableSeats = 8;     // seats of a casino room
inline constexpr int32_t kTicketsPerPerson = 100;
inline constexpr int32_t kTicksPerMinute = 3600;
inline constexpr int32_t kQuickPlayMaxGames = 100;
inline constexpr int32_t kQuickPlayBarWidth = 143;

/// Whether the ticket plays game `game`: submitted, not done, and `game` among its games.
bool PlaysGame(const KenoTicketRecord& ticket, int32_t game);
/// Indices of the tickets that play `game` (the list ends at the first
/// unsubmitted slot); returns their count.
int32_t TicketsForGame(const KenoTicketRecord tickets[kTicketsPerPerson], int32_t game,
                       int32_t out[kTicketsPerPerson]);

/// One seat of the room: whether a real person sits there and their tickets
/// (100, or null when none are known).
struct SeatTickets {
  bool person = false;
  const KenoTicketRecord* tickets = nullptr;
};
/// The persons listed for `game`: the first four real persons in seat order
/// (more are not listed), and among them those holding tickets for the game,
/// packed so that every holder can be reached by index 0 .. holders - 1.
struct TicketHolders {
  int32_t persons = 0;
  int32_t seatOf[kTablePersons] = {};   // listed person -> seat
  int32_t holders = 0;
  int32_t holderOf[kTablePersons] = {};  // holder -> listed person
};
TicketHolders CollectTicketHolders(const SeatTickets seats[kTableSeats], int32_t game);

/// Games to play until every open ticket of the listed persons is done, when
/// `next` is the next game to be drawn: the most any one needs, at most 100;
/// 0 with no open ticket.
int32_t GamesToResolve(const KenoTicketRecord* const tickets[kTablePersons], const int32_t counts[kTablePersons],
                       int32_t next);
/// The games quick play plays for `needed`: 1 when `needed` lies outside 1..100.
constexpr int32_t QuickPlayGames(int32_t needed) {
  return needed >= 1 && needed <= kQuickPlayMaxGames ? needed : 1;
}
/// The progress bar's width after `played` of `total` games.
int32_t QuickPlayBarWidth(int32_t played, int32_t total);

/// The keno clock's next game time `minutes` after `now` (-1, no game, when
/// the interval is 0). Needs no keno room.
constexpr int32_t NextGameTime(int32_t now, int32_t minutes) {
  return minutes > 0 ? now + minutes * kTicksPerMinute : -1;
}

/// The results browser of one submitted ticket.
struct GameRange {
  int32_t first = 0;
  int32_t last = 0;  // first + games - 1; above 1000 means last - 1000
  bool Contains(int32_t game) const {
    return (game >= first && game <= last) || (game + kKenoGames >= first && game + kKenoGames <= last);
  }
  bool Single() const { return first == last; }
  int32_t LastNumber() const { return last > kKenoGames ? last - kKenoGames : last; }
};
GameRange RangeOf(const KenoTicketRecord& ticket);
/// The game the browser opens on (0 = none): the last game of a done ticket,
/// nothing before its first game is drawn, else the latest drawn game within
/// its range. `next` is the next game to be drawn, `previous` the last drawn.
int32_t BrowserStartGame(const KenoTicketRecord& ticket, int32_t next, int32_t previous);
/// One step back (-1) or on (+1) from `shown`, staying within the range.
int32_t BrowserStep(const GameRange& range, int32_t shown, int32_t direction);
struct BrowserArrows {
  bool previous = false;
  bool next = false;
};
BrowserArrows BrowserArrowsFor(const GameRange& range, int32_t shown, int32_t previous);

}  // namespace keno
