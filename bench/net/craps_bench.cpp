// 250 craps tables on one table server, four players at each (1,000
// connections on loopback), the server on one thread pacing its tables as for
// people (600 ms a step): each time a table calls for bets every player lays
// three bets and says it is done. Measured: from sending a bet to the table's
// echo of it (p50, p99), the rolls thrown, and the server thread's CPU.
//   bench_net --benchmark_filter=Craps   (about 40 s)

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

#include "net/proto/Frame.h"
#include "net/proto/LibraryApi.h"
#include "net/proto/Params.h"
#include "net/proto/Protocol.h"
#include "net/proto/Records.h"
#include "server/Server.h"
#include "server/store/BankStore.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int32_t kRequestBet = 1, kBet = 2, kRoll = 3;
constexpr int32_t kFieldArea = 83, kAnySevenArea = 25, kHard6Area = 11, kDoneArea = 255;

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

struct Samples {
  std::mutex lock;
  std::vector<double> ms;
  std::atomic<int64_t> rolls{0};
};

/// A craps player: hello, its bank, its seat; three bets and "done" at each call.
class Player : public std::enable_shared_from_this<Player> {
 public:
  Player(asio::io_context& io, int index, Samples& samples) : socket_(io), index_(index), samples_(samples) {}

  void Start(const asio::ip::tcp::endpoint& server) {
    socket_.connect(server);
    socket_.set_option(asio::ip::tcp::no_delay(true));
    net::ParamBuilder hello;
    hello.Add(net::kParamUser, ("c" + std::to_string(index_)).c_str());
    hello.AddInt(net::kParamVersion, net::kProtocolVersion);
    hello.Add(net::kParamGame, "Craps");
    hello.AddInt(net::kParamStake, 25);
    Send(net::kHello, hello.Payload());
    Read();
  }
  void Stop() {
    stopped_ = true;
    asio::error_code ignored;
    socket_.close(ignored);
  }
  bool Seated() const { return me_ >= 0; }

 private:
  void Send(uint8_t type, const void* payload, size_t length) {
    auto frame = std::make_shared<std::vector<uint8_t>>(
        net::EncodeFrame(type, payload, length, net::InfoOf(net::GameKind::kCraps).tableCodes[0]));
    asio::async_write(socket_, asio::buffer(*frame), [frame](const asio::error_code&, size_t) {});
  }
  void Send(uint8_t type, const std::vector<uint8_t>& payload) { Send(type, payload.data(), payload.size()); }
  void Bet(int32_t area, int32_t amount) {
    net::PlayMessage p{};
    p.subCode = kBet;
    p.value = area;
    p.value2 = amount;
    if (area != kDoneArea) sent_.push_back({area, Clock::now()});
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
  void OnFrame(uint8_t type, size_t length) {
    if (type == net::kWelcome) {
      me_ = net::GetIntParameter(payload_, length, net::kParamPlayer, -1, 7);
      net::ParamBuilder bank;
      bank.Add(net::kParamKey, net::kOnlineBankKey);
      bank.Add(net::kParamString, "5000");
      Send(net::kSaveData, bank.Payload());
      net::CrapsSeatRecord seat{};
      seat.head.version = 1;
      seat.head.present = 1;
      seat.head.seat = static_cast<int8_t>(me_);
      seat.bank = net::kNoBank;
      std::memset(seat.area, net::kEmptySlot, sizeof seat.area);
      Send(net::kMySeat, &seat, sizeof seat);
      return;
    }
    if (type != net::kPlay || me_ < 0 || me_ >= net::kTableSeats) return;
    if (length == sizeof(net::CrapsTableState)) {
      int32_t sub;
      std::memcpy(&sub, payload_, sizeof sub);
      if (sub == kRoll && me_ == 0) ++samples_.rolls;
      return;
    }
    if (length != sizeof(net::PlayMessage)) return;
    net::PlayMessage play;
    std::memcpy(&play, payload_, sizeof play);
    if (play.seats[me_] != 1) return;
    if (play.subCode == kRequestBet) {
      sent_.clear();
      for (int32_t area : {kFieldArea, kAnySevenArea, kHard6Area}) Bet(area, 25);
      Bet(kDoneArea, 1);
    } else if (play.subCode == kBet && play.value != kDoneArea) {
      for (auto it = sent_.begin(); it != sent_.end(); ++it) {
        if (it->area != play.value) continue;
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - it->at).count();
        sent_.erase(it);
        std::lock_guard l(samples_.lock);
        samples_.ms.push_back(ms);
        break;
      }
    }
  }

  struct Pending {
    int32_t area;
    Clock::time_point at;
  };
  asio::ip::tcp::socket socket_;
  int index_;
  int me_ = -1;
  bool stopped_ = false;
  std::vector<Pending> sent_;
  uint8_t header_[net::kFrameHeaderSize] = {};
  uint8_t payload_[net::kMaxPayload] = {};
  Samples& samples_;
};

void BM_CrapsDecisionToEcho250Tables(benchmark::State& state) {
  const std::string dir = TempDir();
  std::string why;
  auto store = tabled::OpenBankStore(dir + "/bank.db", &why);
  asio::io_context serverIo;
  tabled::ServerOptions options;
  options.port = 0;
  options.paceMs = 600;
  tabled::Server server(serverIo, options, std::move(store));
  if (!server.Listen(&why)) {
    state.SkipWithError(why.c_str());
    return;
  }
  auto work = asio::make_work_guard(serverIo);
  std::thread serverThread([&] { serverIo.run(); });

  asio::io_context clientIo;
  Samples samples;
  std::vector<std::shared_ptr<Player>> players;
  const asio::ip::tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), server.Port());
  constexpr int kPlayers = 1000;
  for (int i = 0; i < kPlayers; ++i) {
    players.push_back(std::make_shared<Player>(clientIo, i, samples));
    players.back()->Start(endpoint);
  }
  std::vector<std::thread> clientThreads;
  for (int t = 0; t < 4; ++t) clientThreads.emplace_back([&] { clientIo.run(); });
  const auto seatDeadline = Clock::now() + std::chrono::seconds(60);
  while (Clock::now() < seatDeadline &&
         !std::all_of(players.begin(), players.end(), [](auto& p) { return p->Seated(); }))
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  // The tables settle into their pace before the measured stretch.
  std::this_thread::sleep_for(std::chrono::seconds(5));
  for (auto _ : state) {
    {
      std::lock_guard l(samples.lock);
      samples.ms.clear();
    }
    const int64_t rolls0 = samples.rolls;
    const double cpu0 = ThreadCpuSeconds(serverThread.native_handle());
    const auto t0 = Clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(30));
    const double wall = std::chrono::duration<double>(Clock::now() - t0).count();
    const double cpu = ThreadCpuSeconds(serverThread.native_handle()) - cpu0;
    state.SetIterationTime(wall);
    std::vector<double> s;
    {
      std::lock_guard l(samples.lock);
      s = samples.ms;
    }
    std::sort(s.begin(), s.end());
    auto pct = [&](double p) { return s.empty() ? 0.0 : s[std::min(s.size() - 1, size_t(p * double(s.size())))]; };
    state.counters["echo_p50_ms"] = pct(0.50);
    state.counters["echo_p99_ms"] = pct(0.99);
    state.counters["bets_echoed"] = double(s.size());
    state.counters["rolls"] = double(samples.rolls - rolls0);
    state.counters["server_cores"] = cpu / wall;
  }
  for (auto& p : players) asio::post(clientIo, [p] { p->Stop(); });
  clientIo.stop();
  for (auto& t : clientThreads) t.join();
  server.Stop();
  work.reset();
  serverIo.stop();
  serverThread.join();
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_CrapsDecisionToEcho250Tables)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
