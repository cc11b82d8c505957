#pragma once
// The harness of the table benchmarks: a table server in this process on
// loopback (at pace 0 unless the load says otherwise; its threads as the
// benchmark's argument), 1,000 players of the game's own kind at 250 tables,
// ten seconds measured after the first rounds are under way. A player (each
// game's TablePlayer) times each of its decisions from leaving it to the
// table's echo of it and adds the milliseconds to the samples.
// Reported: the echo's p50 and p99, the decisions, the rounds settled and the
// frames taken in a second, the server's cores and CPU per round, and the
// frames it refused.

#include <benchmark/benchmark.h>
#include <pthread.h>
#include <time.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "net/proto/Frame.h"
#include "net/proto/LibraryApi.h"
#include "net/proto/Params.h"
#include "net/proto/Protocol.h"
#include "server/Asio.h"
#include "server/Server.h"
#include "server/store/BankStore.h"

namespace tablebench {

using Clock = std::chrono::steady_clock;

inline std::string TempDir() {
  char pattern[] = "/tmp/tavlo-bench-XXXXXX";
  return mkdtemp(pattern) ? pattern : "/tmp";
}

inline double ThreadCpuSeconds(pthread_t thread) {
  clockid_t id;
  timespec ts{};
  if (pthread_getcpuclockid(thread, &id) != 0 || clock_gettime(id, &ts) != 0) return 0;
  return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

/// The `fraction` point of sorted samples (0 for none).
inline double Percentile(const std::vector<double>& sorted, double fraction) {
  if (sorted.empty()) return 0.0;
  return sorted[std::min(sorted.size() - 1, size_t(fraction * double(sorted.size())))];
}

/// A player's connection to the table server: its hello (a name of its own,
/// the game, the least stake), the frames it reads one after the other and
/// those it sends, each with the table's code. The game's player answers the
/// welcome (its seat is known then) and the frames after it, and adds the time
/// to each echo it waits for to the samples.
class TablePlayer : public std::enable_shared_from_this<TablePlayer> {
 public:
  struct Hello {
    /// The player's name: this and its index.
    const char* namePrefix;
    const char* game;
    /// The table code its frames carry.
    uint8_t tableCode = 0;
  };
  TablePlayer(asio::io_context& io, int index, std::vector<double>& samples, std::mutex& lock, Hello hello)
      : index_(index), socket_(io), hello_(hello), samples_(samples), lock_(lock) {}
  virtual ~TablePlayer() = default;

  void Start(const asio::ip::tcp::endpoint& server) {
    socket_.connect(server);
    socket_.set_option(asio::ip::tcp::no_delay(true));
    net::ParamBuilder hello;
    hello.Add(net::kParamUser, (hello_.namePrefix + std::to_string(index_)).c_str());
    hello.AddInt(net::kParamVersion, net::kProtocolVersion);
    hello.Add(net::kParamGame, hello_.game);
    hello.AddInt(net::kParamStake, 25);
    Send(net::kHello, hello.Payload());
    Read();
  }
  virtual void Stop() {
    stopped_ = true;
    asio::error_code ignored;
    socket_.close(ignored);
  }
  /// The welcome has come and been answered.
  bool Seated() const { return seated_; }

 protected:
  /// The welcome has named my seat (me_).
  virtual void OnWelcome() = 0;
  /// A frame after the welcome; its payload is in payload_.
  virtual void OnFrame(uint8_t type, size_t length) = 0;

  void Send(uint8_t type, const void* payload, size_t length) {
    auto frame = std::make_shared<std::vector<uint8_t>>(net::EncodeFrame(type, payload, length, hello_.tableCode));
    asio::async_write(socket_, asio::buffer(*frame), [frame](const asio::error_code&, size_t) {});
  }
  void Send(uint8_t type, const std::vector<uint8_t>& payload) { Send(type, payload.data(), payload.size()); }
  /// Fills my online bank with $5,000 and sits down with my seat record.
  template <class SeatRecord>
  void FillBankAndSit(const SeatRecord& seat) {
    net::ParamBuilder fill;
    fill.Add(net::kParamKey, net::kOnlineBankKey);
    fill.Add(net::kParamString, "5000");
    Send(net::kSaveData, fill.Payload());
    Send(net::kMySeat, &seat, sizeof seat);
  }
  /// Adds the milliseconds since `sent` to the samples.
  void AddSample(Clock::time_point sent) {
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - sent).count();
    std::lock_guard l(lock_);
    samples_.push_back(ms);
  }
  bool Stopped() const { return stopped_; }
  template <class Derived>
  std::shared_ptr<Derived> Self() {
    return std::static_pointer_cast<Derived>(shared_from_this());
  }

  const int index_;
  int me_ = -1;
  uint8_t payload_[net::kMaxPayload] = {};

 private:
  void Read() {
    asio::async_read(socket_, asio::buffer(header_), [self = shared_from_this()](const asio::error_code& e, size_t) {
      if (e || self->stopped_) return;
      const auto h = net::DecodeFrameHeader(self->header_);
      asio::async_read(self->socket_, asio::buffer(self->payload_, h.payloadLength),
                       [self, h](const asio::error_code& e2, size_t) {
                         if (e2 || self->stopped_) return;
                         self->Deliver(h.type, h.payloadLength);
                         self->Read();
                       });
    });
  }
  void Deliver(uint8_t type, size_t length) {
    if (type != net::kWelcome) return OnFrame(type, length);
    me_ = net::GetIntParameter(payload_, length, net::kParamPlayer, -1, 7);
    OnWelcome();
    seated_ = true;
  }

  asio::ip::tcp::socket socket_;
  const Hello hello_;
  bool stopped_ = false;
  std::atomic<bool> seated_{false};
  uint8_t header_[net::kFrameHeaderSize] = {};
  std::vector<double>& samples_;
  std::mutex& lock_;
};

/// How a load runs: the tables' presentation time (0: as fast as they can
/// go), the seconds they run before the measured stretch, and its length.
struct Load {
  int paceMs = 0;
  int settleSeconds = 2;
  int measuredSeconds = 10;
};

/// `Player(io, index, samples, lock)`: a TablePlayer of the game.
template <class Player>
void RunTables(benchmark::State& state, Load load) {
  const std::string dir = TempDir();
  std::string why;
  auto store = tabled::OpenBankStore(dir + "/bank.db", &why);
  asio::io_context serverIo;
  tabled::ServerOptions options;
  options.port = 0;
  options.paceMs = load.paceMs;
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
  std::this_thread::sleep_for(std::chrono::seconds(load.settleSeconds));  // the first rounds under way
  for (auto _ : state) {
    {
      std::lock_guard l(lock);
      samples.clear();
    }
    const int64_t rounds0 = server.Statistics().roundsSettled;
    const int64_t frames0 = server.Statistics().framesIn;
    const double cpu0 = serverCpu();
    const auto t0 = Clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(load.measuredSeconds));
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
    state.counters["echo_p50_ms"] = Percentile(s, 0.50);
    state.counters["echo_p99_ms"] = Percentile(s, 0.99);
    state.counters["decisions"] = double(s.size());
    state.counters["rounds_per_s"] = double(rounds) / wall;
    state.counters["frames_in_per_s"] = double(server.Statistics().framesIn - frames0) / wall;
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

template <class Player>
void RunTablesAtPace0(benchmark::State& state) {
  RunTables<Player>(state, Load{});
}

}  // namespace tablebench
