#include "games/doro/rules/DoroMachine.h"

namespace doro {

DoroMachine::DoroMachine(Wallet& bank, int32_t denomination)
    : bank_(bank), denomination_(MachineDenomination(denomination)) {
  for (int32_t& slot : collection_) slot = -1;
}

int32_t DoroMachine::CollectedCount() const {
  int32_t n = 0;
  while (n < kCollectionSlots && collection_[n] != -1) ++n;
  return n;
}

Money DoroMachine::MoneyInMachine() const {
  return MoneyAdd(WorthOf(denomination_, credits_), WorthOf(denomination_, coinsBet_));
}

void DoroMachine::TakeFromBank(Money m) { bank_.AddMoney(MoneySubtract(Money{}, m)); }

void DoroMachine::AddCredits(int32_t n) {
  // Both are at most 999,999,999, so the sum fits; above the meter the
  // machine cashes everything out.
  credits_ += n;
  if (credits_ > kMaxCredits) {
    limitCashOut_ = true;
    CashOut();
  }
}

void DoroMachine::SubtractCredits(int32_t n) {
  credits_ -= n;
  if (credits_ == 0 && coinsBet_ == 0) {
    ++empties_;
    if (!bonusRunning_) ClearCollection();
  }
}

void DoroMachine::SetBet(int32_t n) { coinsBet_ = n > kMaxCoins ? kMaxCoins : n; }

void DoroMachine::SetWin(int32_t n) {
  winCredits_ = n > kMaxCredits ? kMaxCredits : n;
  if (winCredits_ > 0) AddCredits(winCredits_);
}

void DoroMachine::AddWin(int32_t n) {
  const int64_t total = int64_t{winCredits_} + n;
  winCredits_ = static_cast<int32_t>(total > kMaxCredits ? kMaxCredits : total);
  if (n > 0) AddCredits(n);
}

void DoroMachine::BetFromBank(int32_t n) {
  Money cost = WorthOf(denomination_, n);
  const Money bank = bank_.GetMoney();
  if (MoneyLess(bank, cost)) {
    n = CreditsFor(denomination_, bank);
    if (n > kMaxCoins - coinsBet_) n = kMaxCoins - coinsBet_;
    if (n <= 0) return;  // a bank that pays no coin changes nothing
    cost = WorthOf(denomination_, n);
  }
  SetBet(coinsBet_ + n);
  TakeFromBank(cost);
}

void DoroMachine::BetOne() {
  if (pending_ || coinsBet_ >= kMaxCoins) return;
  if (credits_ == 0) {
    BetFromBank(1);
    return;
  }
  SetBet(coinsBet_ + 1);
  SubtractCredits(1);
}

void DoroMachine::BetMax() {
  if (pending_ || coinsBet_ >= kMaxCoins) return;
  const int32_t need = kMaxCoins - coinsBet_;
  if (credits_ == 0) {
    BetFromBank(need);
    return;
  }
  if (credits_ > need) {
    SubtractCredits(need);
    SetBet(kMaxCoins);
  } else {
    SetBet(coinsBet_ + credits_);
    SubtractCredits(credits_);
  }
}

bool DoroMachine::Spin(Random& random) {
  if (pending_ || coinsBet_ <= 0) return false;
  return Spin(DrawSpin(random));
}

bool DoroMachine::Spin(const SpinResult& decided) {
  if (pending_ || coinsBet_ <= 0) return false;
  SetWin(0);
  if (!bonusRunning_) ClearCollection();
  spin_ = decided;
  pending_ = true;
  return true;
}

Money DoroMachine::CashOut() {
  if (pending_) return Money{};
  Money m1 = WorthOf(denomination_, credits_);
  const Money m2 = WorthOf(denomination_, coinsBet_);
  SetBet(0);
  SetWin(0);
  SubtractCredits(credits_);
  if (m1.dollars >= kMachineMoneyCapDollars) m1 = MakeMoney(kMachineMoneyCapDollars, 0);
  const Money paid = MoneyAdd(m1, m2);
  bank_.AddMoney(paid);
  return paid;
}

int32_t DoroMachine::BuyCredits(int32_t n) {
  const Purchase p = PlanCappedPurchase(denomination_, n, credits_, bank_.GetMoney(), kMaxCredits);
  if (p.result != BuyResult::kBought) return 0;
  TakeFromBank(p.cost);
  AddCredits(p.credits);
  return p.credits;
}

int32_t DoroMachine::Collect(int32_t symbol) {
  for (int32_t i = 0; i < kCollectionSlots; ++i) {
    if (collection_[i] == symbol) return -1;
    if (collection_[i] == -1) {
      collection_[i] = symbol;
      return i;
    }
  }
  return -1;
}

Settlement DoroMachine::Settle() {
  Settlement s;
  if (!pending_) return s;
  pending_ = false;
  const int32_t coins = coinsBet_;
  SetBet(0);
  s.win = IsWin(spin_.reels);
  if (!s.win) {
    SetWin(0);
  } else {
    s.symbol = WinningSymbol(spin_.reels);
    if (s.symbol < kBonusSymbol) {
      s.pay = kPayPerCoin[s.symbol] * coins;
      if (bonusRunning_ && s.symbol != kWild) s.collectedSlot = Collect(s.symbol);
    }
    SetWin(s.pay);
    if (s.symbol == kBonusSymbol && !bonusRunning_) {
      bonusRunning_ = true;
      timerExpired_ = false;
      s.bonusStarted = true;
    }
    if (s.symbol == kBreakerSymbol) {
      ClearCollection();
      s.collectionCleared = true;
    }
  }
  if (credits_ == 0) {
    s.machineEmpty = true;
    if (!bonusRunning_) {
      ClearCollection();
      s.collectionCleared = true;
    }
  }
  if (bonusRunning_ && timerExpired_) {
    bonusRunning_ = false;
    s.bonusEnded = true;
  }
  s.cashedOutAtLimit = limitCashOut_;
  return s;
}

void DoroMachine::BonusTimerExpired() {
  timerExpired_ = true;
  if (!pending_) bonusRunning_ = false;
}

int32_t DoroMachine::PayBonusCollection() {
  if (bonusRunning_) return 0;
  const int32_t n = CollectedCount();
  if (n == 0) return 0;
  const int32_t pay = kBonusPay[n];
  for (int32_t& slot : collection_) slot = -1;
  AddWin(pay);
  return pay;
}

void DoroMachine::ClearCollection() {
  for (int32_t& slot : collection_) slot = -1;
  ++clears_;
}

Money DoroMachine::SettleBeforeLeaving(Settlement* settled) {
  if (pending_) {
    const Settlement s = Settle();
    if (settled != nullptr) *settled = s;
    PayBonusCollection();
  }
  const Money worth = MoneyInMachine();
  bank_.AddMoney(WorthOf(denomination_, credits_));
  bank_.AddMoney(WorthOf(denomination_, coinsBet_));
  coinsBet_ = 0;
  winCredits_ = 0;
  credits_ = 0;
  return worth;
}

void DoroMachine::ResetMeters() {
  SubtractCredits(credits_);
  SetBet(0);
  SetWin(0);
}

bool DoroMachine::OutOfMoney() const {
  return !CanBuyOneCredit(denomination_, bank_.GetMoney()) && credits_ == 0 && coinsBet_ == 0;
}

bool DoroMachine::TakeLimitCashOut() {
  const bool was = limitCashOut_;
  limitCashOut_ = false;
  return was;
}

}  // namespace doro
