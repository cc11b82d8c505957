#pragma once
// Who hears of the banks' and the chosen bets' changes: the current casino
// room shows them on the seats' plaques and the chip buttons, and offers the
// dialogs of a loan come due and of a better credit card. Whether a loan is
// due or a card earned is the player's record's to say; the observer only
// shows it.

class Gambler;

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
