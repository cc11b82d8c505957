// The roulette table at a real table server: four bots, one of them sending
// bets the table must refuse, play a thousand spins at pace 0. The money on
// the store never changes in sum; every spin and every announced bet the
// server sent, replayed through the offline roulette rules, gives each seat's
// bank in every spin record and at the end the bank the store holds; the
// refused bets moved nothing.

#include <gtest/gtest.h>
#include <signal.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "games/roulette/rules/RouletteBets.h"
#include "net/client/RouletteBot.h"
#include "net/proto/Frame.h"
#include "net/proto/Params.h"
#include "server/store/BankStore.h"
#include "server/tables/RouletteRound.h"
#include "tests/net/client/net_support.h"
#include "tests/server/frame_audit.h"
#include "tests/server/store_audit.h"

namespace {

using nettest::WaitFor;

int64_t ServerCount(net::NetClient& c, const char* key) {
  c.SendControl(net::kServerStats, net::ParamBuilder().Payload());
  const auto p = c.WaitControl(net::kServerStats, 20'000);
  return std::stoll("0" + net::GetStringParameter(p.data(), p.size(), key));
}

/// What one recipient was told, replayed through the offline rules: each
/// seat's money from the first bank the table showed for it, moved only by
/// the bets the table announced and by the spins.
struct Replay {
  roulette::BetBook book;
  std::map<int, Purse> banks;
  int spins = 0;
  int bets = 0;
  int disagreements = 0;
  std::string firstDisagreement;

  void SeeSeat(const net::RouletteSeatRecord& r) {
    if (r.head.present && r.bank >= 0 && !banks.count(r.head.seat)) banks[r.head.seat] = Purse(MakeMoney(r.bank, 0));
  }
  void Frame(const nettest::LoggedFrame& f) {
    if (f.type == net::kTableState && f.payload.size() == sizeof(net::RouletteTableState)) {
      net::RouletteTableState st;
      std::memcpy(&st, f.payload.data(), sizeof st);
      for (const auto& r : st.seats) SeeSeat(r);
    } else if (f.type == net::kSeat && f.payload.size() == sizeof(net::RouletteSeatRecord)) {
      net::RouletteSeatRecord r;
      std::memcpy(&r, f.payload.data(), sizeof r);
      SeeSeat(r);
    } else if (f.type == net::kPlay && f.payload.size() == sizeof(net::PlayMessage)) {
      net::PlayMessage play;
      std::memcpy(&play, f.payload.data(), sizeof play);
      if (play.subCode != tabled::kRouletteBet || play.value == tabled::kRouletteDoneArea) return;
      int seat = -1;
      for (int s = 0; s < net::kTableSeats; ++s)
        if (play.seats[s] == 1) seat = s;
      if (seat < 0 || !banks.count(seat)) return;
      roulette::PlaceRequest request;
      request.seat = seat;
      request.spot = play.value;
      request.add = play.value2 > 0;
      request.amount = MakeMoney(play.value2 > 0 ? play.value2 : -play.value2, 0);
      request.check = false;
      roulette::SeatStats stats;
      book.PlaceBet(request, {0, roulette::kMoneyCap}, stats, banks[seat]);
      ++bets;
    } else if (f.type == net::kPlay && f.payload.size() == sizeof(net::RouletteTableState)) {
      net::RouletteTableState st;
      std::memcpy(&st, f.payload.data(), sizeof st);
      int32_t pocket = -1;
      for (uint8_t h : st.history) {
        if (h == net::kEmptySlot) break;
        pocket = h;
      }
      for (auto& [seat, bank] : banks) {
        for (int32_t spot = 0; spot < roulette::kSpotCount; ++spot) {
          const roulette::SpotBet* bet = book.Bet(seat, spot);
          if (!bet || !bet->HasChip()) continue;
          roulette::SeatStats stats;
          book.SettleForNumber(seat, spot, pocket, stats, bank);
        }
        const auto& r = st.seats[seat];
        if (r.head.present && r.bank != bank.GetMoney().dollars && disagreements++ == 0)
          firstDisagreement = "spin " + std::to_string(spins) + " seat " + std::to_string(seat) + ": record " +
                              std::to_string(r.bank) + ", replay " + std::to_string(bank.GetMoney().dollars);
      }
      book.ClearTable();
      ++spins;
    }
  }
};

TEST(RouletteTable, FourBotsPlayAThousandSpinsAndTheServersJournalReplaysToTheStoresBanks) {
  nettest::TempFolder folder;
  const std::string db = folder.Path() + "/bank.db";
  const std::string frames = folder.Path() + "/frames.log";
  nettest::ServerProcess server;
  std::string why;
  ASSERT_TRUE(server.Start(db, {"--pace", "0", "--decision-ms", "4000", "--frame-log", frames}, &why)) << why;
  std::vector<std::unique_ptr<net::RouletteBot>> bots;
  for (int b = 0; b < 4; ++b) {
    net::ConnectRequest r;
    r.port = server.Port();
    r.user = "Rou" + std::to_string(b);
    bots.push_back(std::make_unique<net::RouletteBot>(r, 77u + b, /*hostile=*/b == 3));
    ASSERT_TRUE(bots.back()->Start(20'000)) << bots.back()->Client().StatusText();
  }
  constexpr int kSpins = 1000;
  nettest::PlayerThreads players;
  for (auto& b : bots)
    players.threads.emplace_back([&, bot = b.get()] {
      const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(8);
      while (!players.stop && bot->SpinsSeen() < kSpins && std::chrono::steady_clock::now() < deadline) bot->PumpWait(50);
      // Then no more bets: once the next request goes unanswered no spin of
      // this seat settles, so its bank is final. A bank the wheel has broken
      // is asked no more: it is final already.
      bot->Hold(true);
      const int asked = bot->BetRequests();
      while (!players.stop && bot->BetRequests() == asked && bot->RecordBank() >= bot->LeastBet() &&
             std::chrono::steady_clock::now() < deadline)
        bot->PumpWait(50);
    });

  auto connected = nettest::ConnectAuditor(server.Port());
  net::NetClient& auditor = *connected;
  int audits = 0;
  for (;;) {
    const int next = bots[0]->SpinsSeen() + 25;
    WaitFor([&] { return bots[0]->SpinsSeen() >= next || bots[0]->SpinsSeen() >= kSpins || bots[0]->Lost(); },
            60'000);
    const auto audit = nettest::AuditStore(auditor);
    ASSERT_TRUE(audit.ok);
    ASSERT_EQ(audit.total, tabled::kHouseFloatCents) << "after " << audits << " audits";
    ASSERT_TRUE(audit.agrees);
    ++audits;
    if (bots[0]->SpinsSeen() >= kSpins || bots[0]->Lost()) break;
  }
  players.Wait();
  EXPECT_GT(audits, 20);
  const auto audit = nettest::AuditStore(auditor);
  EXPECT_TRUE(audit.ok);
  EXPECT_EQ(audit.total, tabled::kHouseFloatCents);
  EXPECT_TRUE(audit.agrees);
  EXPECT_EQ(nettest::QueryStoreInt(db, "SELECT COUNT(*) FROM (SELECT round_id FROM entries GROUP BY round_id HAVING SUM(delta) <> 0"
                         " AND round_id > 1)"),
            0)
      << "every committed spin's entries and the house's sum to nothing";
  EXPECT_EQ(ServerCount(auditor, "FLOODED"), 0);
  EXPECT_GE(ServerCount(auditor, "OUTOFTURN"), bots[3]->RefusableSent());

  nettest::FrameLogByRecipient log;
  ASSERT_TRUE(nettest::ReadFrameLog(frames, &log, &why)) << why;
  for (int b = 0; b < 4; ++b) {
    SCOPED_TRACE("bot " + std::to_string(b));
    const auto& bot = *bots[b];
    EXPECT_GE(bot.SpinsSeen(), kSpins);
    // A bot the wheel has broken bets no more; each bet some.
    EXPECT_GT(bot.BetsPlaced(), 0) << "bank $" << bot.RecordBank();
    EXPECT_EQ(bot.MirrorFaults(), 0);
    EXPECT_FALSE(bot.Ejected());
  }
  // The hostile bot sends two bets the table must refuse whenever it is asked
  // (a bot the wheel has broken is asked no more).
  EXPECT_GT(bots[3]->BetRequests(), 0);
  // (The last request, after it stopped betting, goes unanswered.)
  EXPECT_GE(bots[3]->RefusableSent(), 2 * (bots[3]->BetRequests() - 1));
  int placed = 0;
  for (const auto& b : bots) placed += b->BetsPlaced();
  EXPECT_GT(placed, 2 * kSpins);
  // Each bot's own frames, replayed: the same banks in every spin record and,
  // at the end, the store's.
  for (int b = 0; b < 4; ++b) {
    SCOPED_TRACE("recipient " + std::to_string(b));
    const int player = bots[b]->Client().MyNumber();
    // The roulette table is the first the server made (the auditor sits at a
    // table of its own).
    auto it = log.end();
    for (auto i = log.begin(); i != log.end() && it == log.end(); ++i)
      if (i->first.second == player) it = i;
    ASSERT_NE(it, log.end());
    Replay replay;
    for (const auto& f : it->second) replay.Frame(f);
    EXPECT_GE(replay.spins, kSpins);
    EXPECT_GT(replay.bets, 2 * kSpins);
    EXPECT_EQ(replay.disagreements, 0) << replay.firstDisagreement;
    for (int s = 0; s < 4; ++s) {
      const int64_t stored =
          nettest::QueryStoreInt(db, "SELECT cents FROM accounts WHERE name = 'Rou" + std::to_string(s) + "'");
      const int seat = bots[s]->Client().MyNumber();
      ASSERT_TRUE(replay.banks.count(seat));
      EXPECT_EQ(MoneyToCents(replay.banks[seat].GetMoney()), stored) << "seat " << seat;
    }
  }
}

}  // namespace

namespace {

TEST(RouletteTable, EveryPlayerGoneInTheMiddleOfBettingLeavesTheServerPlaying) {
  nettest::TempFolder folder;
  nettest::ServerProcess server;
  std::string why;
  ASSERT_TRUE(server.Start(folder.Path() + "/bank.db", {"--pace", "0"}, &why)) << why;
  auto seat = [&](const std::string& name) {
    net::ConnectRequest r;
    r.port = server.Port();
    r.user = name;
    auto bot = std::make_unique<net::RouletteBot>(r, 5u);
    EXPECT_TRUE(bot->Start(20'000)) << bot->Client().StatusText();
    return bot;
  };
  for (int round = 0; round < 3; ++round) {
    // Two players bet a few spins, then both are asked and both vanish.
    auto a = seat("Gone" + std::to_string(2 * round));
    auto b = seat("Gone" + std::to_string(2 * round + 1));
    ASSERT_TRUE(WaitFor([&] {
      a->Pump();
      b->Pump();
      return a->SpinsSeen() >= 3;
    }, 60'000));
    a->Hold(true);
    b->Hold(true);
    const int asked = a->BetRequests();
    ASSERT_TRUE(WaitFor([&] {
      a->Pump();
      b->Pump();
      return a->BetRequests() > asked;
    }, 60'000));
    a->Client().Close();
    b->Client().Close();
  }
  // The table emptied with no stake settles nothing; the server still seats
  // and plays.
  auto c = seat("Later");
  ASSERT_TRUE(WaitFor([&] {
    c->Pump();
    return c->SpinsSeen() >= 2;
  }, 60'000));
  EXPECT_EQ(::kill(server.Pid(), 0), 0) << "the server is still running";
}

}  // namespace
