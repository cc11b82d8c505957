// Roulette tables under load on loopback: 1,000 players at 250 tables of the
// server at pace 0 (no presentation time), the server's threads as the
// argument. Each spin every player puts the table's least on a spot of its own
// and then says it is done. Measured: the time from a player's decision (the
// bet, the done) leaving it to the table's echo of it arriving (p50, p99),
// spins settled, and the server's CPU per settled spin; the server on one
// thread, then on four.
//   bench_net --benchmark_filter=Roulette   (about 25 s)

#include <atomic>
#include <chrono>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "bench/net/TableLoadBench.h"
#include "net/proto/Frame.h"
#include "net/proto/LibraryApi.h"
#include "net/proto/Params.h"
#include "net/proto/Protocol.h"
#include "net/proto/Records.h"

namespace {

using tablebench::Clock;

/// The roulette table's sub-codes and its done area, as the program sends them.
constexpr int32_t kRequestBet = 1;
constexpr int32_t kBet = 2;
constexpr int32_t kDoneArea = 255;
constexpr int32_t kSpots = 158;

class Player : public std::enable_shared_from_this<Player> {
 public:
  Player(asio::io_context& io, int index, std::vector<double>& samples, std::mutex& lock)
      : socket_(io), index_(index), samples_(samples), lock_(lock) {}
  void Start(const asio::ip::tcp::endpoint& server) {
    socket_.connect(server);
    socket_.set_option(asio::ip::tcp::no_delay(true));
    net::ParamBuilder hello;
    hello.Add(net::kParamUser, ("rl" + std::to_string(index_)).c_str());
    hello.AddInt(net::kParamVersion, net::kProtocolVersion);
    hello.Add(net::kParamGame, "Roulette");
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

 private:
  void Send(uint8_t type, const void* payload, size_t n) {
    auto frame = std::make_shared<std::vector<uint8_t>>(net::EncodeFrame(type, payload, n, 'F'));
    asio::async_write(socket_, asio::buffer(*frame), [frame](const asio::error_code&, size_t) {});
  }
  void Send(uint8_t type, const std::vector<uint8_t>& payload) { Send(type, payload.data(), payload.size()); }
  /// Sends a bet message and notes when, to time its echo.
  void Bet(int slot, int32_t area, int32_t amount) {
    net::PlayMessage p{kBet, area, amount, {}};
    sent_[slot] = Clock::now();
    waiting_[slot] = area;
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
      net::RouletteSeatRecord seat{};
      seat.head.version = 1;
      seat.head.seat = static_cast<int8_t>(me_);
      std::memset(seat.area, net::kEmptySlot, sizeof seat.area);
      Send(net::kMySeat, &seat, sizeof seat);
      seated_ = true;
      return;
    }
    if (type != net::kPlay || me_ < 0 || me_ >= 4 || n != sizeof(net::PlayMessage)) return;
    net::PlayMessage p;
    std::memcpy(&p, payload_, sizeof p);
    const bool mine = p.seats[me_] == 1;
    for (int slot = 0; slot < 2; ++slot) {
      if (!mine || p.subCode != kBet || waiting_[slot] < 0 || p.value != waiting_[slot]) continue;
      // The echo of this player's own decision.
      const double ms = std::chrono::duration<double, std::milli>(Clock::now() - sent_[slot]).count();
      waiting_[slot] = -1;
      std::lock_guard l(lock_);
      samples_.push_back(ms);
      return;
    }
    // A chip on a spot of its own, then done (a bet the table refuses, as on a
    // bank not yet filled, leaves the done to end the seat's betting).
    if (p.subCode == kRequestBet && mine) {
      Bet(0, (index_ * 7 + spins_++) % kSpots, 25);
      Bet(1, kDoneArea, 1);
    }
  }

  asio::ip::tcp::socket socket_;
  int index_;
  int me_ = -1;
  int spins_ = 0;
  bool stopped_ = false;
  std::atomic<bool> seated_{false};
  int32_t waiting_[2] = {-1, -1};
  Clock::time_point sent_[2];
  uint8_t header_[net::kFrameHeaderSize] = {};
  uint8_t payload_[net::kMaxPayload] = {};
  std::vector<double>& samples_;
  std::mutex& lock_;
};

void BM_Roulette250TablesAtPace0(benchmark::State& state) { tablebench::RunTablesAtPace0<Player>(state); }
BENCHMARK(BM_Roulette250TablesAtPace0)->Arg(1)->Arg(4)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
