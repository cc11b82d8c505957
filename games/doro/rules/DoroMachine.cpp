/*
 * Plays a spin in two steps: Spin fixes the result and marks it pending, and Settle later pays it,
 * moves the bonus on and frees the machine. Both Spin overloads refuse until that settlement is
 * done. The collection fills from the left during a bonus, and PayBonusCollection pays it once the
 * bonus is over.
 */
#include "games/doro/rules/DoroMachine.h"

namespace doro {

DoroMachine::DoroMachine(Wallet& bank, int32_t denomination)
    : MachineMeters(bank, MachineDenomination(denomination), kMaxCoins, kMaxCredits) {
  for (int32_t& slot : collection_) slot = -1;
}

int32_t DoroMachine::CollectedCount() const {
  int32_t n = 0;
  while (n < kCollectionSlots && collection_[n] != -1) ++n;
  return n;
}

void DoroMachine::OnEmptied() {
  if (!bonusRunning_) ClearCollection();
}

bool DoroMachine::Spin(Random& random) {
  if (pending_ || CoinsBet() <= 0) return false;
  return Spin(DrawSpin(random));
}

bool DoroMachine::Spin(const SpinResult& decided) {
  if (pending_ || CoinsBet() <= 0) return false;
  SetWin(0);
  if (!bonusRunning_) ClearCollection();
  spin_ = decided;
  pending_ = true;
  return true;
}

int32_t DoroMachine::Collect(int32_t symbol) {
  for (int32_t i = 0; i < kCollectionSlots; ++i) {
    // A symbol already held takes no second slot. Filling from the left leaves no gaps, which
    // CollectedCount relies on when it stops at the first -1.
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
  // Read before SetBet(0) clears it, since the pay is per coin: symbol 4 with two coins pays 50 *
  // 2 = 100.
  const int32_t coins = CoinsBet();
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
  if (Credits() == 0) {
    s.machineEmpty = true;
    if (!bonusRunning_) {
      ClearCollection();
      s.collectionCleared = true;
    }
  }
  // Comes after the empty-machine check, where the bonus still counts as running, so a last spin
  // that leaves no credits keeps its collection for PayBonusCollection.
  if (bonusRunning_ && timerExpired_) {
    bonusRunning_ = false;
    s.bonusEnded = true;
  }
  s.cashedOutAtLimit = LimitCashOutPending();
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
  // Emptied without ClearCollection, so paying a collection does not raise Clears().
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
  return PayEverythingBack();
}

}  // namespace doro
