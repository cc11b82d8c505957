/*
 * Answers the table's questions about tickets and game numbers from its arguments alone, keeping
 * no state. Game numbers wrap after 1000, so RangeOf may give a last game above that, and the
 * browser functions compare through Contains and LastNumber to allow for it.
 */
#include "games/keno/rules/KenoTable.h"

namespace keno {

bool PlaysGame(const KenoTicketRecord& t, int32_t game) { return t.firstGame != 0 && !t.done && Covers(t, game); }

// A firstGame of 0 ends the list, so tickets must be packed from slot 0; one behind a gap is not
// found.
int32_t TicketsForGame(const KenoTicketRecord tickets[kTicketsPerPerson], int32_t game,
                       int32_t out[kTicketsPerPerson]) {
  int32_t n = 0;
  for (int32_t i = 0; i < kTicketsPerPerson && tickets[i].firstGame != 0; ++i) {
    if (PlaysGame(tickets[i], game)) out[n++] = i;
  }
  return n;
}

TicketHolders CollectTicketHolders(const SeatTickets seats[kTableSeats], int32_t game) {
  TicketHolders h;
  for (int32_t seat = 0; seat < kTableSeats && h.persons < kTablePersons; ++seat) {
    if (!seats[seat].person) continue;
    // The person is listed before the tickets are looked at. With persons in seats 2 and 5 and
    // tickets only in seat 5, seatOf starts 2, 5 and holderOf[0] is 1.
    const int32_t person = h.persons++;
    h.seatOf[person] = seat;
    if (!seats[seat].tickets) continue;
    int32_t indices[kTicketsPerPerson];
    if (TicketsForGame(seats[seat].tickets, game, indices) > 0) h.holderOf[h.holders++] = person;
  }
  return h;
}

int32_t GamesToResolve(const KenoTicketRecord* const tickets[kTablePersons], const int32_t counts[kTablePersons],
                       int32_t next) {
  // The maximum, not the sum: one drawing serves all tickets at once.
  int32_t most = 0;
  for (int32_t p = 0; p < kTablePersons; ++p) {
    if (!tickets[p]) continue;
    const int32_t count = counts[p] < kTicketsPerPerson ? counts[p] : kTicketsPerPerson;
    for (int32_t i = 0; i < count; ++i) {
      const int32_t left = GamesLeft(tickets[p][i], next);
      if (left > most) most = left;
    }
  }
  return most > kQuickPlayMaxGames ? kQuickPlayMaxGames : most;
}

// Rounds down: 1 of 3 games gives 47 pixels, 2 give 95. The early return makes the finished bar
// exactly 143 and keeps a total of 0 out of the division.
int32_t QuickPlayBarWidth(int32_t played, int32_t total) {
  if (total <= 0 || played >= total) return kQuickPlayBarWidth;
  return static_cast<int32_t>(static_cast<double>(kQuickPlayBarWidth) / total * played);
}

GameRange RangeOf(const KenoTicketRecord& t) {
  GameRange r;
  r.first = static_cast<int32_t>(t.firstGame);
  // A games count of 0 is taken as 1. First game 998 with 5 games gives last 1002, which stands
  // for game 2.
  r.last = r.first + (t.games < 1 ? 1 : t.games) - 1;
  return r;
}

int32_t BrowserStartGame(const KenoTicketRecord& t, int32_t next, int32_t previous) {
  if (t.firstGame < 1 || t.firstGame > static_cast<uint32_t>(kKenoGames)) return 0;
  const GameRange range = RangeOf(t);
  if (t.done) return range.LastNumber();
  // Tested after done: if the ticket's first game is still the next to be drawn, it has no result
  // to show.
  if (next == range.first) return 0;
  return range.Contains(previous) ? previous : range.LastNumber();
}

int32_t BrowserStep(const GameRange& range, int32_t shown, int32_t direction) {
  const int32_t s = direction < 0 ? PreviousGameNumber(shown) : NextGameNumber(shown);
  return range.Contains(s) ? s : shown;
}

BrowserArrows BrowserArrowsFor(const GameRange& range, int32_t shown, int32_t previous) {
  BrowserArrows a;
  if (range.Single()) return a;
  a.previous = shown != range.first;
  // The second test catches a wrapped range: with last 1002, shown is 2.
  if (shown == range.last || shown == range.last - kKenoGames) {
    a.next = false;
  } else if (!range.Contains(previous)) {
    a.next = true;
  } else {
    // Stops at the latest drawn game: in range 10 to 14 with 12 just drawn, the arrow is on at 11
    // and off at 12.
    a.next = shown != previous;
  }
  return a;
}

}  // namespace keno
