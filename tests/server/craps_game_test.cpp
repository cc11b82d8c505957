// The server's craps game: which bets it takes and refuses (a refused one
// moves nothing), what a taken one costs, what a roll writes into the slots,
// the shooter, and a long random session checked against the craps rules' own
// settlement of the same bets and dice.

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>

#include "games/craps/rules/CrapsLayout.h"
#include "server/tables/CrapsGame.h"
#include "tests/server/craps_support.h"

namespace {

using tabled::CrapsBetMove;
using tabled::CrapsGame;
using tabled::CrapsRefusal;

constexpr craps::TableLimits kTable25{25, 1000};

int SlotOf(const CrapsGame& game, int seat, int area) {
  const auto& slots = game.Slots(seat);
  for (int i = 0; i < net::kBetSlots; ++i)
    if (slots.area[i] == area) return i;
  return -1;
}

/// A $25 table with seats 0 and 3 at $1,000, betting open.
struct Table {
  CrapsGame game{kTable25};
  Table() {
    game.Sit(0, 1000);
    game.Sit(3, 1000);
    game.OpenBetting();
  }
  CrapsRefusal Bet(int seat, int area, int amount, CrapsBetMove* move = nullptr) {
    return game.Bet(seat, area, amount, move);
  }
  void Take(int seat, int area, int amount) { ASSERT_EQ(Bet(seat, area, amount), CrapsRefusal::kNone) << area; }
  /// Rolls and opens the next betting.
  tabled::CrapsRollOutcome Roll(int d1, int d2) {
    auto out = game.Roll(d1, d2);
    game.OpenBetting();
    return out;
  }
};

TEST(CrapsGame, RefusedBetsMoveNothing) {
  struct Case {
    const char* name;
    std::function<void(Table&)> setUp;
    int seat, area, amount;
    CrapsRefusal expected;
  };
  const Case cases[] = {
      {"betting closed", [](Table& t) { t.game.Roll(3, 4); }, 0, craps::kAreaPassLine, 25, CrapsRefusal::kPhase},
      {"open seat", nullptr, 1, craps::kAreaPassLine, 25, CrapsRefusal::kSeat},
      {"seat not asked this roll", [](Table& t) { t.game.Sit(2, 500); }, 2, craps::kAreaField, 25, CrapsRefusal::kSeat},
      {"done betting", [](Table& t) { t.game.Done(0); }, 0, craps::kAreaField, 25, CrapsRefusal::kDone},
      {"area past the layout", nullptr, 0, 84, 25, CrapsRefusal::kArea},
      {"done marker is no area", nullptr, 0, 255, 25, CrapsRefusal::kArea},
      {"negative area", nullptr, 0, -1, 25, CrapsRefusal::kArea},
      {"zero", nullptr, 0, craps::kAreaField, 0, CrapsRefusal::kAmount},
      {"huge take-down", nullptr, 0, craps::kAreaField, INT32_MIN, CrapsRefusal::kAmount},
      {"nothing to take down", nullptr, 0, craps::kAreaField, -25, CrapsRefusal::kAmount},
      {"Pass Line is a contract once the point is on",
       [](Table& t) { t.Take(0, craps::kAreaPassLine, 25); t.Roll(2, 4); }, 0, craps::kAreaPassLine, -25,
       CrapsRefusal::kClosed},
      {"Come point is the table's to move", [](Table& t) { t.Roll(2, 4); }, 0, craps::ComePointArea(9), 25,
       CrapsRefusal::kClosed},
      {"Come bar closed on the come-out", nullptr, 0, craps::kAreaCome, 25, CrapsRefusal::kClosed},
      {"Place bets off on the come-out", nullptr, 0, craps::FirstAreaOfKind(craps::kPlace4), 25,
       CrapsRefusal::kClosed},
      {"odds without their bet", [](Table& t) { t.Roll(2, 4); }, 0, craps::kAreaPassLineOdds, 25,
       CrapsRefusal::kClosed},
      {"odds at their limit",
       [](Table& t) { t.Take(0, craps::kAreaPassLine, 25); t.Roll(2, 2); t.Take(0, craps::kAreaPassLineOdds, 50); },
       0, craps::kAreaPassLineOdds, 25, CrapsRefusal::kLimit},
      {"below the table minimum", nullptr, 0, craps::kAreaField, 24, CrapsRefusal::kLimit},
      {"stake already at the maximum", [](Table& t) { t.Take(0, craps::kAreaField, 1000); t.game.SetBank(0, 900); },
       0, craps::kAreaField, 25, CrapsRefusal::kLimit},
      {"more than the bank under the maximum", [](Table& t) { t.game.SetBank(0, 100); }, 0, craps::kAreaField, 200,
       CrapsRefusal::kBank},
      {"buy commission over the bank",
       [](Table& t) { t.Roll(2, 4); t.game.SetBank(0, 100); }, 0, craps::FirstAreaOfKind(craps::kBuy4), 100,
       CrapsRefusal::kBank},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Table t;
    if (c.setUp) c.setUp(t);
    const int32_t bank = t.game.Bank(c.seat);
    const int32_t onTable = t.game.OnTable(c.seat);
    const auto slots = c.seat >= 0 && c.seat < 4 ? t.game.Slots(c.seat) : tabled::CrapsSlots{};
    CrapsBetMove move;
    EXPECT_EQ(t.Bet(c.seat, c.area, c.amount, &move), c.expected);
    EXPECT_EQ(t.game.Bank(c.seat), bank);
    EXPECT_EQ(t.game.OnTable(c.seat), onTable);
    if (c.seat >= 0 && c.seat < 4) {
      EXPECT_EQ(t.game.Slots(c.seat).area, slots.area);
      EXPECT_EQ(t.game.Slots(c.seat).amount, slots.amount);
    }
  }
}

TEST(CrapsGame, TheTwentySixthAreaFindsNoSlot) {
  Table t;
  t.Roll(2, 4);  // point on: every family is open
  int taken = 0;
  for (int area = 0; area < craps::kAreaCount && taken < net::kBetSlots; ++area) {
    if (t.Bet(0, area, 25) == CrapsRefusal::kNone) ++taken;
  }
  ASSERT_EQ(taken, net::kBetSlots);
  const int32_t bank = t.game.Bank(0);
  EXPECT_EQ(t.Bet(0, craps::kAreaField, 25), CrapsRefusal::kSlots);
  EXPECT_EQ(t.game.Bank(0), bank);
  // A bet on an area it already holds still goes on.
  const int hard4 = craps::FirstAreaOfKind(craps::kHard4);
  ASSERT_GE(SlotOf(t.game, 0, hard4), 0);
  EXPECT_EQ(t.Bet(0, hard4, 25), CrapsRefusal::kNone);
}

TEST(CrapsGame, TakenBetsCostWhatTheClientsCharge) {
  Table t;
  t.Roll(2, 4);
  const int buy4 = craps::FirstAreaOfKind(craps::kBuy4);
  const int lay10 = craps::FirstAreaOfKind(craps::kLay4 + 5);
  struct Step {
    int seat, area, amount;
    int changed, commission, bank;
  };
  const Step steps[] = {
      {0, buy4, 25, 25, 2, 973},        // a buy of 25 costs 27
      {0, buy4, 100, 100, 5, 868},      // one of 100 costs 105
      {0, buy4, -100, -100, 0, 968},    // taken back: the bet returns, the commission stays
      {3, lay10, 40, 40, 2, 958},
  };
  for (const Step& s : steps) {
    CrapsBetMove move;
    ASSERT_EQ(t.Bet(s.seat, s.area, s.amount, &move), CrapsRefusal::kNone) << s.area;
    EXPECT_EQ(move.change, s.changed);
    EXPECT_EQ(move.commission, s.commission);
    // The client's own commission: m - m x 95 / 100 on a positive buy or lay.
    if (s.amount > 0 && s.commission) {
      EXPECT_EQ(move.commission, move.change - move.change * 95 / 100);
    }
    EXPECT_EQ(t.game.Bank(s.seat), s.bank);
  }
  // A stake above the table maximum is cut to it.
  t.game.SetBank(3, 5000);
  CrapsBetMove capped;
  ASSERT_EQ(t.Bet(3, craps::kAreaField, 2000, &capped), CrapsRefusal::kNone);
  EXPECT_EQ(capped.change, 1000);
  EXPECT_EQ(t.game.Bank(3), 4000);
  // The Don't Pass halves belong to the seats: seat 3 bets on the high half
  // whichever half it names; a take-down leaving less than the minimum takes all.
  Table u;
  CrapsBetMove move;
  ASSERT_EQ(u.Bet(3, craps::kAreaDontPassLow, 30, &move), CrapsRefusal::kNone);
  EXPECT_EQ(move.area, craps::kAreaDontPassHigh);
  ASSERT_EQ(u.Bet(0, craps::kAreaField, 40, &move), CrapsRefusal::kNone);
  ASSERT_EQ(u.Bet(0, craps::kAreaField, -20, &move), CrapsRefusal::kNone);
  EXPECT_EQ(move.change, -40);
  EXPECT_EQ(SlotOf(u.game, 0, craps::kAreaField), -1);
  EXPECT_EQ(u.game.Bank(0), 1000);
}

TEST(CrapsGame, OddsAreCappedAtDoubleTheirBet) {
  Table t;
  t.Take(0, craps::kAreaPassLine, 25);
  t.Roll(3, 3);  // point 6
  CrapsBetMove move;
  ASSERT_EQ(t.Bet(0, craps::kAreaPassLineOdds, 500, &move), CrapsRefusal::kNone);
  EXPECT_EQ(move.change, craps::MaxOdds(25, 6, craps::kPassLineOdds, 2));
  EXPECT_EQ(t.game.Bank(0), 1000 - 25 - move.change);
}

TEST(CrapsGame, ARollWritesEachSlotsResult) {
  Table t;
  t.Take(0, craps::kAreaPassLine, 25);
  t.Take(0, craps::kAreaField, 25);
  t.Take(3, craps::kAreaDontPassHigh, 25);
  auto out = t.Roll(2, 2);  // 4: the point, the Field pays even money
  EXPECT_EQ(out.pointAfter, 4);
  EXPECT_EQ(out.slots[0].result[SlotOf(t.game, 0, craps::kAreaPassLine)], tabled::kSlotStays);
  const int field = 1;  // the second slot taken
  EXPECT_EQ(out.slots[0].area[field], craps::kAreaField);
  EXPECT_EQ(out.slots[0].result[field], tabled::kSlotWon);
  EXPECT_EQ(out.slots[0].amount[field], 50);  // what it pays into the bank, the stake with it
  EXPECT_EQ(out.banks[0], 1000 - 50 + 50);
  EXPECT_EQ(t.game.Slots(0).area[field], net::kEmptySlot);

  // A come bet on a 9 travels to the Come point of 9 with its amount, keeping its slot.
  t.Take(0, craps::kAreaCome, 30);
  const int come = SlotOf(t.game, 0, craps::kAreaCome);
  out = t.Roll(4, 5);
  EXPECT_EQ(out.slots[0].area[come], craps::kAreaCome);
  EXPECT_EQ(out.slots[0].result[come], tabled::kSlotMoves);
  EXPECT_EQ(t.game.Slots(0).area[come], craps::ComePointArea(9));
  EXPECT_EQ(t.game.Slots(0).amount[come], 30);
  // Its odds, then the 9 again: both pay; the point stays 4.
  t.Take(0, craps::ComePointArea(9) + 1, 60);
  const int32_t before = t.game.Bank(0);
  out = t.Roll(6, 3);
  EXPECT_EQ(out.slots[0].result[come], tabled::kSlotWon);
  EXPECT_EQ(out.slots[0].amount[come], 60);
  EXPECT_EQ(out.banks[0], before + 60 + 60 + 90);
  EXPECT_EQ(out.pointAfter, 4);

  // The seven-out: the line loses, the Don't Pass wins, the dice move on.
  EXPECT_EQ(t.game.Shooter(), 0);
  out = t.Roll(3, 4);
  EXPECT_TRUE(out.sevenOut);
  EXPECT_EQ(out.slots[0].result[0], tabled::kSlotLost);
  EXPECT_EQ(out.slots[3].result[0], tabled::kSlotWon);
  EXPECT_EQ(out.slots[3].amount[0], 50);
  EXPECT_EQ(t.game.Point(), 0);
  EXPECT_EQ(t.game.Shooter(), 3);
  EXPECT_EQ(t.game.OnTable(0), 0);
  EXPECT_EQ(t.game.OnTable(3), 0);
}

TEST(CrapsGame, LeavingReturnsWhatMayBeTakenDownAndKeepsContracts) {
  Table t;
  t.Take(0, craps::kAreaPassLine, 25);
  t.Roll(2, 3);  // point 5
  t.Take(0, craps::kAreaPassLineOdds, 50);
  t.Take(0, craps::kAreaField, 25);
  EXPECT_EQ(t.game.Bank(0), 900);
  EXPECT_EQ(t.game.Stand(0), 975);  // the odds and the Field back, the line stays the house's
  EXPECT_FALSE(t.game.Present(0));
  EXPECT_EQ(t.game.Shooter(), 3);
}

TEST(CrapsGame, ALongSessionAgreesWithTheRulesOwnSettlement) {
  std::mt19937 random(57);
  CrapsGame game(kTable25);
  nettest::CrapsReplay replay(kTable25);
  for (int seat = 0; seat < 4; ++seat) {
    game.Sit(seat, 20000);
    replay.Sit(seat, 20000);
  }
  int64_t taken = 0, refused = 0;
  for (int roll = 0; roll < 2000; ++roll) {
    game.OpenBetting();
    for (int seat = 0; seat < 4; ++seat) {
      const int bets = random() % 6;
      for (int b = 0; b < bets; ++b) {
        const int area = random() % craps::kAreaCount;
        int amount = 25 + 5 * static_cast<int>(random() % 40);
        if (random() % 5 == 0) amount = -amount;
        CrapsBetMove move;
        const int32_t bank = game.Bank(seat);
        if (game.Bet(seat, area, amount, &move) != CrapsRefusal::kNone) {
          ++refused;
          ASSERT_EQ(game.Bank(seat), bank);
          continue;
        }
        ++taken;
        replay.Bet(seat, move.area, move.change);
        ASSERT_EQ(game.Bank(seat), replay.Bank(seat)) << "roll " << roll << " area " << area;
      }
      game.Done(seat);
    }
    const int d1 = 1 + random() % 6, d2 = 1 + random() % 6;
    const auto out = game.Roll(d1, d2);
    replay.Roll(d1, d2);
    for (int seat = 0; seat < 4; ++seat) ASSERT_EQ(out.banks[seat], replay.Bank(seat)) << "roll " << roll;
    ASSERT_EQ(game.Point(), replay.Point());
    for (int seat = 0; seat < 4; ++seat) {
      // The slots name exactly the stakes on the table.
      int32_t inSlots = 0;
      for (int i = 0; i < net::kBetSlots; ++i)
        if (game.Slots(seat).area[i] != net::kEmptySlot) inSlots += game.Slots(seat).amount[i];
      ASSERT_EQ(inSlots, game.OnTable(seat)) << "roll " << roll << " seat " << seat;
    }
  }
  EXPECT_GT(taken, 5000);
  EXPECT_GT(refused, 1000);
}

}  // namespace
