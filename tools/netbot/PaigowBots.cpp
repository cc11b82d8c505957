// The pai gow table's bots (--game paigow): each bets one or two table
// stakes when asked (now and then it sits a round out), sets its hand by the
// house way, or now and then by two of its cards picked at random (an illegal
// pick is set by the house way at the table), now and then first tries a card
// that is not its own (which the table refuses), and counts every card of
// another place it is shown before the hands are turned.

#include <algorithm>
#include <atomic>
#include <cstring>
#include <string>

#include "games/paigow/rules/PaigowAI.h"
#include "games/paigow/rules/PaigowSettlement.h"
#include "net/proto/Frame.h"
#include "net/proto/Records.h"
#include "tools/netbot/FrameBot.h"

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

bool IsCard(uint8_t b) { return b == 0x50 || (b >> 4 < 4 && (b & 0x0F) < 13); }

class PaigowPlayer final : public FrameBot {
 public:
  PaigowPlayer(const net::ConnectRequest& request, uint32_t seed) : FrameBot(request, net::GameKind::kPaigow, seed) {
    std::memset(mine_, kNoCard, sizeof mine_);
  }

  int RoundsSettled() const override { return showdowns_; }
  std::string Summary() const override {
    return "hands " + std::to_string(hands_) + ", foreign cards seen " + std::to_string(foreign_) +
           ", cards refused " + std::to_string(refusedTries_);
  }

 private:
  bool SendSeat() override {
    net::PaigowSeatRecord seat{};
    seat.head = SeatHead();
    seat.bank = net::kNoBank;
    return Send(net::kMySeat, &seat, sizeof seat);
  }
  void SendPlay(int32_t subCode, int32_t value, int32_t value2) {
    net::PaigowPlayMessage play{};
    play.subCode = subCode;
    play.value = value;
    play.value2 = value2;
    Send(net::kMyPlay, &play, sizeof play);
  }

  void OnTableFrame(uint8_t type, const uint8_t* payload, size_t n) override {
    const int me = Me();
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
    const int me = Me();
    if (houseTurned_) return;
    for (int s = 0; s < net::kTableSeats; ++s) {
      if (s == me) continue;
      for (uint8_t c : st.seats[s].cards)
        if (IsCard(c)) ++foreign_;
    }
  }

  void Bet() {
    const int32_t least = net::kStakes[Request().stake];
    const int64_t bankDollars = Client().BankCents() / 100;
    int32_t amount = 0;
    if (bankDollars >= least && Draw() % kSitOutOneIn != 0) {
      const int64_t most = std::min<int64_t>(bankDollars, int64_t{least} * kMostStakes);
      amount = least + static_cast<int32_t>(Draw() % uint32_t(most - least + 1));
    }
    SendPlay(kBet, amount, 0);
  }

  void SetHand() {
    ++hands_;
    if (Draw() % kForeignOneIn == 0) {
      // A card the seat does not hold: the table refuses it and waits for a hand.
      uint8_t other = 0;
      while (std::find(std::begin(mine_), std::end(mine_), other) != std::end(mine_)) ++other;
      SendPlay(kSetHand, mine_[0], other);
      ++refusedTries_;
    }
    if (Draw() % kRandomSplitOneIn == 0) {
      const uint32_t a = Draw() % kCards;
      uint32_t b = Draw() % (kCards - 1);
      if (b >= a) ++b;
      return SendPlay(kSetHand, mine_[a], mine_[b]);
    }
    uint8_t ordered[kCards], low1 = kNoCard, low2 = kNoCard;
    paigow::ToHandOrder(mine_, ordered);
    ai_.SetSecondHighestWheel(1);
    ai_.HouseWay(ordered, &low1, &low2);
    SendPlay(kSetHand, low1, low2);
  }

  paigow::PaigowAI ai_;
  uint8_t mine_[kCards];
  bool turned_ = false, houseTurned_ = false;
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
