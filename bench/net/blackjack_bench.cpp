// Blackjack tables under load on loopback: 1,000 players at 250 tables of the
// server at pace 0 (no presentation time), the server's threads as the argument. Each
// player bets the table's least, takes no insurance and stands (a natural
// needs no decision). Measured: the time from a player's decision (bet or
// action) leaving it to the table's echo of it arriving (p50, p99), rounds
// settled, and the server's CPU per settled round; the server on one thread,
// then on four (its --threads).
//   bench_net --benchmark_filter=Blackjack   (about 15 s)

#include <benchmark/benchmark.h>
#include <pthread.h>
#include <time.h>

#include <algorithm>
#include "server/Asio.h"
#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "net/proto/BlackjackPlay.h"
#include "net/proto/Frame.h"
#include "net/proto/LibraryApi.h"
#include "net/proto/Params.h"
#include "net/proto/Protocol.h"
#include "net/proto/Records.h"
#include "server/Server.h"
#include "server/store/BankStore.h"

namespace {

using Clock = std::chrono::steady_clock;
namespace bp = net::bjplay;

std::string TempDir() {
  char pattern[] = "/tmp/tavlo-bench-XXXXXX";
  return mkdtemp(pattern) ? pattern : "/tmp";
}

double ThreadCpuSeconds(pthread_t thread) {
  clockid_t id;
  timespec ts{};
  if (pthread_getcpuclockid(thread, &id) != 0 || clock_gettime(id, &ts) != 0) return 0;
  return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

class Player : public std::enable_shared_from_this<Player> {
 public:
  Player(asio::io_context& io, int index, std::vector<double>& samples, std::mutex& lock)
      : socket_(io), index_(index), samples_(samples), lock_(lock) {}
  void Start(const asio::ip::tcp::endpoint& server) {
    socket_.connect(server);
    socket_.set_option(asio::ip::tcp::no_delay(true));
    net::ParamBuilder hello;
    hello.Add(net::kParamUser, ("bj" + std::to_string(index_)).c_str());
    hello.AddInt(net::kParamVersion, net::kProtocolVersion);
    hello.Add(net::kParamGame, "Blackjack");
    hello.AddInt(net::kParamStake, 25);
    Send(net::kHello, hello.Payload());
    Read();
  }
  void Stop() {
    stopped_ = true;
    asio::error_code ignored;
    socket_.close(ignored);
  }
  bool Seated() const { return seated_; }
  int Showdowns() const { return showdowns_; }

 private:
  void Send(uint8_t type, const void* payload, size_t n) {
    auto frame = std::make_shared<std::vector<uint8_t>>(net::EncodeFrame(type, payload, n, '2'));
    asio::async_write(socket_, asio::buffer(*frame), [frame](const asio::error_code&, size_t) {});
  }
  void Send(uint8_t type, const std::vector<uint8_t>& payload) { Send(type, payload.data(), payload.size()); }
  void Play(int32_t subCode, int32_t value) {
    net::PlayMessage p{subCode, value, 0, {}};
    sent_ = Clock::now();
    waiting_ = subCode;
    Send(net::kMyPlay, &p, sizeof p);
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
  void OnFrame(uint8_t type, size_t n) {
    if (type == net::kWelcome) {
      me_ = net::GetIntParameter(payload_, n, net::kParamPlayer, -1, 7);
      net::ParamBuilder fill;
      fill.Add(net::kParamKey, net::kOnlineBankKey);
      fill.Add(net::kParamString, "5000");
      Send(net::kSaveData, fill.Payload());
      net::BlackjackSeatRecord seat{};
      seat.head.version = 1;
      seat.head.seat = static_cast<int8_t>(me_);
      Send(net::kMySeat, &seat, sizeof seat);
      seated_ = true;
      return;
    }
    if (type == net::kTableState && n == sizeof table_) std::memcpy(&table_, payload_, sizeof table_);
    if (type != net::kPlay || me_ < 0 || me_ >= 4) return;
    if (n == sizeof(net::BlackjackTableState)) {
      ++showdowns_;
      return;
    }
    if (n != sizeof(net::PlayMessage)) return;
    net::PlayMessage p;
    std::memcpy(&p, payload_, sizeof p);
    const bool mine = p.seats[me_] == 1;
    // The echo of this player's own decision.
    if (mine && waiting_ >= 0 && p.subCode == waiting_) {
      const double ms = std::chrono::duration<double, std::milli>(Clock::now() - sent_).count();
      waiting_ = -1;
      std::lock_guard l(lock_);
      samples_.push_back(ms);
    }
    if (p.subCode == bp::kRequestBet && mine) Play(bp::kBet, 25);
    if (p.subCode == bp::kRequestInsurance) Play(bp::kInsurance, 0);
    if (p.subCode == bp::kRequestDeal) {
      uint32_t flags = 0;
      for (int s = 0; s < 4; ++s) flags |= p.seats[s] == 1 ? 1u << s : 0u;
      bp::Deal(table_, flags);
    }
    if (p.subCode == bp::kRequestAction && !p.value && mine)
      Play(bp::kAction, bp::IsNatural(table_.seats[me_]) ? bp::kNoAction : bp::kStand);
  }

  asio::ip::tcp::socket socket_;
  int index_;
  int me_ = -1;
  bool stopped_ = false;
  std::atomic<bool> seated_{false};
  std::atomic<int> showdowns_{0};
  int32_t waiting_ = -1;
  Clock::time_point sent_;
  net::BlackjackTableState table_{};
  uint8_t header_[net::kFrameHeaderSize] = {};
  uint8_t payload_[net::kMaxPayload] = {};
  std::vector<double>& samples_;
  std::mutex& lock_;
};

void BM_Blackjack250TablesAtPace0(benchmark::State& state) {
  const std::string dir = TempDir();
  std::string why;
  auto store = tabled::OpenBankStore(dir + "/bank.db", &why);
  asio::io_context serverIo;
  tabled::ServerOptions options;
  options.port = 0;
  options.paceMs = 0;
  tabled::Server server(serverIo, options, std::move(store));
  if (!server.Listen(&why)) {
    state.SkipWithError(why.c_str());
    return;
  }
  auto work = asio::make_work_guard(serverIo);
  const int serverThreads = static_cast<int>(state.range(0));
  std::vector<std::thread> serverPool;
  for (int t = 0; t < serverThreads; ++t) serverPool.emplace_back([&] { serverIo.run(); });
  auto serverCpu = [&] {
    double sum = 0;
    for (auto& t : serverPool) sum += ThreadCpuSeconds(t.native_handle());
    return sum;
  };
  asio::io_context clientIo;
  std::vector<double> samples;
  std::mutex lock;
  std::vector<std::shared_ptr<Player>> players;
  const asio::ip::tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), server.Port());
  constexpr int kPlayers = 1000;
  for (int i = 0; i < kPlayers; ++i) {
    players.push_back(std::make_shared<Player>(clientIo, i, samples, lock));
    players.back()->Start(endpoint);
  }
  std::vector<std::thread> clientThreads;
  for (int t = 0; t < 4; ++t) clientThreads.emplace_back([&] { clientIo.run(); });
  const auto seatDeadline = Clock::now() + std::chrono::seconds(60);
  while (Clock::now() < seatDeadline &&
         !std::all_of(players.begin(), players.end(), [](auto& p) { return p->Seated(); }))
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  std::this_thread::sleep_for(std::chrono::seconds(2));  // the first rounds under way
  for (auto _ : state) {
    {
      std::lock_guard l(lock);
      samples.clear();
    }
    const int64_t rounds0 = server.Statistics().roundsSettled;
    const double cpu0 = serverCpu();
    const auto t0 = Clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(10));
    const double wall = std::chrono::duration<double>(Clock::now() - t0).count();
    const double cpu = serverCpu() - cpu0;
    const int64_t rounds = server.Statistics().roundsSettled - rounds0;
    state.SetIterationTime(wall);
    std::vector<double> s;
    {
      std::lock_guard l(lock);
      s = samples;
    }
    std::sort(s.begin(), s.end());
    auto pct = [&](double p) { return s.empty() ? 0.0 : s[std::min(s.size() - 1, size_t(p * double(s.size())))]; };
    state.counters["echo_p50_ms"] = pct(0.50);
    state.counters["echo_p99_ms"] = pct(0.99);
    state.counters["decisions"] = double(s.size());
    state.counters["rounds_per_s"] = double(rounds) / wall;
    state.counters["server_cores"] = cpu / wall;
    state.counters["cpu_us_per_round"] = rounds ? cpu * 1e6 / double(rounds) : 0.0;
    state.counters["refused"] = double(server.Statistics().Refused());
  }
  for (auto& p : players) asio::post(clientIo, [p] { p->Stop(); });
  clientIo.stop();
  for (auto& t : clientThreads) t.join();
  server.Stop();
  work.reset();
  serverIo.stop();
  for (auto& t : serverPool) t.join();
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_Blackjack250TablesAtPace0)->Arg(1)->Arg(4)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
