// netbot: N computer players connect to a table server through the network
// library's connection, ask for a table, play their rounds and report what they
// saw, with the money on the bank store before and after.
//   netbot --server HOST:PORT [--game ledger|blackjack|...] [--bots N] [--rounds N]
//          [--table "Ledger Test $25"] [--timeout SECONDS]
//          [--stake DOLLARS] [--seconds N] [--reconnect] [--stats-every SECONDS] [--report FILE]
// --seconds plays for that long (each bot leaving at the end of a round)
// instead of a number of rounds; --reconnect seats a bot whose server went
// away again when it comes back; --stats-every prints the server's figures
// now and then; --report writes a line per bot (its name, rounds, banks).

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <csignal>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "net/client/NetClient.h"
#include "net/proto/Frame.h"
#include "net/proto/Params.h"
#include "net/proto/Protocol.h"
#include "tools/netbot/Bots.h"
#include "tools/netbot/Rejoin.h"

namespace {

struct Audit {
  bool ok = false;
  long long total = 0, rounds = 0;
  bool agrees = false;
};

Audit AskAudit(net::NetClient& client) {
  client.SendControl(net::kAudit, net::ParamBuilder().Payload());
  const auto p = client.WaitControl(net::kAudit, 10'000);
  Audit a;
  if (p.empty()) return a;
  a.ok = net::GetParameter(p.data(), p.size(), "OK", nullptr) == 1;
  a.total = std::atoll(net::GetStringParameter(p.data(), p.size(), "TOTAL").c_str());
  a.rounds = std::atoll(net::GetStringParameter(p.data(), p.size(), "ROUNDS").c_str());
  a.agrees = net::GetParameter(p.data(), p.size(), "AGREES", nullptr) == 1;
  return a;
}

std::string Dollars(long long cents) {
  std::string digits = std::to_string(cents / 100);
  for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(size_t(i), ",");
  char tail[8];
  std::snprintf(tail, sizeof tail, ".%02lld", cents % 100);
  return "$" + digits + tail;
}

/// The audits and the server's figures go through a connection of their own,
/// which no table asks to bet (its account is never filled), so it outlives
/// the bots' seats; it connects again when the server went away.
class Auditor {
 public:
  explicit Auditor(net::ConnectRequest request) : request_(std::move(request)) {
    request_.user += "-audit";
    request_.game = net::GameKind::kLedger;
    request_.stake = 3;
  }
  bool Ready() {
    if (client_ && client_->Status() >= 0) return true;
    client_ = std::make_unique<net::NetClient>();
    return client_->Connect(request_);
  }
  std::string Why() { return client_ ? client_->StatusText() : std::string(); }
  Audit Totals() { return Ready() ? AskAudit(*client_) : Audit{}; }
  std::vector<uint8_t> Stats() {
    if (!Ready()) return {};
    client_->SendControl(net::kServerStats, net::ParamBuilder().Payload());
    return client_->WaitControl(net::kServerStats, 10'000);
  }

 private:
  net::ConnectRequest request_;
  std::unique_ptr<net::NetClient> client_;
};

std::string StatText(const std::vector<uint8_t>& stats, const char* name) {
  return net::GetStringParameter(stats.data(), stats.size(), name);
}

/// One line of the server's load figures.
void PrintLoad(double atSeconds, Auditor& auditor) {
  const auto stats = auditor.Stats();
  if (stats.empty()) {
    std::printf("netbot: load at %.0f s: the server did not answer\n", atSeconds);
  } else {
    auto stat = [&](const char* name) { return StatText(stats, name); };
    std::printf("netbot: load at %.0f s: tables %s, seated %s, frames in %s, out %s, connections %s, "
                "echoes %s (p50 %s us, p99 %s us), settled %s\n",
                atSeconds, stat("TABLES").c_str(), stat("SEATED").c_str(), stat("FRAMESIN").c_str(),
                stat("FRAMESOUT").c_str(), stat("CONNECTIONS").c_str(), stat("ECHOES").c_str(),
                stat("ECHOP50US").c_str(), stat("ECHOP99US").c_str(), stat("SETTLED").c_str());
  }
  std::fflush(stdout);
}

bool WriteReport(const std::string& path, std::vector<std::unique_ptr<netbot::RejoiningBot>>& bots) {
  const std::string temporary = path + ".part";
  std::FILE* f = std::fopen(temporary.c_str(), "w");
  if (!f) return false;
  for (auto& b : bots)
    std::fprintf(f, "bot %s game=%s stake=%d rounds=%d bank=%lld lost=%lld back=%lld rejoinms=%lld longestms=%lld "
                 "reconnects=%d\n",
                 b->Name().c_str(), b->Kind().name.c_str(), b->Stake(), b->Rounds(),
                 static_cast<long long>(b->LastBankCents()), static_cast<long long>(b->BankWhenLost()),
                 static_cast<long long>(b->BankWhenBack()), static_cast<long long>(b->RejoinMs()),
                 static_cast<long long>(b->LongestRejoinMs()), b->Reconnects());
  const bool ok = std::fflush(f) == 0 && fsync(fileno(f)) == 0;
  return std::fclose(f) == 0 && ok && std::rename(temporary.c_str(), path.c_str()) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Whoever started the bots may stop reading their lines once they are
  // seated: a line written after that is lost, and the bots play on.
  std::signal(SIGPIPE, SIG_IGN);
  std::string server;
  int bots = 8, rounds = 100, timeout = 600, seconds = 0, statsEvery = 0, stakeDollars = 0;
  bool reconnect = false;
  std::string table, report;
  std::string game = "ledger";
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool v = i + 1 < argc;
    if (arg == "--server" && v) server = argv[++i];
    else if (arg == "--bots" && v) bots = std::clamp(std::atoi(argv[++i]), 1, 4096);
    else if (arg == "--rounds" && v) rounds = std::max(1, std::atoi(argv[++i]));
    else if (arg == "--table" && v) table = argv[++i];
    else if (arg == "--game" && v) game = argv[++i];
    else if (arg == "--timeout" && v) timeout = std::max(1, std::atoi(argv[++i]));
    else if (arg == "--seconds" && v) seconds = std::max(1, std::atoi(argv[++i]));
    else if (arg == "--stats-every" && v) statsEvery = std::max(1, std::atoi(argv[++i]));
    else if (arg == "--report" && v) report = argv[++i];
    else if (arg == "--stake" && v) stakeDollars = std::atoi(argv[++i]);
    else if (arg == "--reconnect") reconnect = true;
    else {
      std::fprintf(stderr,
                   "usage: netbot --server HOST:PORT [--game %s] [--bots N] [--rounds N] [--table TEXT] "
                   "[--stake DOLLARS] [--timeout SECONDS] [--seconds N] [--reconnect] [--stats-every SECONDS] "
                   "[--report FILE]\n",
                   netbot::BotKindNames().c_str());
      return 2;
    }
  }
  const netbot::BotKindInfo* kind = netbot::FindBotKind(game);
  if (!kind) {
    std::fprintf(stderr, "netbot: no bots for the game '%s' (%s)\n", game.c_str(), netbot::BotKindNames().c_str());
    return 2;
  }
  if (table.empty()) table = kind->defaultTable;
  const size_t colon = server.rfind(':');
  if (colon == std::string::npos) {
    std::fprintf(stderr, "netbot: --server wants HOST:PORT\n");
    return 2;
  }
  net::ConnectRequest base;
  base.host = server.substr(0, colon);
  base.port = static_cast<uint16_t>(std::atoi(server.c_str() + colon + 1));
  base.stake = 0;
  base.game = kind->game;
  for (int s = 0; s < net::kStakeCount; ++s)
    if (table.find(net::StakeText(s)) != std::string::npos) base.stake = s;
  if (stakeDollars != 0) {
    base.stake = net::StakeIndex(stakeDollars);
    if (base.stake < 0) {
      std::fprintf(stderr, "netbot: no table of the stake $%d\n", stakeDollars);
      return 2;
    }
    table = net::OptionText(kind->game, base.stake);
  }
  const bool timed = seconds > 0;
  if (timed) {
    rounds = INT_MAX;
    timeout = seconds;
  }
  const std::string prefix = "nb" + std::to_string(getpid() % 100000) + "-";

  std::vector<std::unique_ptr<netbot::RejoiningBot>> players;
  for (int b = 0; b < bots; ++b) {
    net::ConnectRequest r = base;
    r.user = prefix + std::to_string(b);
    players.push_back(std::make_unique<netbot::RejoiningBot>(*kind, r, static_cast<uint32_t>(getpid() * 7919 + b),
                                                             reconnect, timed ? 0 : rounds));
  }
  for (auto& p : players) {
    if (!p->Start(10'000)) {
      std::fprintf(stderr, "netbot: %s\n", p->Current()->Client().StatusText().c_str());
      return 1;
    }
  }
  std::printf("netbot: %d bots seated\n", bots);
  std::fflush(stdout);
  net::ConnectRequest a = base;
  a.user = prefix.substr(0, prefix.size() - 1);
  Auditor auditor(a);
  if (!auditor.Ready()) {
    std::fprintf(stderr, "netbot: %s\n", auditor.Why().c_str());
    return 1;
  }
  const Audit before = auditor.Totals();
  const auto start = std::chrono::steady_clock::now();
  const auto deadline = start + std::chrono::seconds(timeout);
  std::atomic<int> failed{0};
  std::atomic<int> playing{bots};
  std::vector<std::thread> threads;
  for (auto& p : players) {
    threads.emplace_back([&, bot = p.get()] {
      struct Done {
        std::atomic<int>& playing;
        ~Done() { --playing; }
      } done{playing};
      while (bot->Rounds() < rounds) {
        if (std::chrono::steady_clock::now() > deadline) {
          // A timed run ends at its deadline; a counted one has fallen short.
          if (!timed) ++failed;
          break;
        }
        if (!bot->Step(deadline)) {
          ++failed;
          return;
        }
      }
      // A bot that has played its rounds leaves, so its table does not wait
      // for it; at the end of a timed run it waits for the round in play.
      bot->LeaveAfterRound(timed ? 10'000 : 0);
    });
  }
  if (statsEvery > 0) {
    auto next = start + std::chrono::seconds(statsEvery);
    while (next < deadline && playing > 0) {
      while (std::chrono::steady_clock::now() < next && playing > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
      if (playing == 0) break;
      PrintLoad(std::chrono::duration<double>(next - start).count(), auditor);
      next += std::chrono::seconds(statsEvery);
    }
  }
  for (auto& t : threads) t.join();
  const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const Audit after = auditor.Totals();
  long long settledSeen = 0;
  int reconnects = 0;
  long long longestRejoin = -1;
  for (auto& p : players) {
    settledSeen += p->Rounds();
    reconnects += p->Reconnects();
    longestRejoin = std::max<long long>(longestRejoin, p->LongestRejoinMs());
  }
  std::printf("netbot: %d bots at %s played %lld rounds in %.1f s (%d stopped early)\n", bots, table.c_str(),
              settledSeen, elapsed, failed.load());
  if (reconnect)
    std::printf("netbot: %d seats taken again after a lost connection, the longest after %lld ms\n", reconnects,
                longestRejoin);
  for (size_t b = 0; b < players.size(); ++b) {
    const std::string more = players[b]->Summary();
    netbot::Bot* bot = players[b]->Current();
    std::printf("  bot %zu: player %d, %d rounds, bank %s%s%s\n", b, bot ? bot->Player() : -1, players[b]->Rounds(),
                Dollars(players[b]->LastBankCents()).c_str(), more.empty() ? "" : ", ", more.c_str());
  }
  if (!report.empty() && !WriteReport(report, players)) {
    std::printf("netbot: cannot write the report %s\n", report.c_str());
    return 1;
  }
  if (!before.ok || !after.ok) {
    std::printf("netbot: the store did not answer the audit\n");
    return 1;
  }
  const auto stats = auditor.Stats();
  auto stat = [&](const char* name) { return StatText(stats, name); };
  std::printf("netbot: the server settled %s rounds, voided %s, ejected %s seats, refused %s frames "
              "(%s out of turn, %s flooded, %s of a wrong size)\n",
              stat("SETTLED").c_str(), stat("VOID").c_str(), stat("EJECTED").c_str(), stat("REFUSED").c_str(),
              stat("OUTOFTURN").c_str(), stat("FLOODED").c_str(), stat("WRONGSIZE").c_str());
  const bool conserved = before.total == after.total && after.agrees;
  std::printf("netbot: money on the store: %s before, %s after, %lld rounds settled meanwhile: %s\n",
              Dollars(before.total).c_str(), Dollars(after.total).c_str(), after.rounds - before.rounds,
              conserved ? "conserved" : "NOT conserved");
  return conserved && failed == 0 ? 0 : 1;
}
