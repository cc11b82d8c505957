#include "games/slots/rules/SlotsMachine.h"

#include <climits>

#include "platform/system/Debug.h"

namespace slots {
namespace {

constexpr int32_t kJackpotIndex[kDenominationCount] = {0, 0, 0, 1, 2, 2, 3, 3, 4, 4, 4};
constexpr int32_t kResetKey[5] = {0, 1, 5, 25, 100};

}  // namespace

int32_t JackpotIndexOf(int32_t d) { return ValidDenomination(d) ? kJackpotIndex[d] : 1; }

int32_t JackpotCredits(int32_t d, int32_t dollars) {
  if (!ValidDenomination(d)) return 0;
  if (d <= 2) {
    const int64_t credits = int64_t{dollars} * (100 / CentsPerCredit(d));
    return credits > INT32_MAX ? INT32_MAX : static_cast<int32_t>(credits);
  }
  return dollars / DollarsPerCredit(d);
}

int32_t JackpotResetKey(int32_t d) { return kResetKey[JackpotIndexOf(d)]; }

SlotsMachine::SlotsMachine(Wallet& bank, int32_t type, int32_t denomination, bool hasVehiclePrize)
    : bank_(bank), type_(IsValidType(type) ? type : 0), denomination_(denomination),
      hasVehiclePrize_(hasVehiclePrize) {}

int32_t SlotsMachine::ApplyBrokenFruitRule(bool alwaysBroken, Random& random) {
  if (type_ == kProgressiveType) {
    const int32_t draw = 1 + static_cast<int32_t>(random.Range(100));
    if (draw <= 5 || alwaysBroken) {
      type_ = kBrokenFruitType;
      DebugPrint("Playing broken fruit!!!!!!!!!\n");
      timesAllowed_ = 30 + static_cast<int32_t>(random.Range(30));
    }
  }
  if (IsThreeLine(type_)) hasVehiclePrize_ = false;
  return type_;
}

Money SlotsMachine::MoneyInMachine() const {
  return MoneyAdd(CreditsToMoney(denomination_, credits_), CreditsToMoney(denomination_, coinsBet_));
}

void SlotsMachine::Pay(Money amount) { bank_.AddMoney(amount); }

bool SlotsMachine::TakeFromBank(int32_t n) {
  if (n <= 0) return false;
  const Money worth = CreditsToMoney(denomination_, n);
  bank_.AddMoney(MoneySubtract(Money{}, worth));
  return true;
}

BuyResult SlotsMachine::BuyCredits(int32_t n, Money* worth) {
  if (worth != nullptr) *worth = Money{};
  const Purchase p =
      PlanRefusingPurchase(denomination_, n, credits_, bank_.GetMoney(), kMaxCreditsBought, kMachineMaxDollars);
  if (p.result != BuyResult::kBought) return p.result;
  credits_ += p.credits;
  TakeFromBank(p.credits);
  if (worth != nullptr) *worth = p.cost;
  return BuyResult::kBought;
}

bool SlotsMachine::BetOne() {
  if (credits_ >= kFullCredits) return false;
  if (pending_ || closed_) return true;
  if (coinsBet_ < MaxCoins()) {
    if (credits_ == 0) {
      if (Affordable() > 0) {
        TakeFromBank(1);
        ++coinsBet_;
      }
    } else {
      ++coinsBet_;
      --credits_;
    }
  }
  if (coinsBet_ == MaxCoins()) return BetMax();
  return true;
}

bool SlotsMachine::BetMax() {
  if (credits_ > kMaxCreditsBought) return false;
  if (pending_ || closed_) return true;
  const int32_t need = MaxCoins() - coinsBet_;
  if (credits_ < need) {
    coinsBet_ += credits_;
    credits_ = 0;
    int32_t k = MaxCoins() - coinsBet_;
    if (Affordable() < k) k = Affordable();
    if (k > 0) {
      TakeFromBank(k);
      coinsBet_ += k;
    }
  } else {
    credits_ -= need;
    coinsBet_ = MaxCoins();
  }
  return true;
}

bool SlotsMachine::BetButtonsEnabled() const {
  if (closed_ || pending_) return false;
  return !(coinsBet_ == MaxCoins() || (credits_ == 0 && Affordable() == 0));
}

bool SlotsMachine::Spin(bool hitJackpot, OutcomeMemory& memory, Random& random) {
  if (coinsBet_ <= 0 || pending_ || closed_) return false;
  ++timesPulled_;
  pull_ = DecidePull(type_, coinsBet_, hitJackpot, memory, random);
  pending_ = true;
  return true;
}

bool SlotsMachine::PlayMax(bool hitJackpot, OutcomeMemory& memory, Random& random) {
  if (!BetMax()) return false;
  Spin(hitJackpot, memory, random);
  return true;
}

Settlement SlotsMachine::SettlePull(int32_t jackpotDollars, Random& random) {
  Settlement s;
  if (!pending_) return s;
  pending_ = false;
  if (pull_.vehiclePrizeHit && hasVehiclePrize_) {
    vehiclePending_ = true;
    s.vehiclePending = true;
    s.rank = PayRowCount(type_);
    return s;
  }
  int32_t win = pull_.winCredits;
  if (IsThreeLine(type_) && pull_.jackpotHit) {
    s.marqueeFlash = true;
    if (type_ == kProgressiveType) {
      win = JackpotCredits(denomination_, jackpotDollars);
      s.resetJackpotKey = JackpotResetKey(denomination_);
    } else {
      win = static_cast<int32_t>(random.Range(5000)) + 100;
    }
  }
  if (IsVideo(type_)) {
    s.rank = pull_.lineResults[0] < 0 ? -1 : PayRowCount(type_) - pull_.lineResults[0] - 1;
  } else {
    s.rank = pull_.lineResults[0];
    if (IsThreeLine(type_)) {
      for (int32_t r : pull_.lineResults) s.rank = r > s.rank ? r : s.rank;
    }
  }
  coinsBet_ = 0;
  credits_ = static_cast<int32_t>(int64_t{credits_} + win > INT32_MAX ? INT32_MAX : credits_ + win);
  s.winCredits = win;
  return s;
}

void SlotsMachine::AwardVehicle(int32_t worthDollars) {
  if (!vehiclePending_) return;
  vehiclePending_ = false;
  Pay(MakeMoney(worthDollars, 0));
  coinsBet_ = 0;
  pull_.vehiclePrizeHit = false;
}

Money SlotsMachine::CashOut() {
  const Money worth = CreditsToMoney(denomination_, credits_);
  Pay(worth);
  credits_ = 0;
  return worth;
}

Money SlotsMachine::SettleBeforeLeaving(int32_t jackpotDollars, int32_t vehicleDollars, Random& random,
                                        Settlement* settled) {
  const Settlement s = SettlePull(jackpotDollars, random);
  if (settled != nullptr) *settled = s;
  if (vehiclePending_) AwardVehicle(vehicleDollars);
  const Money worth = MoneyInMachine();
  Pay(CreditsToMoney(denomination_, credits_));
  Pay(CreditsToMoney(denomination_, coinsBet_));
  credits_ = 0;
  coinsBet_ = 0;
  return worth;
}

}  // namespace slots
