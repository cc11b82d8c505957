// The craps table's bots (--game craps): each roll a bot lays a few bets the
// layout takes at that moment (line bets on the come-out, odds, come bets,
// the numbers and the one-roll bets once the point is on), takes some back,
// now and then sends one the table must refuse (a closed area, a contract
// bet taken down, an area past the layout, a bet out of turn), then says it
// is done. It counts the rolls it saw and keeps the bank the table sends.

#include <algorithm>
#include <atomic>
#include <cstring>
#include <string>

#include "games/craps/rules/CrapsLayout.h"
#include "net/proto/Frame.h"
#include "net/proto/Records.h"
#include "tools/netbot/FrameBot.h"

namespace netbot {
namespace {

constexpr int32_t kResetRound = 0, kRequestBet = 1, kBet = 2, kRoll = 3;
constexpr int32_t kDoneArea = 255;

class CrapsBot final : public FrameBot {
 public:
  CrapsBot(const net::ConnectRequest& request, uint32_t seed) : FrameBot(request, net::GameKind::kCraps, seed) {}

  int RoundsSettled() const override { return rolls_; }
  std::string Summary() const override {
    return "table bank $" + std::to_string(tableBank_.load()) + ", " + std::to_string(taken_.load()) +
           " bets taken, " + std::to_string(illegal_.load()) + " sent to be refused";
  }

 private:
  bool SendSeat() override {
    net::CrapsSeatRecord seat{};
    seat.head = SeatHead();
    seat.bank = net::kNoBank;
    std::memset(seat.area, net::kEmptySlot, sizeof seat.area);
    return Send(net::kMySeat, &seat, sizeof seat);
  }

  void SendBet(int32_t area, int32_t amount) {
    net::PlayMessage bet{};
    bet.subCode = kBet;
    bet.value = area;
    bet.value2 = amount;
    Send(net::kMyPlay, &bet, sizeof bet);
  }

  int32_t Stake(int32_t area) {
    const net::CrapsSeatRecord& r = state_.seats[SeatIndex()];
    for (int i = 0; i < net::kBetSlots; ++i)
      if (r.area[i] == area) return r.amount[i];
    return 0;
  }
  /// My seat, kept inside the table's four.
  int SeatIndex() { return std::clamp(Me(), 0, net::kTableSeats - 1); }

  /// An area of the kind (the first of its areas).
  static int32_t AreaOf(int32_t kind) {
    for (int32_t a = 0; a < craps::kAreaCount; ++a)
      if (craps::kAreaLayouts[a].kind == kind) return a;
    return 0;
  }

  void PlaceBets() {
    const int32_t minimum = net::kStakes[Request().stake];
    const bool pointOn = state_.point > 0;
    auto amount = [&] { return minimum * static_cast<int32_t>(1 + Draw() % 3); };
    if (!pointOn) {
      if (Stake(craps::kAreaPassLine) == 0 && Draw() % 3 != 0) Lay(craps::kAreaPassLine, amount());
      if (Draw() % 4 == 0) Lay(SeatIndex() < 2 ? craps::kAreaDontPassLow : craps::kAreaDontPassHigh, amount());
    } else {
      if (Stake(craps::kAreaPassLine) > 0 && Draw() % 2 == 0) Lay(craps::kAreaPassLineOdds, 2 * minimum);
      if (Draw() % 3 == 0) Lay(craps::kAreaCome, amount());
      const int32_t family = static_cast<int32_t>(Draw() % 6);
      const int32_t numberKinds[4] = {craps::kPlace4, craps::kDontPlace4, craps::kBuy4, craps::kLay4};
      if (Draw() % 2 == 0) Lay(AreaOf(numberKinds[Draw() % 4] + family), amount());
      if (Draw() % 3 == 0) Lay(craps::ComePointArea(craps::kFamilyNumbers[family]) + 1, minimum);
    }
    const int32_t oneRoll[] = {craps::kField, craps::kAnySeven, craps::kAnyCraps, craps::kHard6, craps::kEleven,
                               craps::kBig8, craps::kHorn};
    if (Draw() % 2 == 0) Lay(AreaOf(oneRoll[Draw() % 7]), amount());
    // Something taken back now and then: a bet the table lets come down, or not.
    const net::CrapsSeatRecord& r = state_.seats[SeatIndex()];
    const int slot = static_cast<int>(Draw() % net::kBetSlots);
    if (r.area[slot] != net::kEmptySlot && Draw() % 4 == 0) Lay(r.area[slot], -r.amount[slot]);
    // And one the table must refuse.
    if (Draw() % 8 == 0) {
      ++illegal_;
      const int32_t refused[][2] = {{200, minimum}, {craps::kAreaField, 0}, {craps::kAreaField, minimum - 1},
                                    {craps::ComePointArea(6), minimum}, {craps::kAreaField, 1 << 30}};
      const auto& pick = refused[Draw() % 5];
      SendBet(pick[0], pick[1]);
    }
  }

  void Lay(int32_t area, int32_t amount) {
    if (area < 0 || amount == 0) return;
    const int64_t bank = state_.seats[SeatIndex()].bank;
    if (amount > 0 && amount > bank) return;
    SendBet(area, amount);
  }

  void OnTableFrame(uint8_t type, const uint8_t* payload, size_t n) override {
    if ((type == net::kTableState || type == net::kPlay) && n == sizeof state_) {
      std::memcpy(&state_, payload, sizeof state_);
      if (type == net::kPlay && state_.subCode == kRoll) {
        // The bank the roll left, which the store holds by now.
        tableBank_ = state_.seats[SeatIndex()].bank;
        ++rolls_;
      }
      return;
    }
    if (type == net::kSeat && n == sizeof(net::CrapsSeatRecord)) {
      net::CrapsSeatRecord seat;
      std::memcpy(&seat, payload, sizeof seat);
      if (seat.head.seat >= 0 && seat.head.seat < net::kTableSeats) state_.seats[seat.head.seat] = seat;
      return;
    }
    if (type != net::kPlay || n != sizeof(net::PlayMessage)) return;
    net::PlayMessage play;
    std::memcpy(&play, payload, sizeof play);
    const int me = Me();
    if (me < 0 || me >= net::kTableSeats) return;
    net::CrapsSeatRecord& mine = state_.seats[me];
    if (play.subCode == kBet && play.seats[me] == 1 && play.value != kDoneArea && play.value2 != 0) {
      // The table took one of my bets: the slots and the bank as the clients keep them.
      ++taken_;
      const int32_t area = play.value, m = play.value2;
      int slot = -1;
      for (int i = 0; i < net::kBetSlots && slot < 0; ++i)
        if (mine.area[i] == area) slot = i;
      if (slot < 0 && m > 0) {
        for (int i = 0; i < net::kBetSlots && slot < 0; ++i)
          if (mine.area[i] == net::kEmptySlot) slot = i;
        if (slot >= 0) {
          mine.area[slot] = static_cast<uint8_t>(area);
          mine.amount[slot] = 0;
        }
      }
      if (slot >= 0) {
        mine.amount[slot] += m;
        if (mine.amount[slot] < 1) mine.area[slot] = net::kEmptySlot;
      }
      const int32_t kind = area < craps::kAreaCount ? craps::kAreaLayouts[area].kind : -1;
      const bool commission = m > 0 && kind >= craps::kBuy4 && kind <= craps::kLay4 + 5;
      mine.bank -= m + (commission ? m - m * 95 / 100 : 0);
      return;
    }
    if (play.subCode == kResetRound) {
      // A bet out of turn now and then: the table is not taking bets.
      if (Draw() % 16 == 0) {
        ++illegal_;
        SendBet(craps::kAreaField, net::kStakes[Request().stake]);
      }
      return;
    }
    if (play.subCode != kRequestBet || play.seats[me] != 1) return;
    PlaceBets();
    SendBet(kDoneArea, static_cast<int32_t>(Draw() % 38));
  }

  net::CrapsTableState state_{};
  std::atomic<int> rolls_{0};
  std::atomic<int> taken_{0};
  std::atomic<int> illegal_{0};
  std::atomic<int64_t> tableBank_{0};
};

std::unique_ptr<Bot> Make(const net::ConnectRequest& request, uint32_t seed) {
  return std::make_unique<CrapsBot>(request, seed);
}

const NetbotKind kCraps{"craps", &Make, net::GameKind::kCraps, "Craps $25"};

}  // namespace
}  // namespace netbot
