// The keno table's bookkeeping: which persons and tickets the ticket view
// lists (packed, at most four), the games quick play needs and its bar, the
// results browser's games and arrows across the wrap, and the clock.

#include <gtest/gtest.h>

#include <vector>

#include "games/keno/rules/KenoTable.h"

namespace {

/// A person's 100 slots with tickets of `games` games from each `first`.
struct Tickets {
  KenoTicketRecord slots[100];
  explicit Tickets(std::vector<std::pair<int, int>> runs = {}) {
    for (size_t i = 0; i < runs.size(); ++i) {
      slots[i] = keno::FreshTicket();
      keno::TogglePick(&slots[i], 7);
      slots[i].firstGame = static_cast<uint32_t>(runs[i].first);
      slots[i].games = static_cast<int8_t>(runs[i].second);
    }
  }
};

TEST(KenoTicketHolders, PersonsWithoutTicketsDoNotHideTheOnesAfterThem) {
  // A holds a ticket for game 50, B none, C one: both A and C are reachable.
  const Tickets a({{49, 3}}), b, c({{50, 1}});
  keno::SeatTickets seats[8];
  seats[0] = {true, a.slots};
  seats[2] = {true, b.slots};
  seats[5] = {true, c.slots};
  seats[6] = {false, c.slots};  // a computer player's seat is not listed
  const keno::TicketHolders h = keno::CollectTicketHolders(seats, 50);
  EXPECT_EQ(h.persons, 3);
  EXPECT_EQ(std::vector<int>(h.seatOf, h.seatOf + 3), (std::vector<int>{0, 2, 5}));
  ASSERT_EQ(h.holders, 2);
  EXPECT_EQ(h.holderOf[0], 0);
  EXPECT_EQ(h.holderOf[1], 2) << "C, the third person listed";
  EXPECT_EQ(h.seatOf[h.holderOf[1]], 5);
}

TEST(KenoTicketHolders, OnlyTheFirstFourPersonsAreListed) {
  const Tickets t({{1, 5}});
  keno::SeatTickets seats[8];
  for (auto& s : seats) s = {true, t.slots};
  const keno::TicketHolders h = keno::CollectTicketHolders(seats, 3);
  EXPECT_EQ(h.persons, 4);
  EXPECT_EQ(h.holders, 4);
  EXPECT_EQ(std::vector<int>(h.seatOf, h.seatOf + 4), (std::vector<int>{0, 1, 2, 3}));
  // Nobody holds a ticket for game 6.
  EXPECT_EQ(keno::CollectTicketHolders(seats, 6).holders, 0);
}

TEST(KenoTicketHolders, WhichTicketsPlayTheGame) {
  Tickets t({{10, 1}, {8, 5}, {999, 4}, {12, 3}});
  t.slots[1].done = 1;
  int32_t out[100];
  struct Case {
    int game;
    std::vector<int> tickets;
  };
  for (const Case& c : {Case{10, {0}}, Case{12, {3}}, Case{1000, {2}}, Case{2, {2}}, Case{3, {}}, Case{9, {}}}) {
    const int n = keno::TicketsForGame(t.slots, c.game, out);
    EXPECT_EQ(std::vector<int>(out, out + n), c.tickets) << "game " << c.game;
  }
  // The list ends at the first unsubmitted slot.
  t.slots[1].firstGame = 0;
  EXPECT_EQ(keno::TicketsForGame(t.slots, 12, out), 0);
}

TEST(KenoQuickPlay, GamesToResolveAndTheBar) {
  const Tickets a({{995, 10}, {1, 2}}), b({{2, 100}});
  const KenoTicketRecord* tickets[4] = {a.slots, nullptr, nullptr, nullptr};
  int32_t counts[4] = {2, 0, 0, 0};
  EXPECT_EQ(keno::GamesToResolve(tickets, counts, 2), 3) << "995..1004 from game 2";
  EXPECT_EQ(keno::GamesToResolve(tickets, counts, 5), 0);
  tickets[3] = b.slots;
  counts[3] = 1;
  EXPECT_EQ(keno::GamesToResolve(tickets, counts, 2), 100);
  EXPECT_EQ(keno::QuickPlayGames(0), 1);
  EXPECT_EQ(keno::QuickPlayGames(101), 1);
  EXPECT_EQ(keno::QuickPlayGames(37), 37);
  EXPECT_EQ(keno::QuickPlayBarWidth(1, 3), 47);
  EXPECT_EQ(keno::QuickPlayBarWidth(2, 3), 95);
  EXPECT_EQ(keno::QuickPlayBarWidth(3, 3), 143);
}

TEST(KenoClock, RestartsWithoutAKenoRoom) {
  EXPECT_EQ(keno::NextGameTime(1000, 2), 1000 + 2 * 3600);
  EXPECT_EQ(keno::NextGameTime(0, 10), 36000);
  EXPECT_EQ(keno::NextGameTime(500, 0), -1) << "no games with the interval 0";
}

TEST(KenoResultsBrowser, GamesAndArrows) {
  KenoTicketRecord t = keno::FreshTicket();
  t.firstGame = 12;
  t.games = 3;
  const keno::GameRange r = keno::RangeOf(t);
  // Nothing until game 12 is drawn; after 12 and 13: game 13, only "previous".
  EXPECT_EQ(keno::BrowserStartGame(t, 12, 11), 0);
  EXPECT_EQ(keno::BrowserStartGame(t, 14, 13), 13);
  keno::BrowserArrows a = keno::BrowserArrowsFor(r, 13, 13);
  EXPECT_TRUE(a.previous);
  EXPECT_FALSE(a.next);
  EXPECT_EQ(keno::BrowserStep(r, 13, -1), 12);
  a = keno::BrowserArrowsFor(r, 12, 13);
  EXPECT_FALSE(a.previous);
  EXPECT_TRUE(a.next);
  EXPECT_EQ(keno::BrowserStep(r, 12, -1), 12) << "stays within the range";
  // Done: opens on its last game, no "next" there.
  t.done = 1;
  EXPECT_EQ(keno::BrowserStartGame(t, 40, 39), 14);
  EXPECT_FALSE(keno::BrowserArrowsFor(r, 14, 39).next);
  EXPECT_TRUE(keno::BrowserArrowsFor(r, 13, 39).next) << "all its games are behind";
  // A one-game ticket shows no arrows.
  KenoTicketRecord one = keno::FreshTicket();
  one.firstGame = 7;
  one.done = 1;
  const keno::BrowserArrows none = keno::BrowserArrowsFor(keno::RangeOf(one), 7, 9);
  EXPECT_FALSE(none.previous || none.next);
  // 999..1002: from 1000 to 1 once game 1 is drawn.
  KenoTicketRecord wrap = keno::FreshTicket();
  wrap.firstGame = 999;
  wrap.games = 4;
  const keno::GameRange w = keno::RangeOf(wrap);
  EXPECT_EQ(keno::BrowserStartGame(wrap, 2, 1), 1);
  EXPECT_TRUE(keno::BrowserArrowsFor(w, 1000, 1).next);
  EXPECT_EQ(keno::BrowserStep(w, 1000, +1), 1);
  EXPECT_FALSE(keno::BrowserArrowsFor(w, 1, 1).next);
  EXPECT_EQ(keno::BrowserStep(w, 2, +1), 2);
  EXPECT_FALSE(keno::BrowserArrowsFor(w, 2, 5).next) << "2 is the last game";
  // An unsubmitted ticket shows nothing.
  EXPECT_EQ(keno::BrowserStartGame(keno::FreshTicket(), 5, 4), 0);
}

}  // namespace
