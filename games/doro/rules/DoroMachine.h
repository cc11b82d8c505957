#pragma once
// The four-reel machine without presentation: the shared meters (credits at
// the denomination, one or two coins bet, the win), the spin decided the
// moment it starts, its settlement, and the bonus with its collection.

#include <cstdint>

#include "casino/money/MachineMeters.h"
#include "games/doro/rules/DoroOutcome.h"
#include "games/doro/rules/DoroTables.h"

namespace doro {

inline constexpr int32_t kDefaultDenomination = 3;  // $1
inline constexpr int32_t kMaxCredits = MachineMeters::kMaxCredits;
inline constexpr int32_t kMaxCoins = 2;

/// The denomination the machine plays: an index outside 0..10 becomes $1.
constexpr int32_t MachineDenomination(int32_t d) { return ValidDenomination(d) ? d : kDefaultDenomination; }
/// Money worth of n credits, capped at $1,000,000,000.
inline Money WorthOf(int32_t denomination, int32_t credits) {
  return CreditsToMoneyCapped(MachineDenomination(denomination), credits);
}
/// Whole credits an amount buys (999,999,999 for amounts beyond the meter).
inline int32_t CreditsFor(int32_t denomination, Money m) {
  return MoneyToCreditsCapped(MachineDenomination(denomination), m.dollars, m.cents, kMaxCredits);
}

/// What settling a spin did, for the display and the sounds.
struct Settlement {
  bool win = false;
  int32_t symbol = kNoOutcome;  // the winning symbol, kNoOutcome on a loss
  int32_t pay = 0;              // credits paid for the reels
  int32_t collectedSlot = -1;   // the slot a newly collected symbol went into
  bool bonusStarted = false;
  bool collectionCleared = false;  // by the breaker symbol or an emptied machine
  bool machineEmpty = false;       // no credits left after the spin
  bool bonusEnded = false;         // the timer ran out during the spin
  bool cashedOutAtLimit = false;   // the win overfilled the credit meter
};

class DoroMachine : public MachineMeters {
 public:
  /// An empty machine over `bank` at a denomination (made valid).
  DoroMachine(Wallet& bank, int32_t denomination);

  bool BonusRunning() const { return bonusRunning_; }
  bool SpinPending() const { return pending_; }
  const SpinResult& CurrentSpin() const { return spin_; }
  const int32_t* Collection() const { return collection_; }
  /// Filled slots, counted up to the first empty one.
  int32_t CollectedCount() const;

  /// Starts a spin of the coins bet and decides it at once; false without
  /// coins bet or while a spin is under way. A spin begun with no bonus
  /// running empties the collection first.
  bool Spin(Random& random);
  /// The same with the result already drawn.
  bool Spin(const SpinResult& decided);
  /// Pays the decided spin into the credits, collects and starts or clears
  /// the bonus. Nothing without a spin under way.
  Settlement Settle();
  /// The bonus timer has run out. When the machine is idle the bonus ends at
  /// once (the caller then pays the collection); during a spin it ends when
  /// that spin is settled.
  void BonusTimerExpired();
  /// With no bonus running, pays the collection (once) into the credits and
  /// the win meter; returns the pay.
  int32_t PayBonusCollection();
  /// Empties the bonus collection.
  void ClearCollection();
  /// Before the room is left: a spin under way is settled first (with the
  /// collection it may have completed), then credits and coins bet go back.
  Money SettleBeforeLeaving(Settlement* settled = nullptr);
  /// Counts the collection being emptied; the display follows it.
  uint32_t Clears() const { return clears_; }

 protected:
  bool Busy() const override { return pending_; }
  /// An emptied machine with no bonus running empties its collection too.
  void OnEmptied() override;

 private:
  int32_t Collect(int32_t symbol);

  bool bonusRunning_ = false;
  bool timerExpired_ = true;
  bool pending_ = false;
  uint32_t clears_ = 0;
  SpinResult spin_;
  int32_t collection_[kCollectionSlots];
};

}  // namespace doro
