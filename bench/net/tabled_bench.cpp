// The table server under load on loopback: 1,000 clients at 250 tables, each
// sending 10 frames a second (pings to a neighbour and answers to its pings,
// both relayed by the server), with the server on one thread: the players'
// round trip (p50, p99) and the server thread's CPU. And the bank store: a
// settled round's durable commit, and what handing it to the writer costs the
// table.
//   bench_net --benchmark_filter=Relay   (about 15 s)

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "bench/net/TableLoadBench.h"
#include "net/proto/Frame.h"
#include "net/proto/Params.h"
#include "net/proto/Protocol.h"
#include "server/Server.h"
#include "server/store/BankStore.h"

namespace {

using tablebench::Clock;
using tablebench::TempDir;

/// One bench client: hello, then a ping to its neighbour every 200 ms, and an
/// answer to every ping it gets.
class Client : public tablebench::TablePlayer {
 public:
  Client(asio::io_context& io, int index, std::vector<double>& samples, std::mutex& lock)
      : TablePlayer(io, index, samples, lock, {"b", "Craps"}), timer_(io) {}
  void Stop() override {
    TablePlayer::Stop();
    timer_.cancel();
  }

 private:
  void OnWelcome() override { Tick(); }
  void OnFrame(uint8_t type, size_t) override {
    if (type == net::kPing) {
      Send(net::kPingAnswer, {0});
    } else if (type == net::kPingAnswer && pending_) {
      pending_ = false;
      AddSample(sent_);
    }
  }
  void Tick() {
    if (Stopped()) return;
    net::ParamBuilder ping;
    ping.AddInt(net::kParamPlayer, me_ ^ 1);
    Send(net::kPing, ping.Payload());
    sent_ = Clock::now();
    pending_ = true;
    timer_.expires_after(std::chrono::milliseconds(200));
    timer_.async_wait([self = Self<Client>()](const asio::error_code& e) {
      if (!e) self->Tick();
    });
  }

  asio::steady_timer timer_;
  bool pending_ = false;
  Clock::time_point sent_;
};

void BM_Relay1000ClientsAt250Tables(benchmark::State& state) {
  // The server's tables at the pace for people; its echo is a ping's round trip.
  tablebench::RunTables<Client>(state, tablebench::Load{600, 0, 10});
}
BENCHMARK(BM_Relay1000ClientsAt250Tables)->Arg(1)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

/// One settled round of four seats committed durably (WAL, synchronous).
void BM_SettleRoundCommitSqlite(benchmark::State& state) {
  const std::string dir = TempDir();
  std::string why;
  auto store = tabled::OpenBankStore(dir + "/bank.db", &why);
  std::vector<int64_t> accounts;
  for (int i = 0; i < 4; ++i) {
    tabled::Account a;
    bool created;
    store->OpenAccount("s" + std::to_string(i), &a, &created, &why);
    int64_t balance;
    store->Refill(a.id, tabled::kNewAccountCents, &balance, &why);
    accounts.push_back(a.id);
  }
  std::vector<double> ms;
  int64_t round = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    std::vector<int64_t> balances;
    const int sign = (round % 2) ? 1 : -1;
    store->SettleRound("bench", ++round,
                       {{accounts[0], sign * 100}, {accounts[1], -sign * 100}, {accounts[2], sign * 2500},
                        {accounts[3], -sign * 2500}},
                       &balances, &why);
    ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
  }
  std::sort(ms.begin(), ms.end());
  state.counters["commit_p50_ms"] = tablebench::Percentile(ms, 0.50);
  state.counters["commit_p99_ms"] = tablebench::Percentile(ms, 0.99);
  store.reset();
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SettleRoundCommitSqlite)->Iterations(300)->Unit(benchmark::kMillisecond);

/// What a settled round costs the table's strand: handing it to the writer.
void BM_SettleRoundHandOff(benchmark::State& state) {
  const std::string dir = TempDir();
  std::string why;
  tabled::StoreWriter writer(tabled::OpenBankStore(dir + "/bank.db", &why));
  asio::io_context io;
  auto strand = asio::make_strand(io);
  int64_t account = 0;
  writer.RunNow([&](tabled::BankStore& s) {
    tabled::Account a;
    bool created;
    s.OpenAccount("h", &a, &created, &why);
    int64_t balance;
    s.Refill(a.id, tabled::kNewAccountCents, &balance, &why);
    account = a.id;
  });
  int64_t round = 0;
  for (auto _ : state) {
    const int64_t r = ++round;
    writer.Submit<bool>(
        [account, r](tabled::BankStore& s) {
          std::vector<int64_t> balances;
          std::string w;
          return s.SettleRound("bench", r, {{account, r % 2 ? 100 : -100}}, &balances, &w);
        },
        strand, [](bool) {});
  }
  // The loop is timed; the commits themselves go on on the writer's thread.
  while (writer.Pending()) io.poll();
  io.poll();
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SettleRoundHandOff)->Iterations(300)->Unit(benchmark::kMicrosecond);

}  // namespace
