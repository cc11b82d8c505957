#pragma once
// The bank of a seated gambler: the amount it plays from, capped, kept in the
// player's record or file whenever it changes, and the place where the casino
// notices that a loan is due or a better credit card is earned. Seats of one
// person share one bank by reference count.

#include <cstdint>

#include "casino/money/Money.h"
#include "framework/qorObject.h"

class Gambler;

/// The most a bank holds offline, and in internet mode.
inline constexpr int32_t kOfflineBankCap = 1000000000;
inline constexpr int32_t kOnlineBankCap = 2000000000;

/// The cap of the current mode.
int32_t BankCap();

class GamblersBank : public qorObject {
 public:
  /// Zero money, one user; the zero is propagated like any amount.
  explicit GamblersBank(Gambler* owner);
  ~GamblersBank() override = default;

  /// Stores the amount (cut to {cap, 0} at or above the cap) and propagates it:
  /// the room's display, the player's record or file, and, for a person
  /// outside a tournament, the loan and credit checks.
  void SetMoney(const Money* amount, bool forceDisplay, bool noStatistics);
  /// Takes the amount as it is, without showing, storing or checking it (a
  /// seat's bank carried over when the players change, a tournament's end).
  void Assign(const Money& amount) { money_ = amount; }
  /// SetMoney (money + delta); a sum at or above the cap becomes {cap, 0}.
  void AddMoney(const Money* delta);
  void GetMoney(Money* out) const { *out = money_; }
  const Money& GetMoney() const { return money_; }
  int32_t GetDollars() const { return money_.dollars; }
  int8_t GetCents() const { return static_cast<int8_t>(money_.cents); }
  /// Fills the bank from the owner's source when it sits down or the table changes.
  void Load();

  /// The player's real bank, set aside while a tournament bankroll is played.
  void SetSavedBank(const Money& bank) { savedBank_ = bank; }
  const Money& GetSavedBank() const { return savedBank_; }
  int32_t GetRefCount() const { return refCount_; }
  void AddRef() { ++refCount_; }
  /// Drops one user; true when none is left (the caller deletes the bank).
  bool Release() { return --refCount_ <= 0; }
  Gambler* GetOwner() const { return owner_; }

 private:
  /// The loan check, then the credit promotion, with their dialogs.
  void CheckLoanAndCredit();

  Gambler* owner_;
  Money money_{};
  Money savedBank_{};
  int32_t refCount_ = 1;
  /// The loan and credit checks are running.
  bool checking_ = false;
};
