#pragma once
// The money behind a craps seat. The table takes stakes from it and pays
// settlements into it; the room hands in the seat's bank, the simulator and the
// tests a plain purse.

#include "casino/money/Money.h"

namespace craps {

class Wallet {
 public:
  virtual ~Wallet() = default;
  virtual Money GetMoney() const = 0;
  /// Adds `delta` (negative to take money out).
  virtual void AddMoney(Money delta) = 0;
};

/// A wallet that only holds its amount.
class Purse : public Wallet {
 public:
  explicit Purse(Money money = {}) : money_(money) {}
  Money GetMoney() const override { return money_; }
  void AddMoney(Money delta) override { money_ = MoneyAdd(money_, delta); }

 private:
  Money money_;
};

}  // namespace craps
