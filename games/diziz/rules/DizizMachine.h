#pragma once
// The money side of the three-window machine, without presentation: credits
// at the machine's denomination, one to three coins bet, the spin (decided
// the moment it starts, the wish it may grant too), its settlement with the
// held wish's multiplier, and cash-out. A wish is held for exactly one spin:
// the spin after the one that granted it uses it, and settling that spin ends
// it (or replaces it, when it shows three wish symbols again).

#include <cstdint>

#include "casino/money/MachineCredits.h"
#include "casino/money/Wallet.h"
#include "games/diziz/rules/DizizOutcome.h"
#include "games/diziz/rules/DizizTables.h"

namespace diziz {

inline constexpr int32_t kDefaultDenomination = 3;  // $1
inline constexpr int32_t kMaxCredits = 999999999;
inline constexpr int32_t kMaxWin = 999999;

constexpr int32_t MachineDenomination(int32_t d) { return ValidDenomination(d) ? d : kDefaultDenomination; }
/// Money worth of n credits, capped at $1,000,000,000.
inline Money WorthOf(int32_t denomination, int32_t credits) {
  return CreditsToMoneyCapped(MachineDenomination(denomination), credits);
}
/// Whole credits an amount buys (999,999,999 for amounts beyond the meter).
inline int32_t CreditsFor(int32_t denomination, Money m) {
  return MoneyToCreditsCapped(MachineDenomination(denomination), m.dollars, m.cents, kMaxCredits);
}

/// What settling a spin did.
struct Settlement {
  enum Kind { kLoss, kPaid, kWishGranted, kWishReplaced };
  Kind kind = kLoss;
  int32_t symbol = kNoOutcome;  // the symbol shown three times
  int32_t coins = 0;
  int32_t pay = 0;          // credits paid, the multiplier applied
  int32_t multiplier = 1;   // the held wish's, 1 without one
  bool wishEnded = false;   // a held wish was used up by this spin
  bool machineEmpty = false;
  bool cashedOutAtLimit = false;
};

class DizizMachine {
 public:
  DizizMachine(Wallet& bank, int32_t denomination);

  int32_t Denomination() const { return denomination_; }
  int32_t Credits() const { return credits_; }
  int32_t Bet() const { return bet_; }
  int32_t Win() const { return win_; }
  /// The held wish's index, -1 without one.
  int32_t Wish() const { return wish_; }
  bool SpinPending() const { return pending_; }
  const SpinResult& CurrentSpin() const { return spin_; }
  Wallet& Bank() { return bank_; }
  Money MoneyInMachine() const;

  // Game actions; each does nothing while a spin is under way.
  void BetOne();
  void BetMax();
  bool Spin(Random& random);
  bool Spin(const SpinResult& decided);
  Money CashOut();

  /// Credits bought (cut to the bank and the meter); returns how many.
  int32_t BuyCredits(int32_t n);
  /// Pays the decided spin and moves the wish on. Nothing without a spin.
  Settlement Settle();
  /// Before the room is left: a spin under way is settled first, then credits
  /// and the bet go back; a held wish is lost with the machine.
  Money SettleBeforeLeaving(Settlement* settled = nullptr);
  void ResetMeters();
  bool OutOfMoney() const;
  bool TakeLimitCashOut();
  /// Counts the meters reaching zero (credits and bet both 0).
  uint32_t Empties() const { return empties_; }

 private:
  void AddCredits(int32_t n);
  void SubtractCredits(int32_t n);
  void SetBet(int32_t n);
  void SetWin(int32_t n);
  void BetFromBank(int32_t n);
  void TakeFromBank(Money m);

  Wallet& bank_;
  int32_t denomination_;
  int32_t credits_ = 0;
  int32_t bet_ = 0;
  int32_t win_ = 0;
  int32_t wish_ = -1;
  bool pending_ = false;
  bool limitCashOut_ = false;
  uint32_t empties_ = 0;
  SpinResult spin_;
};

}  // namespace diziz
