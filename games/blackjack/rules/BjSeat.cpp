/*
 * Moves a seat's money between its stakes and its bank, with Pay taking a negative amount to
 * charge and a positive one to give back. Each stake is copied before SetStake clears it, because
 * the payout is worked out from the old amount. The round's net is kept in cents.
 */
#include "games/blackjack/rules/BjSeat.h"

namespace bj {

namespace {

constexpr int32_t kInsuranceNum = 2;

int64_t Cents(Money m) { return MoneyToCents(m); }
Money Negated(Money m) { return MoneyFromCents(-MoneyToCents(m)); }

}  // namespace

Seat::Seat(int32_t seat) : seat_(seat), hand_(seat) {}

void Seat::ReturnStakes() {
  if (tableCents_ == 0) return;
  for (Money& stake : stakes_) {
    const Money back = stake;
    SetStake(stake, Money{});
    if (Cents(back) != 0) Pay(back);
  }
  const Money back = insurance_;
  SetStake(insurance_, Money{});
  Pay(back);
}

void Seat::ForfeitStakes() {
  fresh_ = false;
  if (wallet_ != nullptr && tableCents_ != 0) MoveTableMoney(*wallet_, Money{}, Money{});
  wallet_ = nullptr;
}

bool Seat::TakeInsurance() {
  const Money amount = InsuranceAmount();
  if (HasInsurance() || Cents(amount) <= 0 || !CanCover(amount)) return false;
  SetStake(insurance_, amount);
  Pay(Negated(amount));
  return true;
}

Money Seat::SettleInsurance(bool dealerHasBlackjack) {
  const Money stake = insurance_;
  SetStake(insurance_, Money{});
  if (Cents(stake) <= 0) return Money{};
  if (!dealerHasBlackjack) {
    // Taking insurance left roundNet_ alone, so the loss is booked here.
    roundNet_ -= Cents(stake);
    Pay(Money{});
    return Money{};
  }
  const Money win = WinAmount(stake, kInsuranceNum, 1);
  const Money payout = PayoutAmount(stake, win);
  // Only the win enters the net, while the payout is worked out from stake and win together.
  roundNet_ += Cents(win);
  Pay(payout);
  return payout;
}

Money Seat::Surrender() {
  const int32_t spot = hand_.CurrentSubHand();
  const Money stake = stakes_[spot];
  const Money refund = HalfStake(stake);
  SetStake(stakes_[spot], Money{});
  paid_[spot] = refund;
  // Books just the part not refunded: a stake of 20 with 10 back lowers the net by 10.
  roundNet_ -= Cents(stake) - Cents(refund);
  Pay(refund);
  return refund;
}

}  // namespace bj
