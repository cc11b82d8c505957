// netbot: N computer players connect to a table server through the network
// library's connection, ask for a table, play their rounds and report what they
// saw, with the money on the bank store before and after.
//   netbot --server HOST:PORT [--game ledger|blackjack|...] [--bots N] [--rounds N]
//          [--table "Ledger Test $25"] [--timeout SECONDS]

#include <unistd.h>

#include <atomic>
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

}  // namespace

int main(int argc, char** argv) {
  std::string server;
  int bots = 8, rounds = 100, timeout = 600;
  std::string table;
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
    else {
      std::fprintf(stderr,
                   "usage: netbot --server HOST:PORT [--game %s] [--bots N] [--rounds N] [--table TEXT] "
                   "[--timeout SECONDS]\n",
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

  std::vector<std::unique_ptr<netbot::Bot>> players;
  for (int b = 0; b < bots; ++b) {
    net::ConnectRequest r = base;
    r.user = "nb" + std::to_string(getpid() % 100000) + "-" + std::to_string(b);
    players.push_back(kind->make(r, static_cast<uint32_t>(getpid() * 7919 + b)));
  }
  for (auto& p : players) {
    if (!p->Start(10'000)) {
      std::fprintf(stderr, "netbot: %s\n", p->Client().StatusText().c_str());
      return 1;
    }
  }
  std::printf("netbot: %d bots seated\n", bots);
  std::fflush(stdout);
  // The audits go through a connection of their own, which no table asks to bet
  // (its account is never filled), so it outlives the bots' seats.
  net::NetClient auditor;
  net::ConnectRequest a = base;
  a.user = "nb" + std::to_string(getpid() % 100000) + "-audit";
  a.game = net::GameKind::kLedger;
  a.stake = 3;
  if (!auditor.Connect(a)) {
    std::fprintf(stderr, "netbot: %s\n", auditor.StatusText().c_str());
    return 1;
  }
  const Audit before = AskAudit(auditor);
  const auto start = std::chrono::steady_clock::now();
  const auto deadline = start + std::chrono::seconds(timeout);
  std::atomic<int> failed{0};
  std::vector<std::thread> threads;
  for (auto& p : players) {
    threads.emplace_back([&, bot = p.get()] {
      while (bot->RoundsSettled() < rounds) {
        if (bot->Lost() || bot->Ejected() || std::chrono::steady_clock::now() > deadline) {
          ++failed;
          return;
        }
        bot->PumpWait(100);
      }
      // A bot that has played its rounds leaves, so its table does not wait for it.
      bot->Client().GiveUpSeat();
    });
  }
  for (auto& t : threads) t.join();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const Audit after = AskAudit(auditor);
  long long settledSeen = 0;
  for (auto& p : players) settledSeen += p->RoundsSettled();
  std::printf("netbot: %d bots at %s played %lld rounds in %.1f s (%d stopped early)\n", bots, table.c_str(),
              settledSeen, seconds, failed.load());
  for (size_t b = 0; b < players.size(); ++b) {
    const std::string more = players[b]->Summary();
    std::printf("  bot %zu: player %d, %d rounds, bank %s%s%s\n", b, players[b]->Player(), players[b]->RoundsSettled(),
                Dollars(players[b]->BankCents()).c_str(), more.empty() ? "" : ", ", more.c_str());
  }
  if (!before.ok || !after.ok) {
    std::printf("netbot: the store did not answer the audit\n");
    return 1;
  }
  auditor.SendControl(net::kServerStats, net::ParamBuilder().Payload());
  const auto stats = auditor.WaitControl(net::kServerStats, 10'000);
  auto stat = [&](const char* name) { return net::GetStringParameter(stats.data(), stats.size(), name); };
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
