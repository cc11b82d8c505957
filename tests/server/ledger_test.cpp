// The ledger under load and under a crash: four bots play a thousand rounds
// at one table and the money on the store never changes in sum; the server
// killed mid-round comes back with every balance as last committed and the
// unsettled round void.

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "net/client/LedgerBot.h"
#include "net/proto/Frame.h"
#include "net/proto/Params.h"
#include "server/store/BankStore.h"
#include "tests/net/client/net_support.h"

namespace {

using nettest::WaitFor;

std::vector<std::unique_ptr<net::LedgerBot>> StartBots(uint16_t port, int count, const char* prefix) {
  std::vector<std::unique_ptr<net::LedgerBot>> bots;
  for (int b = 0; b < count; ++b) {
    net::ConnectRequest r;
    r.port = port;
    r.user = std::string(prefix) + std::to_string(b);
    bots.push_back(std::make_unique<net::LedgerBot>(r, 1234u + b));
    EXPECT_TRUE(bots.back()->Start(20'000)) << bots.back()->Client().StatusText();
  }
  return bots;
}

/// One query's single integer, read straight from the store's file.
int64_t QueryInt(const std::string& db, const char* sql) {
  sqlite3* h = nullptr;
  int64_t value = -1;
  if (sqlite3_open_v2(db.c_str(), &h, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(h, sql, -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
      value = sqlite3_column_int64(s, 0);
    sqlite3_finalize(s);
  }
  sqlite3_close(h);
  return value;
}

/// Stops and joins the bots' threads however the test ends.
struct Players {
  std::atomic<bool> stop{false};
  std::vector<std::thread> threads;
  ~Players() {
    stop = true;
    for (auto& t : threads) t.join();
  }
};

struct AuditFigures {
  bool ok = false;
  int64_t total = 0;
  bool agrees = false;
};
AuditFigures Audit(net::NetClient& c) {
  c.SendControl(net::kAudit, net::ParamBuilder().Payload());
  const auto p = c.WaitControl(net::kAudit, 20'000);
  AuditFigures a;
  a.ok = !p.empty() && net::GetParameter(p.data(), p.size(), "OK", nullptr) == 1;
  a.total = std::stoll("0" + net::GetStringParameter(p.data(), p.size(), "TOTAL"));
  a.agrees = net::GetParameter(p.data(), p.size(), "AGREES", nullptr) == 1;
  return a;
}

TEST(LedgerTable, FourBotsPlayAThousandRoundsAndTheSumNeverMoves) {
  nettest::TempFolder folder;
  const std::string db = folder.Path() + "/bank.db";
  nettest::ServerProcess server;
  std::string why;
  ASSERT_TRUE(server.Start(db, {}, &why)) << why;
  auto bots = StartBots(server.Port(), 4, "Led");
  constexpr int kRounds = 1000;
  Players players;
  for (auto& b : bots)
    players.threads.emplace_back([&, bot = b.get()] {
      const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(10);
      while (!players.stop && bot->RoundsSettled() < kRounds && std::chrono::steady_clock::now() < deadline)
        bot->PumpWait(50);
      // Then the bot stops betting and waits for a round's request it leaves
      // unanswered: no round of its settles after that, so its bank is final.
      bot->Hold(true);
      const int asked = bot->BetRequests();
      while (!players.stop && bot->BetRequests() == asked && std::chrono::steady_clock::now() < deadline)
        bot->PumpWait(50);
    });
  // Audits between commits all through the play: every one sees the same sum.
  net::NetClient auditor;
  net::ConnectRequest r;
  r.port = server.Port();
  r.user = "Auditor";
  r.game = net::GameKind::kLedger;
  r.stake = 3;
  ASSERT_TRUE(auditor.Connect(r));
  int audits = 0;
  bool done = false;
  while (!done) {
    // An audit every ten rounds keeps the auditor inside the frame rate.
    const int next = bots[0]->RoundsSettled() + 10;
    WaitFor([&] { return bots[0]->RoundsSettled() >= next || bots[0]->RoundsSettled() >= kRounds; }, 60'000);
    done = true;
    for (auto& b : bots) done = done && b->RoundsSettled() >= kRounds;
    const auto a = Audit(auditor);
    ASSERT_TRUE(a.ok);
    ASSERT_EQ(a.total, tabled::kHouseFloatCents) << "after " << audits << " audits";
    ASSERT_TRUE(a.agrees);
    ++audits;
    if (bots[0]->Lost()) {
      players.stop = true;
      break;
    }
  }
  // The bots end on their own once their banks are final.
  for (auto& t : players.threads) t.join();
  players.threads.clear();
  for (auto& b : bots) EXPECT_GE(b->RoundsSettled(), kRounds);
  EXPECT_GT(audits, 10);
  // One audit more: it follows the store's last commit.
  ASSERT_EQ(Audit(auditor).total, tabled::kHouseFloatCents);
  // Every committed round's entries sum to nothing, and it is one round.
  EXPECT_EQ(QueryInt(db, "SELECT COUNT(*) FROM (SELECT round_id FROM entries GROUP BY round_id HAVING SUM(delta) <> 0"
                         " AND round_id > 1)"),
            0);
  // A round where every stake was nothing (a broke seat is not asked) is not a
  // transaction; all others are.
  EXPECT_GE(QueryInt(db, "SELECT COUNT(*) FROM rounds WHERE table_name LIKE 'Ledger Test%'"), kRounds * 9 / 10);
  int64_t bankSum = 0;
  for (auto& b : bots) bankSum += b->BankCents();
  EXPECT_EQ(QueryInt(db, "SELECT SUM(cents) FROM accounts WHERE name LIKE 'Led%'"), bankSum)
      << "each bot's last bank is the store's";
}

TEST(LedgerTable, KilledMidRoundTheServerComesBackWithWhatWasCommitted) {
  nettest::TempFolder folder;
  const std::string db = folder.Path() + "/bank.db";
  nettest::ServerProcess server;
  std::string why;
  ASSERT_TRUE(server.Start(db, {"--decision-ms", "600000"}, &why)) << why;
  auto bots = StartBots(server.Port(), 4, "Kil");
  auto pumpAll = [&] {
    for (auto& b : bots) b->Pump();
  };
  ASSERT_TRUE(WaitFor([&] {
    pumpAll();
    return bots[0]->RoundsSettled() >= 30;
  }, 120'000));
  // The last seat holds its answer: the others' bets are on the table, unsettled.
  bots[3]->Hold(true);
  const int requests = bots[3]->BetRequests();
  ASSERT_TRUE(WaitFor([&] {
    pumpAll();
    return bots[3]->BetRequests() > requests;
  }, 60'000));
  // The round cannot settle while the last seat holds, so the bets announced
  // since the last settlement are this round's (some may have come in with
  // the request itself).
  ASSERT_TRUE(WaitFor([&] {
    pumpAll();
    return bots[3]->BetsThisRound() >= 3;
  }, 60'000));
  const int32_t settledRound = bots[0]->LastRound();
  std::vector<int64_t> banks;
  for (auto& b : bots) banks.push_back(b->BankCents());
  server.Stop(SIGKILL);
  for (auto& b : bots) b->Client().Close();

  nettest::ServerProcess again;
  ASSERT_TRUE(again.Start(db, {}, &why)) << why;
  // The unsettled round left nothing; each balance is as last committed.
  EXPECT_EQ(QueryInt(db, ("SELECT COUNT(*) FROM rounds WHERE table_name LIKE 'Ledger Test%' AND round_no > " +
                          std::to_string(settledRound))
                             .c_str()),
            0);
  EXPECT_EQ(QueryInt(db, "SELECT COUNT(*) FROM (SELECT round_id FROM entries GROUP BY round_id HAVING SUM(delta) <> 0"
                         " AND round_id > 1)"),
            0);
  auto back = StartBots(again.Port(), 4, "Kil");
  for (size_t b = 0; b < back.size(); ++b) EXPECT_EQ(back[b]->BankCents(), banks[b]) << "bot " << b;
  const auto a = Audit(back[0]->Client());
  EXPECT_TRUE(a.ok);
  EXPECT_EQ(a.total, tabled::kHouseFloatCents);
  EXPECT_TRUE(a.agrees);
  // And the table plays on.
  ASSERT_TRUE(WaitFor([&] {
    for (auto& b : back) b->Pump();
    return back[0]->RoundsSettled() >= 5;
  }, 60'000));
}

}  // namespace
