#pragma once
// The bank of a seated gambler: the amount it plays from, capped. Every change
// is kept where the seat's money lives (BankStore.h: the player file, the
// online service, a tournament's bankroll) and reported to the bank observer,
// which shows it and offers the loan and credit dialogs. Seats of one person
// share one bank by reference count.

#include <cstdint>

#include "casino/money/Money.h"
#include "framework/qorObject.h"

class Gambler;

/// The most a bank holds offline, and in internet mode.
inline constexpr int32_t kOfflineBankCap = 1000000000;
inline constexpr int32_t kOnlineBankCap = 2000000000;

/// The cap of the current mode.
int32_t BankCap();

/// Who hears of the banks' changes: the current casino room shows them on the
/// seats' plaques and the chip buttons, and offers the dialogs of a loan come
/// due and of a better credit card. Whether a loan is due or a card earned is
/// the player's record's to say; the observer only shows it.
class BankObserver {
 public:
  virtual ~BankObserver() = default;
  /// The owner's bank changed (`forceDisplay`: shown even between the rounds
  /// of a tournament); `owner` may be null.
  virtual void BankChanged(Gambler* owner, bool forceDisplay) = 0;
  /// A gambler's chosen bet changed.
  virtual void BetChanged(Gambler* owner) = 0;
  /// The person's loan came due and was taken off the bank (blocks until read).
  virtual void OfferLoanRepayment(const char* name) = 0;
  /// The person has earned a better credit card.
  virtual void OfferCreditCard(const char* name) = 0;
};

/// Installs the observer every bank reports to (null: the current room when it
/// is a bank observer, as every casino room is).
void InstallBankObserver(BankObserver* observer);
/// The installed observer, else the current room's; null when nobody listens.
BankObserver* CurrentBankObserver();

class GamblersBank : public qorObject {
 public:
  /// Zero money, one user; the zero is propagated like any amount.
  explicit GamblersBank(Gambler* owner);
  ~GamblersBank() override = default;

  /// Stores the amount (cut to {cap, 0} at or above the cap), reports it to
  /// the observer and keeps it in the owner's store; a person's own money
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
  Gambler* GetOwner() const { return owner_; }

 private:
  /// The loan check, then the credit promotion, each offered by the observer.
  void CheckLoanAndCredit();

  Gambler* owner_;
  Money money_{};
  Money savedBank_{};
  int32_t refCount_ = 1;
  /// The loan and credit checks are running.
  bool checking_ = false;
};
