#pragma once
// The house dialogs that are up, one pointer per kind, as the dialogs
// themselves see them: each clears its pointer as it goes. The house dialogs
// (casino/dialogs/HouseDialogs.h) set them as they open the dialogs.

class CashierDialog;
class CasinoGameDialog;
class CreditDialog;
class DialogHost;
class HOFDialog;
class OutOfMoneyDialog;

class OpenHouseDialogs {
 public:
  virtual ~OpenHouseDialogs() = default;

  HOFDialog* GetHallOfFameDialog() const { return hallOfFame_; }
  OutOfMoneyDialog* GetOutOfMoneyDialog() const { return outOfMoney_; }
  CashierDialog* GetCashierDialog() const { return cashier_; }
  CreditDialog* GetCreditDialog() const { return credit_; }
  CasinoGameDialog* GetGameDialog() const { return gameDialog_; }
  /// The dialogs' buttons clear their pointer as they dispose the dialog.
  /// (Also run by the dialogs' destructors, so a room that goes with a
  /// dialog up leaves no pointer behind.)
  void Forget(const OutOfMoneyDialog* dialog) {
    if (outOfMoney_ == dialog) outOfMoney_ = nullptr;
  }
  void Forget(const CashierDialog* dialog) {
    if (cashier_ == dialog) cashier_ = nullptr;
  }
  void Forget(const CreditDialog* dialog) {
    if (credit_ == dialog) credit_ = nullptr;
  }
  void Forget(const HOFDialog* dialog) {
    if (hallOfFame_ == dialog) hallOfFame_ = nullptr;
  }
  void Forget(const CasinoGameDialog* dialog) {
    if (gameDialog_ == dialog) gameDialog_ = nullptr;
  }
  /// The tournament-seats flag: set when the Players tab's seats were edited
  /// during a tournament of that room; a room built later has it clear.
  void LockTournamentSeats(const DialogHost* room) { seatsLockedRoom_ = room; }
  bool AreTournamentSeatsLocked(const DialogHost* room) const { return room && seatsLockedRoom_ == room; }

 protected:
  OutOfMoneyDialog* outOfMoney_ = nullptr;
  CashierDialog* cashier_ = nullptr;
  CreditDialog* credit_ = nullptr;
  CasinoGameDialog* gameDialog_ = nullptr;
  HOFDialog* hallOfFame_ = nullptr;
  const DialogHost* seatsLockedRoom_ = nullptr;
};

/// The program's one set of house dialogs as the dialogs see it.
OpenHouseDialogs& GetOpenHouseDialogs();
