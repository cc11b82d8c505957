// The table server under load and across a crash: the echo-time figures it
// reports, a short soak of every game and stake with the server killed and
// started again halfway (tools/soak/soak.py, on SQLite and on PostgreSQL), and
// two servers sharing one PostgreSQL store with a player moving between them.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "net/client/BlackjackBot.h"
#include "net/client/NetClient.h"
#include "server/Stats.h"
#include "server/store/BankStore.h"
#include "tests/net/client/net_support.h"
#include "tests/server/store_audit.h"

namespace {

using namespace std::chrono_literals;
using nettest::WaitFor;

TEST(EchoTimes, PercentilesAreTheBucketOfTheSampleAtThatRank) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, std::chrono::microseconds>> samples;  // (count, time)
    double fraction;
    int64_t atLeastUs, atMostUs;
  } cases[] = {
      {"nothing recorded", {}, 0.99, 0, 0},
      {"all alike", {{100, 100us}}, 0.50, 100, 110},
      {"the slow 1% is not the 99th", {{99, 50us}, {1, 10ms}}, 0.99, 50, 55},
      {"the slow 2% is", {{98, 50us}, {2, 10ms}}, 0.99, 10'000, 10'950},
      {"the median of a spread", {{50, 20us}, {50, 2ms}}, 0.50, 20, 22},
      {"under a microsecond", {{10, 0us}}, 0.99, 1, 2},
      {"an hour stays in the last bucket", {{1, std::chrono::hours(1)}}, 0.99, 30'000'000, 100'000'000},
  };
  for (const auto& c : cases) {
    tabled::Stats stats;
    int64_t n = 0;
    for (const auto& [count, took] : c.samples)
      for (int i = 0; i < count; ++i, ++n) stats.RecordEcho(took);
    EXPECT_EQ(stats.EchoCount(), n) << c.what;
    const int64_t at = stats.EchoMicrosAt(c.fraction);
    EXPECT_GE(at, c.atLeastUs) << c.what;
    EXPECT_LE(at, c.atMostUs) << c.what;
  }
}

/// tools/soak/soak.py's short run: its output and exit status.
int RunSoak(const std::string& more, std::string* output) {
  const std::string command = "python3 " TAVLO_SOURCE_DIR "/tools/soak/soak.py --build " + nettest::BuildDir() +
                              " --bots 64 --seconds 30 --down-seconds 2 --sample-every 2 " + more + " 2>&1";
  std::FILE* p = popen(command.c_str(), "r");
  if (!p) return -1;
  char buffer[4096];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, p)) > 0) output->append(buffer, n);
  return pclose(p);
}

class ShortSoak : public testing::TestWithParam<bool> {};

// 64 bots, two at every game and stake, for 30 s; the server is killed with
// SIGKILL at 15 s and stays down 2 s: every seat comes back, each as the store
// held it at the kill, the money on the store is the house's float at the kill
// and at the end with every balance its entries' sum, and every bot's last
// bank is the store's (or one commit behind it, which the ledger shows).
TEST_P(ShortSoak, EveryGameAndStakeSurvivesAKillWithEveryBankKept) {
  const bool postgres = GetParam();
  if (postgres && !nettest::PgCluster::Installed()) GTEST_SKIP() << "PostgreSQL is not installed";
  std::string output;
  const int status = RunSoak(postgres ? "--postgres" : "", &output);
  EXPECT_EQ(status, 0) << output;
  EXPECT_NE(output.find("seats back after the kill: 64 of 64 bots"), std::string::npos) << output;
  EXPECT_NE(output.find(": conserved"), std::string::npos) << output;
  EXPECT_NE(output.find("every check held"), std::string::npos) << output;
}

INSTANTIATE_TEST_SUITE_P(Stores, ShortSoak, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "PostgreSQL" : "SQLite"; });

struct Playing {
  std::atomic<bool> stop{false};
  std::vector<std::thread> threads;
  ~Playing() { Join(); }
  void Join() {
    stop = true;
    for (auto& t : threads) t.join();
    threads.clear();
  }
};

std::unique_ptr<net::BlackjackBot> Seat(uint16_t port, const std::string& name, uint32_t seed) {
  net::ConnectRequest r;
  r.port = port;
  r.user = name;
  auto bot = std::make_unique<net::BlackjackBot>(r, seed);
  EXPECT_TRUE(bot->Start(20'000)) << name << ": " << bot->Client().StatusText();
  return bot;
}

/// Plays until `rounds` more showdowns, then leaves at once (nothing is at
/// stake between a showdown and the next bet); the bank as last told.
int64_t PlayAndLeave(net::BlackjackBot& bot, int rounds) {
  const int until = bot.RoundsSettled() + rounds;
  const auto deadline = std::chrono::steady_clock::now() + 120s;
  while (bot.RoundsSettled() < until && !bot.Lost() && std::chrono::steady_clock::now() < deadline)
    bot.PumpWait(20);
  EXPECT_GE(bot.RoundsSettled(), until) << "the bot stopped short: " << bot.Client().StatusText();
  const int64_t bank = bot.BankCents();
  bot.Client().GiveUpSeat();
  return bank;
}

std::unique_ptr<net::NetClient> Auditor(uint16_t port, const char* name) {
  auto c = std::make_unique<net::NetClient>();
  net::ConnectRequest r;
  r.port = port;
  r.user = name;
  r.game = net::GameKind::kLedger;
  r.stake = 3;
  EXPECT_TRUE(c->Connect(r)) << c->StatusText();
  return c;
}

// Players whose program gives up while the server is still opening their
// account (the soak's bots do, when a restarted server is slow to answer a
// thousand of them): no seat is left behind holding the name, so the player
// can sit down again at once.
TEST(SigningIn, AClientGoneBeforeItsSeatLeavesNoSeatHoldingItsName) {
  nettest::TempFolder folder;
  nettest::ServerProcess server;
  std::string why;
  ASSERT_TRUE(server.Start(folder.Path() + "/bank.db", {}, &why)) << why;
  net::ConnectRequest r;
  r.port = server.Port();
  r.game = net::GameKind::kBlackjack;
  for (int i = 0; i < 8; ++i) {
    r.user = "Quitter" + std::to_string(i);
    for (int attempt = 0; attempt < 5; ++attempt) {
      net::NetClient gone;
      ASSERT_TRUE(gone.Connect(r)) << gone.StatusText();
      gone.Close();
    }
  }
  for (int i = 0; i < 8; ++i) {
    r.user = "Quitter" + std::to_string(i);
    // A quitter's last connection may still be on its way out: the name is
    // free once it has gone, a moment later at most.
    std::string refused;
    const bool seated = WaitFor(
        [&] {
          net::NetClient back;
          if (!back.Connect(r) || !WaitFor([&] { return back.Status() != 0; }, 5'000)) return false;
          refused = back.StatusText();
          return back.Status() > 0;
        },
        20'000, 100);
    EXPECT_TRUE(seated) << r.user << ": " << refused;
  }
}

// Two table servers on one PostgreSQL store: tables play at both at once,
// and a player who leaves one and sits down at the other brings the bank the
// first committed, there and back; the store's total never moves.
TEST(SharedPostgresStore, APlayerMovingBetweenTwoServersKeepsOneBank) {
  if (!nettest::PgCluster::Installed()) GTEST_SKIP() << "PostgreSQL is not installed";
  nettest::PgCluster cluster;
  std::string why;
  ASSERT_TRUE(cluster.Start(&why)) << why;
  nettest::ServerProcess a, b;
  const std::vector<std::string> fast = {"--pace", "0", "--frames-per-second", "5000"};
  ASSERT_TRUE(a.Start(cluster.Url(), fast, &why)) << why;
  ASSERT_TRUE(b.Start(cluster.Url(), fast, &why)) << why;
  auto auditA = Auditor(a.Port(), "AuditA");
  auto auditB = Auditor(b.Port(), "AuditB");

  // Three players at each server play on while the one moves.
  std::vector<std::unique_ptr<net::BlackjackBot>> others;
  for (int i = 0; i < 3; ++i) {
    others.push_back(Seat(a.Port(), "Ann" + std::to_string(i), 100u + i));
    others.push_back(Seat(b.Port(), "Bob" + std::to_string(i), 200u + i));
  }
  Playing playing;
  for (auto& o : others)
    playing.threads.emplace_back([&, bot = o.get()] {
      while (!playing.stop && !bot->Lost()) bot->PumpWait(20);
    });

  auto atA = Seat(a.Port(), "Mover", 7);
  const int64_t leftA = PlayAndLeave(*atA, 20);
  ASSERT_GT(leftA, 0);
  atA.reset();
  auto atB = Seat(b.Port(), "Mover", 8);
  EXPECT_EQ(atB->BankCents(), leftA) << "server B seats the player with the bank server A committed";
  const int64_t leftB = PlayAndLeave(*atB, 20);
  atB.reset();
  auto back = Seat(a.Port(), "Mover", 9);
  EXPECT_EQ(back->BankCents(), leftB) << "and server A with the bank server B committed";
  back.reset();

  for (auto* audit : {auditA.get(), auditB.get()}) {
    const auto t = nettest::AuditStore(*audit);
    ASSERT_TRUE(t.ok);
    EXPECT_EQ(t.total, tabled::kHouseFloatCents);
    EXPECT_TRUE(t.agrees);
  }
  // Both servers' tables settled rounds meanwhile.
  for (auto& o : others) EXPECT_GT(o->RoundsSettled(), 0) << o->Client().StatusText();
  playing.Join();
}

}  // namespace
