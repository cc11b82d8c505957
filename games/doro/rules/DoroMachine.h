#pragma once
// The money side of the four-reel machine, without presentation: credits at
// the machine's denomination, one or two coins bet, the spin (decided the
// moment it starts), its settlement, the bonus collection and cash-out. Every
// coin moves between the seat's wallet and the machine's meters, so the
// wallet plus the worth of credits and coins bet changes only by what spins
// win and lose.

#include <cstdint>

#include "casino/money/MachineCredits.h"
#include "casino/money/Wallet.h"
#include "games/doro/rules/DoroOutcome.h"
#include "games/doro/rules/DoroTables.h"

namespace doro {

inline constexpr int32_t kDefaultDenomination = 3;  // $1
inline constexpr int32_t kMaxCredits = 999999999;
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

class DoroMachine {
 public:
  /// An empty machine over `bank` at a denomination (made valid).
  DoroMachine(Wallet& bank, int32_t denomination);

  int32_t Denomination() const { return denomination_; }
  int32_t Credits() const { return credits_; }
  int32_t CoinsBet() const { return coinsBet_; }
  int32_t WinCredits() const { return winCredits_; }
  bool BonusRunning() const { return bonusRunning_; }
  bool SpinPending() const { return pending_; }
  const SpinResult& CurrentSpin() const { return spin_; }
  const int32_t* Collection() const { return collection_; }
  /// Filled slots, counted up to the first empty one.
  int32_t CollectedCount() const;
  Wallet& Bank() { return bank_; }
  /// Worth of the credits plus the coins bet.
  Money MoneyInMachine() const;

  // Game actions; each does nothing while a spin is under way (its coins are
  // already taken and its result decided).
  void BetOne();
  void BetMax();
  /// Starts a spin of the coins bet and decides it at once; false without
  /// coins bet or while a spin is under way. A spin begun with no bonus
  /// running empties the collection first.
  bool Spin(Random& random);
  /// The same with the result already drawn.
  bool Spin(const SpinResult& decided);
  /// Credits and coins bet back to the bank; returns what was paid.
  Money CashOut();

  /// Credits bought from the bank (cut to what the bank pays and the meter
  /// holds; a count below 1 buys nothing). Returns the credits bought.
  int32_t BuyCredits(int32_t n);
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
  /// The out-of-money dialog's reset: credits and coins bet dropped unpaid.
  void ResetMeters();
  /// The player can pay no coin and the machine holds nothing.
  bool OutOfMoney() const;
  /// Set when the credit meter overfilled and the machine cashed out; the
  /// display shows the message and clears it.
  bool TakeLimitCashOut();
  /// Counts of the collection being emptied and of the meters reaching zero
  /// by a payment out of the credits; the display follows them.
  uint32_t Clears() const { return clears_; }
  uint32_t Empties() const { return empties_; }

 private:
  void AddCredits(int32_t n);
  void SubtractCredits(int32_t n);
  void SetBet(int32_t n);
  void SetWin(int32_t n);
  void AddWin(int32_t n);
  void BetFromBank(int32_t n);
  int32_t Collect(int32_t symbol);
  void TakeFromBank(Money m);

  Wallet& bank_;
  int32_t denomination_;
  int32_t credits_ = 0;
  int32_t coinsBet_ = 0;
  int32_t winCredits_ = 0;
  bool bonusRunning_ = false;
  bool timerExpired_ = true;
  bool pending_ = false;
  bool limitCashOut_ = false;
  uint32_t clears_ = 0;
  uint32_t empties_ = 0;
  SpinResult spin_;
  int32_t collection_[kCollectionSlots];
};

}  // namespace doro
