#include "games/diziz/rules/DizizMachine.h"

namespace diziz {

DizizMachine::DizizMachine(Wallet& bank, int32_t denomination)
    : MachineMeters(bank, MachineDenomination(denomination), kMaxCoins, kMaxWin) {}

bool DizizMachine::Spin(Random& random) {
  if (pending_ || CoinsBet() <= 0) return false;
  return Spin(DrawSpin(random));
}

bool DizizMachine::Spin(const SpinResult& decided) {
  if (pending_ || CoinsBet() <= 0) return false;
  SetWin(0);
  spin_ = decided;
  pending_ = true;
  return true;
}

Settlement DizizMachine::Settle() {
  Settlement s;
  if (!pending_) return s;
  pending_ = false;
  const int32_t held = wish_;
  s.coins = CoinsBet();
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
  s.machineEmpty = Credits() == 0;
  s.cashedOutAtLimit = LimitCashOutPending();
  return s;
}

Money DizizMachine::SettleBeforeLeaving(Settlement* settled) {
  if (pending_) {
    const Settlement s = Settle();
    if (settled != nullptr) *settled = s;
  }
  wish_ = -1;
  return PayEverythingBack();
}

}  // namespace diziz
