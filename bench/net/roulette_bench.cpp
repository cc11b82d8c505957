// Roulette tables under load on loopback: 1,000 players at 250 tables of the
// server at pace 0 (no presentation time), the server's threads as the
// argument. Each spin every player puts the table's least on a spot of its own
// and then says it is done. Measured: the time from a player's decision (the
// bet, the done) leaving it to the table's echo of it arriving (p50, p99),
// spins settled, and the server's CPU per settled spin; the server on one
// thread, then on four.
//   bench_net --benchmark_filter=Roulette   (about 25 s)

#include <chrono>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

#include "bench/net/TableLoadBench.h"
#include "net/proto/Protocol.h"
#include "net/proto/Records.h"

namespace {

using tablebench::Clock;

/// The roulette table's sub-codes and its done area, as the program sends them.
constexpr int32_t kRequestBet = 1;
constexpr int32_t kBet = 2;
constexpr int32_t kDoneArea = 255;
constexpr int32_t kSpots = 158;

class Player : public tablebench::TablePlayer {
 public:
  Player(asio::io_context& io, int index, std::vector<double>& samples, std::mutex& lock)
      : TablePlayer(io, index, samples, lock, {"rl", "Roulette", 'F'}) {}

 private:
  /// Sends a bet message and notes when, to time its echo.
  void Bet(int slot, int32_t area, int32_t amount) {
    net::PlayMessage p{kBet, area, amount, {}};
    sent_[slot] = Clock::now();
    waiting_[slot] = area;
    Send(net::kMyPlay, &p, sizeof p);
  }
  void OnWelcome() override {
    net::RouletteSeatRecord seat{};
    seat.head.version = 1;
    seat.head.seat = static_cast<int8_t>(me_);
    std::memset(seat.area, net::kEmptySlot, sizeof seat.area);
    FillBankAndSit(seat);
  }
  void OnFrame(uint8_t type, size_t n) override {
    if (type != net::kPlay || me_ < 0 || me_ >= 4 || n != sizeof(net::PlayMessage)) return;
    net::PlayMessage p;
    std::memcpy(&p, payload_, sizeof p);
    const bool mine = p.seats[me_] == 1;
    for (int slot = 0; slot < 2; ++slot) {
      if (!mine || p.subCode != kBet || waiting_[slot] < 0 || p.value != waiting_[slot]) continue;
      // The echo of this player's own decision.
      waiting_[slot] = -1;
      AddSample(sent_[slot]);
      return;
    }
    // A chip on a spot of its own, then done (a bet the table refuses, as on a
    // bank not yet filled, leaves the done to end the seat's betting).
    if (p.subCode == kRequestBet && mine) {
      Bet(0, (index_ * 7 + spins_++) % kSpots, 25);
      Bet(1, kDoneArea, 1);
    }
  }

  int spins_ = 0;
  int32_t waiting_[2] = {-1, -1};
  Clock::time_point sent_[2];
};

void BM_Roulette250TablesAtPace0(benchmark::State& state) { tablebench::RunTablesAtPace0<Player>(state); }
BENCHMARK(BM_Roulette250TablesAtPace0)->Arg(1)->Arg(4)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
