#pragma once
// Where a seat's bank is kept between its changes: the player file offline, the
// online service over the internet, the tournament's bankroll while a
// tournament runs. A bank asks the one choice below whenever it loads or
// changes, so a table that keeps its banks elsewhere installs a route of its
// own and neither the bank nor the room changes.

#include "casino/money/Money.h"

class BankOwner;

class BankStore {
 public:
  virtual ~BankStore() = default;
  /// The amount the seat's bank starts from when it sits down or the table
  /// changes; a store that plays other money sets the person's real bank aside
  /// in `savedBank`. `owner` may be null (a bank nobody sits with).
  virtual Money Load(const BankOwner* owner, Money* savedBank) = 0;
  /// Keeps what the seat's bank now holds (`noStatistics`: the change is no
  /// result of play and books nothing). True when it was the person's own
  /// money, so that the change may bring the loan and credit offers.
  virtual bool Keep(const BankOwner& owner, const Money& amount, bool noStatistics) = 0;
  /// A person's bank loaded from here may bring the loan and credit offers.
  virtual bool OffersOnLoad() const { return true; }
};

/// Offline: a person's bank in the player's record and file (booked to the
/// statistics of the game played, or of keno while its tickets are open), a
/// computer's in the record bound to its figure.
BankStore& PlayerFileBankStore();
/// Over the internet the online service holds the banks: nothing is written here.
BankStore& OnlineBankStore();
/// A computer's bank into the record bound to its figure (offline only; its
/// bank is no person's money, in a tournament as at any table).
void KeepComputerBank(const BankOwner& owner, const Money& amount);

/// A route asked before the house's choice: the store of that seat's bank, or
/// null to leave the choice to the house.
using BankStoreRoute = BankStore* (*)(const BankOwner* owner);
/// Installs the route (null: none).
void SetBankStoreRoute(BankStoreRoute route);
/// The one choice: the installed route's store, else the tournament bankroll
/// while the current room plays a tournament, else the online service over the
/// internet, else the player file.
BankStore& BankStoreOf(const BankOwner* owner);
