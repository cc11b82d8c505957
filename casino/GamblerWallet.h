#pragma once
// A gambler's bank seen as a seat's wallet: the one adapter between the casino's
// gamblers and the games' rules. It follows whatever bank the gambler holds at
// the moment (a reseat can replace it), so no bank pointer is kept.

#include "casino/money/Wallet.h"

class Gambler;

class GamblerWallet : public Wallet {
 public:
  explicit GamblerWallet(Gambler* gambler) : gambler_(gambler) {}
  /// The bank's amount, nothing while the gambler holds no bank.
  Money GetMoney() const override;
  /// Into the bank the gambler holds now; dropped while it holds none.
  void AddMoney(Money delta) override;
  /// A real person's money in play is written down by the casino (a
  /// tournament bankroll is no one's money: nothing then).
  void HoldAside(AsidePlace place, Money held, Money bankChange) override;

 private:
  Gambler* gambler_;
};
