#pragma once
// A seat's money through a hand: the seat's own wallet behind it, and what the
// hand holds of it. From the hand's start (its results reset) to its banking,
// every change is told to the wallet first (Wallet::HoldAside, the poker pot)
// with what the hand then holds of the seat's money: what went into the pot
// less what came back to the seat, below zero once a level paid the seat more
// than it put in. A casino that keeps a record of money in play can so put
// the person back to the bank they had before the hand when the program ends
// in the middle of it; the banked hand holds nothing.

#include "casino/money/Money.h"
#include "casino/money/Wallet.h"

namespace poker {

class HandMoney : public Wallet {
 public:
  /// The wallet of the seat's new occupant (null: an empty seat). A hand
  /// under way lets go of the wallet before.
  void Attach(Wallet* wallet);
  Wallet* Attached() const { return wallet_; }

  Money GetMoney() const override { return wallet_ ? wallet_->GetMoney() : Money{}; }
  void AddMoney(Money delta) override;
  void HoldAside(AsidePlace place, Money held, Money bankChange) override {
    if (wallet_) wallet_->HoldAside(place, held, bankChange);
  }

  /// The hand starts: nothing of the seat is in it yet.
  void OpenHand();
  /// The hand is banked, or called off with its bets returned: it holds
  /// nothing of the seat any more.
  void CloseHand();
  bool HandOpen() const { return open_; }
  /// What the hand holds of the seat's money (below zero: paid more than put in).
  Money Held() const { return held_; }

 private:
  Wallet* wallet_ = nullptr;
  bool open_ = false;
  bool told_ = false;  // the wallet heard of money in the hand
  Money held_{};
};

}  // namespace poker
