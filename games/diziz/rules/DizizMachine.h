#pragma once
// The three-window machine without presentation: the shared meters (credits
// at the denomination, one to three coins bet, the win), the spin decided the
// moment it starts (the wish it may grant too), and its settlement with the
// held wish's multiplier. A wish is held for exactly one spin: the spin after
// the one that granted it uses it, and settling that spin ends it (or
// replaces it, when it shows three wish symbols again).

#include <cstdint>

#include "casino/money/MachineMeters.h"
#include "games/diziz/rules/DizizOutcome.h"
#include "games/diziz/rules/DizizTables.h"

namespace diziz {

inline constexpr int32_t kDefaultDenomination = 3;  // $1
inline constexpr int32_t kMaxCredits = MachineMeters::kMaxCredits;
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
  int32_t pay = 0;         // credits paid, the multiplier applied
  int32_t multiplier = 1;  // the held wish's, 1 without one
  bool wishEnded = false;  // a held wish was used up by this spin
  bool machineEmpty = false;
  bool cashedOutAtLimit = false;
};

class DizizMachine : public MachineMeters {
 public:
  DizizMachine(Wallet& bank, int32_t denomination);

  int32_t Bet() const { return CoinsBet(); }
  int32_t Win() const { return WinCredits(); }
  /// The held wish's index, -1 without one.
  int32_t Wish() const { return wish_; }
  bool SpinPending() const { return pending_; }
  const SpinResult& CurrentSpin() const { return spin_; }

  /// Starts a spin of the coins bet and decides it at once (its wish too);
  /// false without coins bet or while a spin is under way.
  bool Spin(Random& random);
  bool Spin(const SpinResult& decided);
  /// Pays the decided spin and moves the wish on. Nothing without a spin.
  Settlement Settle();
  /// Before the room is left: a spin under way is settled first, then credits
  /// and the bet go back; a held wish is lost with the machine.
  Money SettleBeforeLeaving(Settlement* settled = nullptr);

 protected:
  bool Busy() const override { return pending_; }

 private:
  int32_t wish_ = -1;
  bool pending_ = false;
  SpinResult spin_;
};

}  // namespace diziz
