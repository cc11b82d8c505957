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

constexpr int32_t kRequestBet = 1, kBet = 2;
constexpr int32_t kFieldArea = 83, kAnySevenArea = 25, kHard6Area = 11, kDoneArea = 255;

/// A craps player: hello, its bank, its seat; three bets and "done" at each call.
class Player : public std::enable_shared_from_this<Player> {
 public:
  Player(asio::io_context& io, int index, std::vector<double>& samples, std::mutex& lock)
      : socket_(io), index_(index), samples_(samples), lock_(lock) {}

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
        std::lock_guard l(lock_);
        samples_.push_back(ms);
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
  std::vector<double>& samples_;
  std::mutex& lock_;
};

void BM_CrapsDecisionToEcho250Tables(benchmark::State& state) {
  // Paced as for people; the tables settle into their pace before the measured stretch.
  tablebench::RunTables<Player>(state, tablebench::Load{600, 5, 30});
}
BENCHMARK(BM_CrapsDecisionToEcho250Tables)->Arg(1)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
