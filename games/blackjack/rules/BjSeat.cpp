#include "games/blackjack/rules/BjSeat.h"

namespace bj {

namespace {

constexpr int64_t kMaxPayoutCents = int64_t{kMaxPayoutDollars} * 100;
constexpr int32_t kInsuranceNum = 2;

int64_t Cents(Money m) { return MoneyToCents(m); }
Money Negated(Money m) { return MoneyFromCents(-MoneyToCents(m)); }

}  // namespace

Money HalfStake(Money stake) { return MoneyFromCents(Cents(stake) / 2); }

Money WinAmount(Money stake, int32_t num, int32_t den) {
  if (den <= 0 || num < 0) return Money{};
  // Even money, the usual win, needs no division.
  int64_t win = den == 1 ? Cents(stake) * num : Cents(stake) * num / den;
  if (win > kMaxPayoutCents) win = kMaxPayoutCents;
  return MoneyFromCents(win);
}

Money PayoutAmount(Money stake, Money win) {
  int64_t total = Cents(stake) + Cents(win);
  if (total > kMaxPayoutCents) total = kMaxPayoutCents;
  return MoneyFromCents(total);
}

Seat::Seat(int32_t seat) : seat_(seat), hand_(seat) {}

void Seat::SetStake(Money& place, Money amount) {
  fresh_ = false;
  tableCents_ += Cents(amount) - Cents(place);
  place = amount;
}

bool Seat::CanCover(Money amount) const { return Cents(Bank()) >= Cents(amount); }

bool Seat::CanCoverMainBet() const { return CanCover(stakes_[0]); }

void Seat::Pay(Money amount) {
  // The stakes already say what stays on the table: the wallet hears of it
  // with the bank change (none for a lost bet).
  if (wallet_ != nullptr) MoveTableMoney(*wallet_, MoneyOnTable(), amount);
}

bool Seat::PlaceMainBet(Money amount) {
  if (Cents(amount) <= 0 || !CanCover(amount) || wallet_ == nullptr) return false;
  SetStake(stakes_[0], MoneyAdd(stakes_[0], amount));
  Pay(Negated(amount));
  return true;
}

bool Seat::MatchMainBet(int32_t spot) {
  if (!IsSpot(spot) || !HasBet() || !CanCoverMainBet()) return false;
  const Money amount = stakes_[0];
  SetStake(stakes_[spot], MoneyAdd(stakes_[spot], amount));
  Pay(Negated(amount));
  return true;
}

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

bool Seat::CanDouble(const Rules& rules) const {
  if (hand_.IsSplit() && (!rules.doubleAfterSplit || hand_.HasSplitAces())) return false;
  if (hand_.CardCount() >= 3) return false;
  if (!CanCoverMainBet()) return false;
  return hand_.CanDoubleDown(rules.doubleDownRule);
}

bool Seat::CanSplit(const Rules& rules) const {
  if (!CanCoverMainBet() || rules.splitLimit == kSplitNever || !hand_.IsPair()) return false;
  if (!rules.resplitAces && hand_.FirstCardIsAce() && hand_.IsSplit()) return false;
  if (rules.splitLimit == kSplitOnce) return !hand_.IsSplit();
  if (rules.splitLimit == kSplitThreeTimes) return hand_.SubHandCount() < Hand::kMaxSubHands;
  return false;
}

bool Seat::CanSurrender(const Rules& rules) const {
  return rules.surrender && !hand_.IsSplit() && hand_.ListCount() == 2;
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
    roundNet_ -= Cents(stake);
    Pay(Money{});
    return Money{};
  }
  const Money win = WinAmount(stake, kInsuranceNum, 1);
  const Money payout = PayoutAmount(stake, win);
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
  roundNet_ -= Cents(stake) - Cents(refund);
  Pay(refund);
  return refund;
}

Money Seat::Settle(int32_t spot, int32_t result, int32_t num, int32_t den) {
  if (!IsSpot(spot) || result < kResultLose || result > kResultWin) return Money{};
  const Money stake = stakes_[spot];
  SetStake(stakes_[spot], Money{});
  Money payout{};
  if (result == kResultWin) {
    const Money win = WinAmount(stake, num, den);
    payout = PayoutAmount(stake, win);
    roundNet_ += Cents(payout) - Cents(stake);
  } else if (result == kResultPush) {
    payout = stake;
  } else {
    roundNet_ -= Cents(stake);
  }
  paid_[spot] = payout;
  Pay(payout);
  return payout;
}

void Seat::ResetForRound() {
  if (fresh_) return;
  ReturnStakes();
  hand_.Reset();
  for (Money& paid : paid_) paid = Money{};
  roundNet_ = 0;
  action_ = kActionNone;
  decided_ = false;
  latch_ = 0;
  fresh_ = true;
}

}  // namespace bj
