#pragma once
// The bank of a seated gambler: the amount it plays from, capped. Every change
// is kept where the seat's money lives (BankStore.h: the player file, the
// online service, a tournament's bankroll) and reported, through the seat
// that owns the bank (BankOwner.h), to the bank observer (BankObserver.h),
// which shows it and offers the loan and credit dialogs. Seats of one person
// share one bank by reference count.

#include <cstdint>

#include "casino/money/Money.h"
#include "framework/qorObject.h"

class BankOwner;

/// The cap of the current mode (kOfflineBankCap, kOnlineBankCap).
int32_t BankCap();

class GamblersBank : public qorObject {
 public:
  /// Zero money, one user; the zero is propagated like any amount.
  explicit GamblersBank(BankOwner* owner);
  ~GamblersBank() override = default;

  /// Stores the amount (cut to {cap, 0} at or above the cap), reports it
  /// through the owner and keeps it in the owner's store; a person's own money
  /// then has its loan and credit checked (unless only displayed).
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
  /// Fills the bank from the owner's store when it sits down or the table changes.
  void Load();

  /// The player's real bank, set aside while a tournament bankroll is played.
  void SetSavedBank(const Money& bank) { savedBank_ = bank; }
  const Money& GetSavedBank() const { return savedBank_; }
  int32_t GetRefCount() const { return refCount_; }
  void AddRef() { ++refCount_; }
  /// Drops one user; true when none is left (the caller deletes the bank).
  bool Release() { return --refCount_ <= 0; }
  BankOwner* GetOwner() const { return owner_; }

 private:
  /// The loan check, then the credit promotion, each offered by the observer.
  void CheckLoanAndCredit();

  BankOwner* owner_;
  Money money_{};
  Money savedBank_{};
  int32_t refCount_ = 1;
  /// The loan and credit checks are running.
  bool checking_ = false;
};
