// Blackjack tables under load on loopback: 1,000 players at 250 tables of the
// server at pace 0 (no presentation time), the server's threads as the argument. Each
// player bets the table's least, takes no insurance and stands (a natural
// needs no decision). Measured: the time from a player's decision (bet or
// action) leaving it to the table's echo of it arriving (p50, p99), rounds
// settled, and the server's CPU per settled round; the server on one thread,
// then on four (its --threads).
//   bench_net --benchmark_filter=Blackjack   (about 15 s)

#include <atomic>
#include <chrono>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

#include "bench/net/TableLoadBench.h"
#include "net/proto/BlackjackPlay.h"
#include "net/proto/Frame.h"
#include "net/proto/Protocol.h"
#include "net/proto/Records.h"

namespace {

using tablebench::Clock;
namespace bp = net::bjplay;

class Player : public tablebench::TablePlayer {
 public:
  Player(asio::io_context& io, int index, std::vector<double>& samples, std::mutex& lock)
      : TablePlayer(io, index, samples, lock, {"bj", "Blackjack", '2'}) {}
  int Showdowns() const { return showdowns_; }

 private:
  void Play(int32_t subCode, int32_t value) {
    net::PlayMessage p{subCode, value, 0, {}};
    sent_ = Clock::now();
    waiting_ = subCode;
    Send(net::kMyPlay, &p, sizeof p);
  }
  void OnWelcome() override {
    net::BlackjackSeatRecord seat{};
    seat.head.version = 1;
    seat.head.seat = static_cast<int8_t>(me_);
    FillBankAndSit(seat);
  }
  void OnFrame(uint8_t type, size_t n) override {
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
      waiting_ = -1;
      AddSample(sent_);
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

  std::atomic<int> showdowns_{0};
  int32_t waiting_ = -1;
  Clock::time_point sent_;
  net::BlackjackTableState table_{};
};

void BM_Blackjack250TablesAtPace0(benchmark::State& state) { tablebench::RunTablesAtPace0<Player>(state); }
BENCHMARK(BM_Blackjack250TablesAtPace0)->Arg(1)->Arg(4)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
