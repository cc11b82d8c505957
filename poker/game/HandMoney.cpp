/*
 * Passes money changes on to the seat's wallet and, while a hand is open, keeps the amount held in
 * step.
 */
#include "poker/game/HandMoney.h"

namespace poker {

void HandMoney::Attach(Wallet* wallet) {
  if (wallet == wallet_) return;
  CloseHand();
  wallet_ = wallet;
}

void HandMoney::AddMoney(Money delta) {
  if (!wallet_) return;
  if (open_ && !(delta == Money{})) {
    // Betting 20 is a delta of -20 and makes 20 held; winning 50 then makes it -30.
    held_ = MoneySubtract(held_, delta);
    told_ = true;
    wallet_->HoldAside(AsidePlace::kPokerPot, held_, delta);
  }
  wallet_->AddMoney(delta);
}

void HandMoney::OpenHand() {
  CloseHand();
  open_ = true;
}

void HandMoney::CloseHand() {
  if (told_ && wallet_) wallet_->HoldAside(AsidePlace::kPokerPot, Money{}, Money{});
  open_ = told_ = false;
  held_ = Money{};
}

}  // namespace poker
