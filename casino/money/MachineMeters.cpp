/*
 * Keeps a machine's credits, coins bet and win in step with the wallet. Bank moves change the
 * meters first, with TellHeld kept quiet, and then call MoveBank, which reports the new worth
 * before changing the bank. Other changes are reported by TellHeld, which compares with told_, the
 * last worth reported, and skips an equal one.
 */
#include "casino/money/MachineMeters.h"

#include <climits>

MachineMeters::MachineMeters(Wallet& bank, int32_t denomination, int32_t maxCoins, int32_t maxWin,
                             int32_t maxCredits)
    : bank_(bank),
      denomination_(denomination),
      maxCoins_(maxCoins),
      maxWin_(maxWin),
      maxCredits_(maxCredits > 0 && maxCredits < kMaxCredits ? maxCredits : kMaxCredits) {}

// The win is left out because SetWin and AddWin already put it into the credits.
Money MachineMeters::MoneyInMachine() const { return MoneyAdd(WorthOf(credits_), WorthOf(coinsBet_)); }

void MachineMeters::MoveBank(Money bankChange) {
  told_ = MoneyInMachine();
  bank_.HoldAside(AsidePlace::kMachine, told_, bankChange);
  bank_.AddMoney(bankChange);
}

void MachineMeters::TellHeld() {
  if (moving_) return;
  const Money held = MoneyInMachine();
  if (held == told_) return;
  told_ = held;
  bank_.HoldAside(AsidePlace::kMachine, held, Money{});
}

void MachineMeters::AddCredits(int32_t n) {
  // A win may be as large as a credit count goes: the sum saturates, and
  // anything past the machine's limit is cashed out.
  const int64_t sum = int64_t{credits_} + n;
  credits_ = sum > INT32_MAX ? INT32_MAX : static_cast<int32_t>(sum);
  if (credits_ > maxCredits_) {
    limitCashOut_ = true;
    limitCashOutPaid_ = CashOut();
  }
  TellHeld();
}

void MachineMeters::SubtractCredits(int32_t n) {
  credits_ -= n;
  TellHeld();
  if (credits_ == 0 && coinsBet_ == 0) {
    ++empties_;
    OnEmptied();
  }
}

void MachineMeters::SetBet(int32_t n) {
  coinsBet_ = n > maxCoins_ ? maxCoins_ : n;
  TellHeld();
}

void MachineMeters::SetWin(int32_t n) {
  win_ = n > maxWin_ ? maxWin_ : n;
  if (win_ > 0) AddCredits(win_);
}

void MachineMeters::AddWin(int32_t n) {
  const int64_t total = int64_t{win_} + n;
  // The cap applies to the meter only; the credits receive the whole n. The meter is set first
  // because AddCredits may cash out and clear it.
  win_ = static_cast<int32_t>(total > maxWin_ ? maxWin_ : total);
  if (n > 0) AddCredits(n);
}

int32_t MachineMeters::BetFromBank(int32_t n) {
  Money cost = WorthOf(n);
  const Money bank = bank_.GetMoney();
  if (MoneyLess(bank, cost)) {
    // A bank of $0.60 asked for five quarters covers two, so the cost becomes $0.50.
    n = CreditsFor(bank);
    if (n > maxCoins_ - coinsBet_) n = maxCoins_ - coinsBet_;
    if (n <= 0) return 0;  // a bank that pays no coin changes nothing
    cost = WorthOf(n);
  }
  moving_ = true;
  SetBet(coinsBet_ + n);
  moving_ = false;
  MoveBank(MoneySubtract(Money{}, cost));
  return n;
}

bool MachineMeters::BetOne() {
  if (Busy() || coinsBet_ >= maxCoins_) return false;
  if (credits_ == 0) return BetFromBank(1) > 0;
  // Credits become coins bet: the worth in the machine stays, so nothing is
  // told in between.
  moving_ = true;
  // The bet rises before the credit goes: with one credit and no coins bet, the other order would
  // leave both at 0 for a moment and call OnEmptied.
  SetBet(coinsBet_ + 1);
  SubtractCredits(1);
  moving_ = false;
  TellHeld();
  return true;
}

bool MachineMeters::BetMax() {
  if (Busy() || coinsBet_ >= maxCoins_) return false;
  const int32_t need = maxCoins_ - coinsBet_;
  if (credits_ == 0) return BetFromBank(need) > 0;
  moving_ = true;
  if (credits_ > need) {
    SubtractCredits(need);
    SetBet(maxCoins_);
  } else {
    // With 2 credits and 3 coins needed, both go into the bet, again raised first so the machine
    // does not count as emptied.
    SetBet(coinsBet_ + credits_);
    SubtractCredits(credits_);
  }
  moving_ = false;
  TellHeld();
  return true;
}

Money MachineMeters::CashOut() {
  if (Busy()) return Money{};
  Money a = WorthOf(credits_);
  const Money b = WorthOf(coinsBet_);
  moving_ = true;
  // Cleared before the credits, so that SubtractCredits finds both at 0 and calls OnEmptied.
  SetBet(0);
  SetWin(0);
  SubtractCredits(credits_);
  moving_ = false;
  // WorthOf caps only coins of $5 and up; a $1 machine overfilled by a win can be worth more until
  // this line.
  if (a.dollars >= kMachineMoneyCapDollars) a = MakeMoney(kMachineMoneyCapDollars, 0);
  const Money paid = MoneyAdd(a, b);
  MoveBank(paid);
  return paid;
}

Purchase MachineMeters::PlanPurchase(int32_t n) const {
  return PlanCappedPurchase(denomination_, n, credits_, bank_.GetMoney(), maxCredits_);
}

Money MachineMeters::CashOutCredits() {
  if (Busy()) return Money{};
  const Money paid = WorthOf(credits_);
  moving_ = true;
  SubtractCredits(credits_);
  moving_ = false;
  if (MoneyToCents(paid) != 0) MoveBank(paid);
  return paid;
}

int32_t MachineMeters::BuyCredits(int32_t n) {
  const Purchase p = PlanPurchase(n);
  if (p.result != BuyResult::kBought) return 0;
  moving_ = true;
  // The default plan stays within maxCredits_, so no limit cash-out starts here; one would clear
  // moving_ and change the bank in the middle of the purchase.
  AddCredits(p.credits);
  moving_ = false;
  MoveBank(MoneySubtract(Money{}, p.cost));
  return p.credits;
}

Money MachineMeters::PayEverythingBack() {
  const Money worth = MoneyInMachine();
  // The fields are set directly, so Busy is not asked, OnEmptied is not called and empties_ does
  // not rise.
  coinsBet_ = 0;
  win_ = 0;
  credits_ = 0;
  // One bank change with the meters cleared, so the record of money in play
  // always goes with the bank.
  MoveBank(worth);
  return worth;
}

void MachineMeters::ResetMeters() {
  // With moving_ clear, TellHeld reports each drop in worth, and the bank receives nothing.
  SubtractCredits(credits_);
  SetBet(0);
  SetWin(0);
}

bool MachineMeters::OutOfMoney() const {
  return !CanBuyOneCredit(denomination_, bank_.GetMoney()) && credits_ == 0 && coinsBet_ == 0;
}

bool MachineMeters::TakeLimitCashOut() {
  const bool was = limitCashOut_;
  limitCashOut_ = false;
  return was;
}
