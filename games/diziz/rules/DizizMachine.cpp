#include "games/diziz/rules/DizizMachine.h"

namespace diziz {

DizizMachine::DizizMachine(Wallet& bank, int32_t denomination)
    : bank_(bank), denomination_(MachineDenomination(denomination)) {}

Money DizizMachine::MoneyInMachine() const {
  return MoneyAdd(WorthOf(denomination_, credits_), WorthOf(denomination_, bet_));
}

void DizizMachine::TakeFromBank(Money m) { bank_.AddMoney(MoneySubtract(Money{}, m)); }

void DizizMachine::AddCredits(int32_t n) {
  // Both are at most 999,999,999, so the sum fits; above the meter the
  // machine cashes everything out.
  credits_ += n;
  if (credits_ > kMaxCredits) {
    limitCashOut_ = true;
    CashOut();
  }
}

void DizizMachine::SubtractCredits(int32_t n) {
  credits_ -= n;
  if (credits_ == 0 && bet_ == 0) ++empties_;
}

void DizizMachine::SetBet(int32_t n) { bet_ = n > kMaxCoins ? kMaxCoins : n; }

void DizizMachine::SetWin(int32_t n) {
  win_ = n > kMaxWin ? kMaxWin : n;
  if (win_ > 0) AddCredits(win_);
}

void DizizMachine::BetFromBank(int32_t n) {
  Money cost = WorthOf(denomination_, n);
  const Money bank = bank_.GetMoney();
  if (MoneyLess(bank, cost)) {
    n = CreditsFor(denomination_, bank);
    if (n > kMaxCoins - bet_) n = kMaxCoins - bet_;
    if (n <= 0) return;  // a bank that pays no coin changes nothing
    cost = WorthOf(denomination_, n);
  }
  SetBet(bet_ + n);
  TakeFromBank(cost);
}

void DizizMachine::BetOne() {
  if (pending_ || bet_ >= kMaxCoins) return;
  if (credits_ == 0) {
    BetFromBank(1);
    return;
  }
  SetBet(bet_ + 1);
  SubtractCredits(1);
}

void DizizMachine::BetMax() {
  if (pending_ || bet_ >= kMaxCoins) return;
  const int32_t need = kMaxCoins - bet_;
  if (credits_ == 0) {
    BetFromBank(need);
    return;
  }
  if (credits_ > need) {
    SubtractCredits(need);
    SetBet(kMaxCoins);
  } else {
    SetBet(bet_ + credits_);
    SubtractCredits(credits_);
  }
}

bool DizizMachine::Spin(Random& random) {
  if (pending_ || bet_ <= 0) return false;
  return Spin(DrawSpin(random));
}

bool DizizMachine::Spin(const SpinResult& decided) {
  if (pending_ || bet_ <= 0) return false;
  SetWin(0);
  spin_ = decided;
  pending_ = true;
  return true;
}

Money DizizMachine::CashOut() {
  if (pending_) return Money{};
  Money a = WorthOf(denomination_, credits_);
  const Money b = WorthOf(denomination_, bet_);
  SetBet(0);
  SetWin(0);
  SubtractCredits(credits_);
  if (a.dollars >= kMachineMoneyCapDollars) a = MakeMoney(kMachineMoneyCapDollars, 0);
  const Money paid = MoneyAdd(a, b);
  bank_.AddMoney(paid);
  return paid;
}

int32_t DizizMachine::BuyCredits(int32_t n) {
  const Purchase p = PlanCappedPurchase(denomination_, n, credits_, bank_.GetMoney(), kMaxCredits);
  if (p.result != BuyResult::kBought) return 0;
  TakeFromBank(p.cost);
  AddCredits(p.credits);
  return p.credits;
}

Settlement DizizMachine::Settle() {
  Settlement s;
  if (!pending_) return s;
  pending_ = false;
  const int32_t held = wish_;
  s.coins = bet_;
  SetBet(0);
  const bool three = spin_.windows[0] == spin_.windows[1] && spin_.windows[1] == spin_.windows[2];
  if (three) s.symbol = spin_.windows[0];
  if (three && s.symbol == kWishSymbol) {
    // A new wish, held for the next spin; one held now is replaced, even by
    // a smaller one.
    wish_ = spin_.wish >= 0 ? spin_.wish : 0;
    s.kind = held >= 0 ? Settlement::kWishReplaced : Settlement::kWishGranted;
    SetWin(0);
  } else {
    if (three && s.coins > 0) {
      s.kind = Settlement::kPaid;
      s.multiplier = held >= 0 ? kWishMultiplier[held] : 1;
      s.pay = kPay[s.symbol][s.coins - 1] * s.multiplier;
    }
    // This spin used the held wish: it ends here, paid or not.
    s.wishEnded = held >= 0;
    wish_ = -1;
    SetWin(s.pay);
  }
  s.machineEmpty = credits_ == 0;
  s.cashedOutAtLimit = limitCashOut_;
  return s;
}

Money DizizMachine::SettleBeforeLeaving(Settlement* settled) {
  if (pending_) {
    const Settlement s = Settle();
    if (settled != nullptr) *settled = s;
  }
  const Money worth = MoneyInMachine();
  bank_.AddMoney(WorthOf(denomination_, credits_));
  bank_.AddMoney(WorthOf(denomination_, bet_));
  bet_ = 0;
  win_ = 0;
  credits_ = 0;
  wish_ = -1;
  return worth;
}

void DizizMachine::ResetMeters() {
  SubtractCredits(credits_);
  SetBet(0);
  SetWin(0);
}

bool DizizMachine::OutOfMoney() const {
  return !CanBuyOneCredit(denomination_, bank_.GetMoney()) && credits_ == 0 && bet_ == 0;
}

bool DizizMachine::TakeLimitCashOut() {
  const bool was = limitCashOut_;
  limitCashOut_ = false;
  return was;
}

}  // namespace diziz
