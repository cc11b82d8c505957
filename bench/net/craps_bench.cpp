// 250 craps tables on one table server, four players at each (1,000
// connections on loopback), the server on one thread pacing its tables as for
// people (600 ms a step): each time a table calls for bets every player lays
// three bets and says it is done. Measured, by the tables' shared harness:
// from sending a bet to the table's echo of it (p50, p99), the rounds
// settled, and the server thread's CPU.
//   bench_net --benchmark_filter=Craps   (about 40 s)

#include <chrono>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

#include "bench/net/TableLoadBench.h"
#include "net/proto/Games.h"
#include "net/proto/Protocol.h"
#include "net/proto/Records.h"

namespace {

using tablebench::Clock;

constexpr int32_t kRequestBet = 1, kBet = 2;
constexpr int32_t kFieldArea = 83, kAnySevenArea = 25, kHard6Area = 11, kDoneArea = 255;

/// A craps player: hello, its bank, its seat; three bets and "done" at each call.
class Player : public tablebench::TablePlayer {
 public:
  Player(asio::io_context& io, int index, std::vector<double>& samples, std::mutex& lock)
      : TablePlayer(io, index, samples, lock,
                    {"c", "Craps", static_cast<uint8_t>(net::InfoOf(net::GameKind::kCraps).tableCodes[0])}) {}

 private:
  void Bet(int32_t area, int32_t amount) {
    net::PlayMessage p{};
    p.subCode = kBet;
    p.value = area;
    p.value2 = amount;
    if (area != kDoneArea) sent_.push_back({area, Clock::now()});
    Send(net::kMyPlay, &p, sizeof p);
  }
  void OnWelcome() override {
    net::CrapsSeatRecord seat{};
    seat.head.version = 1;
    seat.head.present = 1;
    seat.head.seat = static_cast<int8_t>(me_);
    seat.bank = net::kNoBank;
    std::memset(seat.area, net::kEmptySlot, sizeof seat.area);
    FillBankAndSit(seat);
  }
  void OnFrame(uint8_t type, size_t length) override {
    if (type != net::kPlay || me_ < 0 || me_ >= net::kTableSeats) return;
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
        AddSample(it->at);
        sent_.erase(it);
        break;
      }
    }
  }

  struct Pending {
    int32_t area;
    Clock::time_point at;
  };
  std::vector<Pending> sent_;
};

void BM_CrapsDecisionToEcho250Tables(benchmark::State& state) {
  // Paced as for people; the tables settle into their pace before the measured stretch.
  tablebench::RunTables<Player>(state, tablebench::Load{600, 5, 30});
}
BENCHMARK(BM_CrapsDecisionToEcho250Tables)->Arg(1)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
