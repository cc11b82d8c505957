#pragma once
// The meters of a special machine (credits, coins bet, the win) and the money
// moves they share: coins bet from the credits or straight from the bank,
// credits bought (cut to what the bank pays and the meter holds), a win paid
// into the credits, and cash-out. Every coin moves between the seat's wallet
// and the meters, so the wallet plus the worth of credits and coins bet
// changes only by what the machine pays and takes. The wallet is told the
// worth in the machine (Wallet::HoldAside) on every change of it, before the
// bank change that goes with it, so a casino can keep it safe across a crash.
// A machine derives from it and adds its spin.

#include <cstdint>

#include "casino/money/MachineCredits.h"
#include "casino/money/Wallet.h"

class MachineMeters {
 public:
  static constexpr int32_t kMaxCredits = 999999999;

  /// Meters over `bank` at a valid denomination; `maxCoins` coins a spin, the
  /// win meter capped at `maxWin`, the credit meter holding `maxCredits` (at
  /// most kMaxCredits).
  MachineMeters(Wallet& bank, int32_t denomination, int32_t maxCoins, int32_t maxWin,
                int32_t maxCredits = kMaxCredits);
  virtual ~MachineMeters() = default;

  int32_t Denomination() const { return denomination_; }
  int32_t Credits() const { return credits_; }
  int32_t CoinsBet() const { return coinsBet_; }
  int32_t WinCredits() const { return win_; }
  Wallet& Bank() { return bank_; }
  const Wallet& Bank() const { return bank_; }
  /// Worth of the credits plus the coins bet.
  Money MoneyInMachine() const;
  /// Money worth of n credits (capped at $1,000,000,000), and the credits an
  /// amount buys (999,999,999 for amounts beyond the meter).
  Money WorthOf(int32_t credits) const { return CreditsToMoneyCapped(denomination_, credits); }
  int32_t CreditsFor(Money m) const {
    return MoneyToCreditsCapped(denomination_, m.dollars, m.cents, kMaxCredits);
  }

  /// One more coin, from the credits or, with none, from the bank. Nothing
  /// while a spin is under way (`Busy`) or with every coin bet. True when a
  /// coin was bet.
  bool BetOne();
  /// The bet raised to every coin as far as the credits (or the bank) go;
  /// true when a coin was bet.
  bool BetMax();
  /// Credits and coins bet back to the bank; returns what was paid.
  Money CashOut();
  /// Only the credits back to the bank (the coins bet stay bet); returns
  /// what was paid. Nothing while a spin is under way.
  Money CashOutCredits();
  /// Credits bought from the bank by the machine's purchase rule; returns how
  /// many (a count below 1 buys none).
  int32_t BuyCredits(int32_t n);
  /// The out-of-money dialog's reset: credits and coins bet dropped unpaid.
  void ResetMeters();
  /// The player can pay no coin and the machine holds nothing.
  bool OutOfMoney() const;
  /// Set when a win overfilled the credit meter and the machine cashed out;
  /// the display shows the message and clears it.
  bool TakeLimitCashOut();
  bool LimitCashOutPending() const { return limitCashOut_; }
  /// What the last such cash-out paid into the bank.
  Money LimitCashOutPaid() const { return limitCashOutPaid_; }
  /// Counts the meters reaching zero by a payment out of the credits.
  uint32_t Empties() const { return empties_; }

 protected:
  /// A spin is under way: its coins are taken and its result decided.
  virtual bool Busy() const = 0;
  /// Credits and coins bet both reached zero.
  virtual void OnEmptied() {}
  /// What buying n credits takes and gives: by default cut to what the bank
  /// pays (MoneyLess) and to the machine's credit limit, never refused.
  virtual Purchase PlanPurchase(int32_t n) const;

  /// Credits added; above the meter the machine cashes everything out.
  void AddCredits(int32_t n);
  void SubtractCredits(int32_t n);
  void SetBet(int32_t n);
  /// The win meter set; a win goes straight into the credits.
  void SetWin(int32_t n);
  /// The win meter raised by n, which goes into the credits.
  void AddWin(int32_t n);
  /// Leaving: credits and coins bet back to the bank, the meters cleared.
  Money PayEverythingBack();
  /// Up to n coins bet straight from the bank, as far as it pays whole coins;
  /// returns the coins bet.
  int32_t BetFromBank(int32_t n);

 private:
  /// The worth in the machine told to the wallet, then `bankChange` made.
  void MoveBank(Money bankChange);
  /// The worth in the machine told to the wallet when it changed without the
  /// bank (a win, a spin's coins); nothing while a bank move is under way.
  void TellHeld();

  Wallet& bank_;
  int32_t denomination_;
  int32_t maxCoins_;
  int32_t maxWin_;
  int32_t maxCredits_;
  int32_t credits_ = 0;
  int32_t coinsBet_ = 0;
  int32_t win_ = 0;
  bool limitCashOut_ = false;
  Money limitCashOutPaid_;
  uint32_t empties_ = 0;
  bool moving_ = false;
  Money told_{};
};
