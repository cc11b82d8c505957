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
class Client : public std::enable_shared_from_this<Client> {
 public:
  Client(asio::io_context& io, int index, std::vector<double>& samples, std::mutex& lock)
      : socket_(io), timer_(io), index_(index), samples_(samples), lock_(lock) {}

  void Start(const asio::ip::tcp::endpoint& server) {
    socket_.connect(server);
    socket_.set_option(asio::ip::tcp::no_delay(true));
    net::ParamBuilder hello;
    hello.Add(net::kParamUser, ("b" + std::to_string(index_)).c_str());
    hello.AddInt(net::kParamVersion, net::kProtocolVersion);
    hello.Add(net::kParamGame, "Craps");
    hello.AddInt(net::kParamStake, 25);
    Send(net::kHello, hello.Payload());
    Read();
  }
  void Stop() {
    stopped_ = true;
    asio::error_code ignored;
    timer_.cancel();
    socket_.close(ignored);
  }
  bool Seated() const { return me_ >= 0; }

 private:
  void Send(uint8_t type, const std::vector<uint8_t>& payload) {
    auto frame = std::make_shared<std::vector<uint8_t>>(net::EncodeFrame(type, payload.data(), payload.size()));
    asio::async_write(socket_, asio::buffer(*frame), [frame](const asio::error_code&, size_t) {});
  }
  void Read() {
    asio::async_read(socket_, asio::buffer(header_), [self = shared_from_this()](const asio::error_code& e, size_t) {
      if (e || self->stopped_) return;
      const auto h = net::DecodeFrameHeader(self->header_);
      asio::async_read(self->socket_, asio::buffer(self->payload_, h.payloadLength),
                       [self, h](const asio::error_code& e2, size_t) {
                         if (e2 || self->stopped_) return;
                         self->OnFrame(h.type, h.payloadLength);
                         self->Read();
                       });
    });
  }
  void OnFrame(uint8_t type, size_t length) {
    if (type == net::kWelcome) {
      me_ = net::GetIntParameter(payload_, length, net::kParamPlayer, -1, 7);
      Tick();
    } else if (type == net::kPing) {
      Send(net::kPingAnswer, {0});
    } else if (type == net::kPingAnswer && pending_) {
      pending_ = false;
      const double ms = std::chrono::duration<double, std::milli>(Clock::now() - sent_).count();
      std::lock_guard l(lock_);
      samples_.push_back(ms);
    }
  }
  void Tick() {
    if (stopped_) return;
    net::ParamBuilder ping;
    ping.AddInt(net::kParamPlayer, me_ ^ 1);
    Send(net::kPing, ping.Payload());
    sent_ = Clock::now();
    pending_ = true;
    timer_.expires_after(std::chrono::milliseconds(200));
    timer_.async_wait([self = shared_from_this()](const asio::error_code& e) {
      if (!e) self->Tick();
    });
  }

  asio::ip::tcp::socket socket_;
  asio::steady_timer timer_;
  int index_;
  int me_ = -1;
  bool stopped_ = false;
  bool pending_ = false;
  Clock::time_point sent_;
  uint8_t header_[net::kFrameHeaderSize] = {};
  uint8_t payload_[net::kMaxPayload] = {};
  std::vector<double>& samples_;
  std::mutex& lock_;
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
