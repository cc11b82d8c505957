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
#include <string>
#include <vector>

#include "bench/net/TableLoadBench.h"
#include "net/proto/BlackjackPlay.h"
#include "net/proto/Frame.h"
#include "net/proto/LibraryApi.h"
#include "net/proto/Params.h"
#include "net/proto/Protocol.h"
#include "net/proto/Records.h"

namespace {

using tablebench::Clock;
namespace bp = net::bjplay;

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

void BM_Blackjack250TablesAtPace0(benchmark::State& state) { tablebench::RunTablesAtPace0<Player>(state); }
BENCHMARK(BM_Blackjack250TablesAtPace0)->Arg(1)->Arg(4)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
