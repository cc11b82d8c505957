// The pai gow table's bots (--game paigow): each bets one or two table
// stakes when asked (now and then it sits a round out), sets its hand by the
// house way, or now and then by two of its cards picked at random (an illegal
// pick is set by the house way at the table), now and then first tries a card
// that is not its own (which the table refuses), and counts every card of
// another place it is shown before the hands are turned.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <deque>
#include <cstring>
#include <random>
#include <string>
#include <thread>

#include "net/proto/Frame.h"
#include "net/proto/Params.h"
#include "net/proto/Protocol.h"
#include "games/paigow/rules/PaigowAI.h"
#include "games/paigow/rules/PaigowSettlement.h"
#include "net/proto/Records.h"
#include "tools/netbot/Bots.h"

namespace netbot {
namespace {

constexpr int32_t kRequestBet = 1, kBet = 2, kDeal = 3, kRequestHand = 4, kSetHand = 5;
constexpr int32_t kResetRound = 0;
constexpr uint8_t kHidden = 0xFE, kNoCard = 0xFF;
constexpr int kPlaces = 5, kCards = 7;
/// One round in this many the bot sits out; one hand in this many it first
/// offers a card that is not its own.
constexpr uint32_t kSitOutOneIn = 10;
constexpr uint32_t kForeignOneIn = 20;
constexpr uint32_t kRandomSplitOneIn = 20;
constexpr int32_t kMostStakes = 2;
/// The bot keeps below the server's frame rate (200 a second).
constexpr size_t kFramesPerSecond = 150;

bool IsCard(uint8_t b) { return b == 0x50 || (b >> 4 < 4 && (b & 0x0F) < 13); }

class PaigowPlayer final : public Bot {
 public:
  PaigowPlayer(const net::ConnectRequest& request, uint32_t seed) : request_(request), random_(seed) {
    request_.game = net::GameKind::kPaigow;
    std::memset(mine_, kNoCard, sizeof mine_);
  }

  bool Start(int timeoutMs) override {
    if (!client_.Connect(request_, timeoutMs)) return false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (client_.Status() == 0) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      client_.WaitForFrame(10);
    }
    if (client_.Status() < 0) return false;
    while (client_.NewPlayer() >= 0) client_.Activate(client_.NewPlayer());
    char bank[32];
    if (client_.GetBankText(bank, sizeof bank) <= 0) client_.SaveData(net::kOnlineBankKey, "5000", 4);
    net::PaigowSeatRecord seat{};
    seat.head.version = 1;
    seat.head.present = 1;
    seat.head.character = static_cast<uint8_t>(random_() % 46);
    seat.head.seat = static_cast<int8_t>(client_.MyNumber());
    seat.bank = net::kNoBank;
    Send(net::kMySeat, &seat, sizeof seat);
    return true;
  }

  int PumpWait(int timeoutMs) override {
    client_.WaitForFrame(timeoutMs);
    return client_.TakeFrames([this](const uint8_t* frame, size_t length) { OnFrame(frame, length); });
  }

  int RoundsSettled() const override { return showdowns_; }
  bool Ejected() const override { return ejected_; }
  net::NetClient& Client() override { return client_; }
  std::string Summary() const override {
    return "hands " + std::to_string(hands_) + ", foreign cards seen " + std::to_string(foreign_) +
           ", cards refused " + std::to_string(refusedTries_);
  }

 private:
  void Send(uint8_t type, const void* payload, size_t size) {
    const auto now = std::chrono::steady_clock::now();
    while (!sent_.empty() && now - sent_.front() >= std::chrono::seconds(1)) sent_.pop_front();
    if (sent_.size() >= kFramesPerSecond) {
      std::this_thread::sleep_until(sent_.front() + std::chrono::seconds(1));
      sent_.pop_front();
    }
    sent_.push_back(std::chrono::steady_clock::now());
    const auto frame =
        net::EncodeFrame(type, payload, size, net::InfoOf(net::GameKind::kPaigow).tableCodes[request_.stake]);
    client_.SendFrame(frame.data(), frame.size());
  }
  void SendPlay(int32_t subCode, int32_t value, int32_t value2) {
    net::PaigowPlayMessage play{};
    play.subCode = subCode;
    play.value = value;
    play.value2 = value2;
    Send(net::kMyPlay, &play, sizeof play);
  }

  void OnFrame(const uint8_t* frame, size_t length) {
    const uint8_t type = frame[net::kTypeOffset];
    const uint8_t* payload = frame + net::kFrameHeaderSize;
    const size_t n = length - net::kFrameHeaderSize;
    const int me = client_.MyNumber();
    if (type == net::kEject) {
      if (net::GetIntParameter(payload, n, net::kParamPlayer, 0, net::kMaxPlayers) == me) ejected_ = true;
      return;
    }
    if (type == net::kPlay && n == sizeof(net::PaigowTableState)) {
      ++showdowns_;
      turned_ = true;
      return;
    }
    if (type == net::kTableState && n == sizeof(net::PaigowTableState)) return CheckState(payload);
    if (type != net::kPlay || n != sizeof(net::PaigowPlayMessage) || me >= net::kTableSeats) return;
    net::PaigowPlayMessage play;
    std::memcpy(&play, payload, sizeof play);
    switch (play.subCode) {
      case kResetRound:
        turned_ = houseTurned_ = false;
        break;
      case kRequestBet:
        if (play.seats[me] == 1) Bet();
        break;
      case kDeal: {
        const int block = (me - play.value + kPlaces) % kPlaces;
        for (int i = 0; i < kPlaces * kCards; ++i) {
          const bool own = i / kCards == block;
          if (own) mine_[i % kCards] = play.cards[i];
          else if (play.cards[i] != kHidden) ++foreign_;
        }
        break;
      }
      case kRequestHand:
        if (play.value != 0) houseTurned_ = true;
        else if (play.seats[me] == 1) SetHand();
        break;
      case kSetHand:
        for (int s = 0; s < net::kTableSeats; ++s)
          if (play.seats[s] == 1 && s != me && !turned_ && (play.value != kHidden || play.value2 != kHidden))
            ++foreign_;
        break;
      default:
        break;
    }
  }

  // A table state before the hands are turned shows no other seat's cards
  // (the one sent just before the showdown shows them all: it is let pass
  // once the house has turned its hand).
  void CheckState(const uint8_t* payload) {
    net::PaigowTableState st;
    std::memcpy(&st, payload, sizeof st);
    const int me = client_.MyNumber();
    if (houseTurned_) return;
    for (int s = 0; s < net::kTableSeats; ++s) {
      if (s == me) continue;
      for (uint8_t c : st.seats[s].cards)
        if (IsCard(c)) ++foreign_;
    }
  }

  void Bet() {
    const int32_t least = net::kStakes[request_.stake];
    const int64_t bankDollars = client_.BankCents() / 100;
    int32_t amount = 0;
    if (bankDollars >= least && random_() % kSitOutOneIn != 0) {
      const int64_t most = std::min<int64_t>(bankDollars, int64_t{least} * kMostStakes);
      amount = least + static_cast<int32_t>(random_() % uint32_t(most - least + 1));
    }
    SendPlay(kBet, amount, 0);
  }

  void SetHand() {
    ++hands_;
    if (random_() % kForeignOneIn == 0) {
      // A card the seat does not hold: the table refuses it and waits for a hand.
      uint8_t other = 0;
      while (std::find(std::begin(mine_), std::end(mine_), other) != std::end(mine_)) ++other;
      SendPlay(kSetHand, mine_[0], other);
      ++refusedTries_;
    }
    if (random_() % kRandomSplitOneIn == 0) {
      const uint32_t a = random_() % kCards;
      uint32_t b = random_() % (kCards - 1);
      if (b >= a) ++b;
      return SendPlay(kSetHand, mine_[a], mine_[b]);
    }
    uint8_t ordered[kCards], low1 = kNoCard, low2 = kNoCard;
    paigow::ToHandOrder(mine_, ordered);
    ai_.SetSecondHighestWheel(1);
    ai_.HouseWay(ordered, &low1, &low2);
    SendPlay(kSetHand, low1, low2);
  }

  net::ConnectRequest request_;
  net::NetClient client_;
  std::mt19937 random_;
  paigow::PaigowAI ai_;
  uint8_t mine_[kCards];
  bool turned_ = false, houseTurned_ = false;
  std::deque<std::chrono::steady_clock::time_point> sent_;
  std::atomic<bool> ejected_{false};
  std::atomic<int> showdowns_{0};
  std::atomic<int> hands_{0};
  std::atomic<int> foreign_{0};
  std::atomic<int> refusedTries_{0};
};

std::unique_ptr<Bot> Make(const net::ConnectRequest& request, uint32_t seed) {
  return std::make_unique<PaigowPlayer>(request, seed);
}

const NetbotKind kPaigow{"paigow", &Make, net::GameKind::kPaigow, "Pai Gow $25"};

}  // namespace
}  // namespace netbot
