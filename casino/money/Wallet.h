#pragma once
// The money behind a seat: the one interface every game's rules take stakes
// from and pay settlements into. At the tables a gambler's bank stands behind it
// (casino/GamblerWallet.h); the simulator and the tests use a plain purse.

#include "casino/money/Money.h"
#include "casino/money/MoneyAside.h"

class Wallet {
 public:
  virtual ~Wallet() = default;
  /// What the seat holds now.
  virtual Money GetMoney() const = 0;
  /// Adds `delta` (negative to take money out).
  virtual void AddMoney(Money delta) = 0;
  /// The seat now has `held` out of its bank at `place`, and `bankChange` is
  /// the change of its bank that goes with it (made right after this call): a
  /// casino keeping a record of money in play writes it down. Nothing here.
  virtual void HoldAside(AsidePlace /*place*/, Money /*held*/, Money /*bankChange*/) {}
};

/// Money between a seat's bank and its bets on a table: the wallet hears first
/// what the seat then has in bets not yet settled (`onTable`, the table's
/// state after the move), then `bankChange` is made (none: a bet was lost or
/// moved, only what is on the table changed).
inline void MoveTableMoney(Wallet& wallet, Money onTable, Money bankChange) {
  wallet.HoldAside(AsidePlace::kTableBets, onTable, bankChange);
  if (MoneyToCents(bankChange) != 0) wallet.AddMoney(bankChange);
}

/// A wallet that only holds its amount.
class Purse : public Wallet {
 public:
  explicit Purse(Money money = {}) : money_(money) {}
  Money GetMoney() const override { return money_; }
  void AddMoney(Money delta) override { money_ = MoneyAdd(money_, delta); }

 private:
  Money money_;
};
