#pragma once
// A gambler's bank seen as a seat's wallet: the one adapter between the casino's
// gamblers and the games' rules. It follows whatever bank the gambler holds at
// the moment (a reseat can replace it), so no bank pointer is kept.

#include <cstdint>

#include "casino/money/Wallet.h"

class Gambler;
class GamblersBank;

class GamblerWallet : public Wallet {
 public:
  explicit GamblerWallet(Gambler* gambler);
  GamblerWallet(const GamblerWallet& other);
  GamblerWallet& operator=(const GamblerWallet&) = delete;
  ~GamblerWallet() override;

  /// The bank's amount, nothing while the gambler holds no bank.
  Money GetMoney() const override;
  /// Into the bank the gambler holds now; dropped while it holds none.
  void AddMoney(Money delta) override;
  /// A real person's money in play is written down by the casino (a
  /// tournament bankroll is no one's money: nothing then). A person seated
  /// twice has one bank behind both seats: what is written down is what every
  /// seat on that bank holds at the place.
  void HoldAside(AsidePlace place, Money held, Money bankChange) override;

 private:
  Gambler* gambler_;
  /// What this seat holds at each place, and the bank it was told with (only
  /// compared, never followed: the seats of one bank are added up by it).
  int64_t heldCents_[kAsidePlaceCount] = {};
  const GamblersBank* heldBank_ = nullptr;
};
