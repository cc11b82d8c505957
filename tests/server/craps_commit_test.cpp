// The craps table while a roll's bank changes are on their way to the store.
// A table server runs in the test over a store that can be held at its door:
// one player bets the Field, says "done", and before the store has committed
// the roll it sends something more (any play message) or an older answer of
// the store about its bank comes back. The bank the table then shows the
// player must be the one the store holds after the roll, never the bank from
// before it.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "games/craps/rules/CrapsLayout.h"
#include "net/client/NetClient.h"
#include "net/proto/Frame.h"
#include "net/proto/Games.h"
#include "net/proto/Records.h"
#include "server/tables/CrapsTable.h"
#include "tests/net/client/net_support.h"
#include "tests/server/held_store.h"

namespace {

using nettest::HeldServer;
using tabled::CrapsTable;

/// What the player has been sent, as the craps client reads it.
struct Seen {
  bool asked = false;
  bool fieldTaken = false;
  bool rolled = false;
  net::CrapsTableState roll{};
  bool stateAfterRoll = false;
  net::CrapsTableState after{};
};

/// A held table server and one craps player at it.
class HeldTable {
 public:
  HeldTable() : held_(net::GameKind::kCraps, [this](uint8_t type, const uint8_t* payload, size_t n, int me) {
    Take(type, payload, n, me);
  }) {}

  HeldServer& Held() { return held_; }
  net::NetClient& Client() { return held_.Client(); }
  const Seen& Frames() const { return seen_; }
  void SendPlay(int32_t subCode, int32_t value, int32_t value2) { held_.SendPlay(subCode, value, value2); }
  bool PumpUntil(const std::function<bool(const Seen&)>& done) {
    return held_.PumpUntil([&] { return done(seen_); });
  }

  /// Seated at the $25 table with the house's fill, the Field bet of $25 taken.
  bool SitAndBetTheField(std::string* why) {
    if (!held_.SitUntilAsked<net::CrapsSeatRecord>("Rolla", 1, [this] { return seen_.asked; }, why)) return false;
    SendPlay(CrapsTable::kBet, craps::kAreaField, 25);
    if (!PumpUntil([](const Seen& s) { return s.fieldTaken; })) return *why = "the Field bet was not taken", false;
    return true;
  }

 private:
  void Take(uint8_t type, const uint8_t* payload, size_t n, int me) {
    if (type == net::kPlay && n == sizeof(net::PlayMessage)) {
      net::PlayMessage play;
      std::memcpy(&play, payload, sizeof play);
      const bool mine = play.seats[me] == 1;
      if (play.subCode == CrapsTable::kRequestBet && mine) seen_.asked = true;
      if (play.subCode == CrapsTable::kBet && mine && play.value == craps::kAreaField) seen_.fieldTaken = true;
    } else if (type == net::kPlay && n == sizeof(net::CrapsTableState)) {
      std::memcpy(&seen_.roll, payload, n);
      seen_.rolled = seen_.roll.subCode == CrapsTable::kRoll;
    } else if (type == net::kTableState && n == sizeof(net::CrapsTableState) && seen_.rolled) {
      std::memcpy(&seen_.after, payload, n);
      seen_.stateAfterRoll = true;
    }
  }

  Seen seen_;
  HeldServer held_;
};

TEST(CrapsCommit, WhatComesWhileTheRollIsAtTheStoreLeavesTheBankTheStoreCommitted) {
  for (const HeldServer::Meanwhile meanwhile : HeldServer::kEveryMeanwhile) {
    SCOPED_TRACE(HeldServer::NameOf(meanwhile));
    HeldTable table;
    std::string why;
    ASSERT_TRUE(table.SitAndBetTheField(&why)) << why;
    net::PlayMessage done{};
    done.subCode = CrapsTable::kBet;
    done.value = CrapsTable::kDoneArea;
    done.value2 = 1;
    ASSERT_TRUE(table.Held().DoneWhile(meanwhile, done, &why)) << why;
    ASSERT_TRUE(table.PumpUntil([](const Seen& s) { return s.stateAfterRoll; })) << "no table after the roll";
    const int me = table.Client().MyNumber();
    const Seen& seen = table.Frames();
    // The Field decides every roll: the store's bank moved.
    const int64_t stored = table.Client().BankCents() / 100;
    EXPECT_NE(stored, 5000);
    EXPECT_EQ(seen.roll.seats[me].bank, stored);
    EXPECT_EQ(seen.after.seats[me].bank, stored) << "dice " << int(seen.roll.die1) << "+" << int(seen.roll.die2);
  }
}

}  // namespace
