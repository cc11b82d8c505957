// The roulette table while a spin's bank changes are on their way to the
// store. One player bets a single number, says "done", and before the store
// has committed the spin it sends something more (any play message) or an
// older answer of the store about its bank comes back. Until the spin the
// table shows the bank less the stake; from the spin on (the spin, its seat,
// the next spin's opening) the bank the store holds after the spin, never the
// bank from before it.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "games/roulette/rules/RouletteLayout.h"
#include "net/client/NetClient.h"
#include "net/proto/Frame.h"
#include "net/proto/Games.h"
#include "net/proto/Records.h"
#include "server/tables/RouletteRound.h"
#include "tests/server/held_store.h"

namespace {

using nettest::HeldServer;

/// A straight bet on 17: it wins or loses, so the spin always moves the bank.
constexpr int32_t kNumber = 17;

/// What the player has been sent, as the roulette client reads it.
struct Seen {
  int asked = 0;
  bool numberTaken = false;
  bool spun = false;
  net::RouletteTableState spin{};
  /// Every bank the table showed for the player's seat once the bet was
  /// taken, and whether the spin had been shown by then.
  std::vector<std::pair<int32_t, bool>> banksShown;
};

/// A held table server and one roulette player at it.
class HeldTable {
 public:
  HeldTable() : held_(net::GameKind::kRoulette, [this](uint8_t type, const uint8_t* payload, size_t n, int me) {
    Take(type, payload, n, me);
  }) {}

  HeldServer& Held() { return held_; }
  const Seen& Frames() const { return seen_; }
  bool PumpUntil(const std::function<bool(const Seen&)>& done) {
    return held_.PumpUntil([&] { return done(seen_); });
  }

  /// Seated at the lowest stake with the house's fill, $25 on the number taken.
  bool SitAndBetTheNumber(std::string* why) {
    const int8_t version = net::InfoOf(net::GameKind::kRoulette).clientVersion;
    if (!held_.SitUntilAsked<net::RouletteSeatRecord>("Rota", version, [this] { return seen_.asked == 1; }, why))
      return false;
    held_.SendPlay(tabled::kRouletteBet, kNumber, 25);
    if (!PumpUntil([](const Seen& s) { return s.numberTaken; })) return *why = "the bet was not taken", false;
    return true;
  }

 private:
  void Take(uint8_t type, const uint8_t* payload, size_t n, int me) {
    if (type == net::kPlay && n == sizeof(net::PlayMessage)) {
      net::PlayMessage play;
      std::memcpy(&play, payload, sizeof play);
      const bool mine = play.seats[me] == 1;
      if (play.subCode == tabled::kRouletteRequestBet && mine) ++seen_.asked;
      if (play.subCode == tabled::kRouletteBet && mine && play.value == kNumber) seen_.numberTaken = true;
    } else if ((type == net::kPlay || type == net::kTableState) && n == sizeof(net::RouletteTableState)) {
      net::RouletteTableState state;
      std::memcpy(&state, payload, n);
      if (state.subCode == tabled::kRouletteSpin && !seen_.spun) {
        seen_.spin = state;
        seen_.spun = true;
      }
      if (seen_.numberTaken) seen_.banksShown.emplace_back(state.seats[me].bank, seen_.spun);
    } else if (type == net::kSeat && n == sizeof(net::RouletteSeatRecord) && seen_.numberTaken) {
      net::RouletteSeatRecord seat;
      std::memcpy(&seat, payload, n);
      if (seat.head.seat == me) seen_.banksShown.emplace_back(seat.bank, seen_.spun);
    }
  }

  Seen seen_;
  HeldServer held_;
};

TEST(RouletteCommit, WhatComesWhileTheSpinIsAtTheStoreLeavesTheBankTheStoreCommitted) {
  for (const HeldServer::Meanwhile meanwhile : HeldServer::kEveryMeanwhile) {
    SCOPED_TRACE(HeldServer::NameOf(meanwhile));
    HeldTable table;
    std::string why;
    ASSERT_TRUE(table.SitAndBetTheNumber(&why)) << why;
    HeldServer& held = table.Held();
    net::PlayMessage done{};
    done.subCode = tabled::kRouletteBet;
    done.value = tabled::kRouletteDoneArea;
    done.value2 = tabled::kRouletteDoneAmount;
    ASSERT_TRUE(held.DoneWhile(meanwhile, done, &why)) << why;
    // The next spin's call for bets comes after everything the table says of this one.
    ASSERT_TRUE(table.PumpUntil([](const Seen& s) { return s.asked == 2; })) << "no next spin";
    const int me = held.Client().MyNumber();
    const Seen& seen = table.Frames();
    const int64_t stored = held.Client().BankCents() / 100;
    const int32_t pocket = seen.spin.history[0];
    EXPECT_EQ(stored, pocket == kNumber ? 5000 + 35 * 25 : 5000 - 25) << "pocket " << pocket;
    EXPECT_EQ(seen.spin.seats[me].bank, stored);
    for (size_t i = 0; i < seen.banksShown.size(); ++i) {
      const auto [bank, afterSpin] = seen.banksShown[i];
      EXPECT_EQ(bank, afterSpin ? stored : 5000 - 25)
          << "bank shown " << i << (afterSpin ? " after" : " before") << " the spin, pocket " << pocket;
    }
  }
}

}  // namespace
