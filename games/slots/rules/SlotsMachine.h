#pragma once
// The money side of one slot machine, without presentation: credits at the
// machine's denomination, coins bet, the pull (decided the moment it starts),
// its settlement with the progressive jackpot, the broken fruit machine's
// prize and repairman, the vehicle prize, and cash-out. Every coin moves
// between the seat's wallet and the machine's counters (the casino's machine
// meters), so the wallet plus the worth of credits and coins bet changes only
// by what pulls win and lose.

#include <cstdint>

#include "casino/money/MachineMeters.h"
#include "games/slots/rules/SlotsOutcome.h"
#include "games/slots/rules/SlotsTypes.h"

namespace slots {

// Credits and denominations are the casino's (casino/money/MachineCredits.h).
using ::AffordableCredits;
using ::BuyResult;
using ::CanBuyOneCredit;
using ::CentsPerCredit;
using ::CreditsToMoney;
using ::DollarsPerCredit;
using ::kDenominationCount;
using ::MoneyToCredits;

inline constexpr int32_t kMaxCreditsBought = 999999;
inline constexpr int32_t kFullCredits = 1000000;  // at or above it the machine takes no bet

/// The progressive jackpot (0..4) a denomination plays for, the credits a
/// jackpot of `dollars` pays there, and the key that resets it.
int32_t JackpotIndexOf(int32_t denomination);
int32_t JackpotCredits(int32_t denomination, int32_t dollars);
int32_t JackpotResetKey(int32_t denomination);

struct Settlement {
  int32_t winCredits = 0;      // credits paid into the machine
  int32_t resetJackpotKey = -1;  // a progressive jackpot won: reset it with this key
  bool vehiclePending = false;   // the vehicle prize is paid by AwardVehicle
  bool marqueeFlash = false;     // types 11 and 12: the prize flashes on the marquee
  int32_t rank = -1;             // the win's rank for the bell, -1 no win
};

/// The meters refuse a purchase past the machine's limits (the slot machines'
/// rule); a win may take the credits past them, up to the meters' own limit.
class SlotsMachine : public MachineMeters {
 public:
  /// A machine of `type` at `denomination` over `bank`; empty and open.
  SlotsMachine(Wallet& bank, int32_t type, int32_t denomination, bool hasVehiclePrize);

  /// The set-up's broken fruit rule on a Progressive machine: one time in 20,
  /// or always with "AlwaysBrokenFruit", it becomes type 12 with an allowance
  /// of 30..59 pulls; a Progressive machine never carries the vehicle. Returns
  /// the type now.
  int32_t ApplyBrokenFruitRule(bool alwaysBroken, Random& random);

  int32_t Type() const { return type_; }
  int32_t MaxCoins() const { return MachineTypeOf(type_).maxCoins; }
  int32_t TimesPulled() const { return timesPulled_; }
  int32_t TimesAllowed() const { return timesAllowed_; }
  void SetTimesAllowed(int32_t n) { timesAllowed_ = n; }
  bool ClosedForRepair() const { return closed_; }
  bool HasVehiclePrize() const { return hasVehiclePrize_; }
  bool PullPending() const { return pending_; }
  bool VehiclePending() const { return vehiclePending_; }
  const Pull& CurrentPull() const { return pull_; }
  int32_t Affordable() const { return AffordableCredits(Denomination(), Bank().GetMoney()); }

  /// Buys up to n credits from the bank (cut to what the bank pays and what
  /// the machine holds); `worth` gets what was taken.
  BuyResult BuyCredits(int32_t n, Money* worth = nullptr);
  /// False when the machine is full with credits (nothing changes).
  bool BetOne();
  bool BetMax();
  /// Whether the bet buttons may be used now.
  bool BetButtonsEnabled() const;
  /// Spin (and the arm) want coins bet; Cash Out wants credits.
  bool SpinEnabled() const { return CoinsBet() > 0 && !pending_ && !closed_; }
  bool CashOutEnabled() const { return Credits() > 0 && !pending_; }
  /// Bet Max, then Spin; false when the machine is full with credits.
  bool PlayMax(bool hitJackpot, OutcomeMemory& memory, Random& random);
  /// Starts a pull of the coins bet and decides it at once; false without
  /// coins bet, while a pull is pending or once the machine is closed.
  bool Spin(bool hitJackpot, OutcomeMemory& memory, Random& random);
  /// Pays the decided pull: the win into the credits (the progressive jackpot
  /// of `jackpotDollars` on type 11, 100..5099 credits on type 12), or holds
  /// it for the vehicle prize. Nothing without a pending pull.
  Settlement SettlePull(int32_t jackpotDollars, Random& random);
  /// Pays the vehicle's worth into the bank and clears the pull.
  void AwardVehicle(int32_t worthDollars);
  /// The broken fruit machine's repairman is due (checked after each pull).
  bool RepairmanDue() const { return type_ == kBrokenFruitType && !closed_ && timesPulled_ > timesAllowed_; }
  void CloseForMaintenance() { closed_ = true; }
  bool CanInsertMoney() const { return !closed_; }
  /// The credits' worth to the bank; the coins bet stay. Returns the worth.
  Money CashOut();
  /// Before the room is left: a pending pull is settled first (a vehicle
  /// too), then credits and coins bet go back to the bank.
  Money SettleBeforeLeaving(int32_t jackpotDollars, int32_t vehicleDollars, Random& random,
                            Settlement* settled = nullptr);

 protected:
  /// A pull under way. (A machine closed for repair takes no coin either,
  /// but still cashes its credits out.)
  bool Busy() const override { return pending_; }
  Purchase PlanPurchase(int32_t n) const override;

 private:
  int32_t type_;
  bool hasVehiclePrize_;
  int32_t timesPulled_ = 0;
  int32_t timesAllowed_ = 0;
  bool closed_ = false;
  bool pending_ = false;
  bool vehiclePending_ = false;
  Pull pull_;
};

}  // namespace slots
