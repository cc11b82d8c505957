#pragma once
// One seat at the blackjack table as the rules see it: its hand, the stakes on
// its bet spot (one per sub-hand, the first also the main bet), its insurance,
// the action it chose, and the tests of which actions are open to it. The money
// moves between the stakes and the seat's wallet, which the room backs with
// the gambler's bank and the simulator and the tests with a plain purse.

#include <cstdint>

#include "casino/money/Money.h"
#include "casino/money/Wallet.h"
#include "games/blackjack/rules/BjHand.h"
#include "games/blackjack/rules/BjRules.h"

namespace bj {

/// Largest win and largest payout of one bet, in dollars.
inline constexpr int32_t kMaxPayoutDollars = kMaxWinDollars;

inline constexpr int64_t kMaxPayoutCents = int64_t{kMaxPayoutDollars} * 100;

/// Half a stake, worked on the total of cents; an odd cent stays with the
/// house (half of $5.25 is $2.62). The insurance stake and the refund of a
/// surrender.
inline Money HalfStake(Money stake) { return MoneyFromCents(MoneyToCents(stake) / 2); }
/// The win on a stake at num:den, on the total of cents and truncated (a 3:2
/// natural on $5.25 wins $7.87), at most kMaxPayoutDollars.
inline Money WinAmount(Money stake, int32_t num, int32_t den) {
  if (den <= 0 || num < 0) return Money{};
  // Even money, the usual win, needs no division.
  int64_t win = den == 1 ? MoneyToCents(stake) * num : MoneyToCents(stake) * num / den;
  if (win > kMaxPayoutCents) win = kMaxPayoutCents;
  return MoneyFromCents(win);
}
/// The stake plus its win, at most kMaxPayoutDollars.
inline Money PayoutAmount(Money stake, Money win) {
  int64_t total = MoneyToCents(stake) + MoneyToCents(win);
  if (total > kMaxPayoutCents) total = kMaxPayoutCents;
  return MoneyFromCents(total);
}

class Seat {
 public:
  static constexpr int32_t kSpots = Hand::kMaxSubHands;

  explicit Seat(int32_t seat = 0);

  int32_t GetSeat() const { return seat_; }
  /// The hand to change (the seat is no longer fresh, see IsFresh).
  Hand& GetHand() {
    fresh_ = false;
    return hand_;
  }
  const Hand& GetHand() const { return hand_; }

  /// The wallet the seat bets from (not owned); none means an empty purse.
  void SetWallet(Wallet* wallet) { wallet_ = wallet; }
  Wallet* GetWallet() const { return wallet_; }
  Money Bank() const { return wallet_ != nullptr ? wallet_->GetMoney() : Money{}; }

  /// A character sits here (open seats take no part).
  bool IsPresent() const { return present_; }
  void SetPresent(bool present) { present_ = present; }
  bool IsHuman() const { return human_; }
  void SetHuman(bool human) { human_ = human; }

  /// The stake of spot i (sub-hand i; 0 is the main bet).
  Money StakeOf(int32_t spot) const { return IsSpot(spot) ? stakes_[spot] : Money{}; }
  Money MainBet() const { return stakes_[0]; }
  bool HasBet() const { return MoneyToCents(stakes_[0]) > 0; }
  Money InsuranceStake() const { return insurance_; }
  bool HasInsurance() const { return MoneyToCents(insurance_) > 0; }
  /// Everything the seat has on the table now.
  Money MoneyOnTable() const { return MoneyFromCents(tableCents_); }

  /// Places the main bet from the wallet; false (nothing moves) for an amount
  /// not above zero or beyond the bank.
  bool PlaceMainBet(Money amount) {
    if (MoneyToCents(amount) <= 0 || !CanCover(amount) || wallet_ == nullptr) return false;
    SetStake(stakes_[0], MoneyAdd(stakes_[0], amount));
    Pay(MoneyFromCents(-MoneyToCents(amount)));
    return true;
  }
  /// Adds the main bet's amount to spot i (a double down or a split); false
  /// when the bank cannot cover it.
  bool MatchMainBet(int32_t spot) {
    if (!IsSpot(spot) || !HasBet() || !CanCoverMainBet()) return false;
    const Money amount = stakes_[0];
    SetStake(stakes_[spot], MoneyAdd(stakes_[spot], amount));
    Pay(MoneyFromCents(-MoneyToCents(amount)));
    return true;
  }
  /// Returns every stake on the table to the bank (a seat that leaves).
  void ReturnStakes();
  /// The seat leaves a round unfinished: its stakes are lost to it, and the
  /// wallet is let go (nothing more moves).
  void ForfeitStakes();

  /// The bank covers another bet the size of the main bet.
  bool CanCoverMainBet() const { return CanCover(stakes_[0]); }
  /// The bank covers `amount`.
  bool CanCover(Money amount) const { return MoneyToCents(Bank()) >= MoneyToCents(amount); }
  bool CanDouble(const Rules& rules) const {
    if (hand_.IsSplit() && (!rules.doubleAfterSplit || hand_.HasSplitAces())) return false;
    if (hand_.CardCount() >= 3) return false;
    if (!CanCoverMainBet()) return false;
    return hand_.CanDoubleDown(rules.doubleDownRule);
  }
  bool CanSplit(const Rules& rules) const {
    if (!CanCoverMainBet() || rules.splitLimit == kSplitNever || !hand_.IsPair()) return false;
    if (!rules.resplitAces && hand_.FirstCardIsAce() && hand_.IsSplit()) return false;
    if (rules.splitLimit == kSplitOnce) return !hand_.IsSplit();
    if (rules.splitLimit == kSplitThreeTimes) return hand_.SubHandCount() < Hand::kMaxSubHands;
    return false;
  }
  bool CanSurrender(const Rules& rules) const {
    return rules.surrender && !hand_.IsSplit() && hand_.ListCount() == 2;
  }

  /// The insurance a seat would take: half the main bet.
  Money InsuranceAmount() const { return HalfStake(stakes_[0]); }
  /// Places the insurance bet; false when the bank cannot cover it or the seat
  /// has no bet or already insured.
  bool TakeInsurance();
  /// Settles the insurance: 2:1 when the dealer has a natural, else lost.
  /// Returns what went back to the bank.
  Money SettleInsurance(bool dealerHasBlackjack);

  /// Gives back half the current sub-hand's stake and takes the rest; returns
  /// the refund.
  Money Surrender();
  /// Settles spot i with a result (kResultLose, kResultPush, kResultWin) at
  /// num:den for a win; returns what went back to the bank. The spot is empty
  /// afterwards; a result outside 0..2 changes nothing.
  Money Settle(int32_t spot, int32_t result, int32_t num = 1, int32_t den = 1) {
    if (!IsSpot(spot) || result < kResultLose || result > kResultWin) return Money{};
    const Money stake = stakes_[spot];
    SetStake(stakes_[spot], Money{});
    Money payout{};
    if (result == kResultWin) {
      const Money win = WinAmount(stake, num, den);
      payout = PayoutAmount(stake, win);
      roundNet_ += MoneyToCents(payout) - MoneyToCents(stake);
    } else if (result == kResultPush) {
      payout = stake;
    } else {
      roundNet_ -= MoneyToCents(stake);
    }
    paid_[spot] = payout;
    Pay(payout);
    return payout;
  }
  /// What spot i paid at its settlement (stake and win), for the chips shown.
  Money PaidOn(int32_t spot) const { return IsSpot(spot) ? paid_[spot] : Money{}; }

  /// The net of the current deal: wins minus losses, the surrender's half included.
  Money RoundNet() const { return MoneyFromCents(roundNet_); }

  int32_t GetAction() const { return action_; }
  void SetAction(int32_t action) {
    fresh_ = false;
    action_ = action;
  }
  bool IsDecided() const { return decided_; }
  void SetDecided(bool decided) {
    fresh_ = false;
    decided_ = decided;
  }
  /// The advisor's split-aces latch of a computer player, cleared every deal.
  int32_t* Latch() {
    fresh_ = false;
    return &latch_;
  }

  /// A new deal: empty hand, no action, latch cleared. Stakes left from an
  /// unfinished deal go back to the bank first.
  void ResetForRound() {
    if (fresh_) return;
    if (tableCents_ != 0) ReturnStakes();
    hand_.Reset();
    for (Money& paid : paid_) paid = Money{};
    roundNet_ = 0;
    action_ = kActionNone;
    decided_ = false;
    latch_ = 0;
    fresh_ = true;
  }
  /// Nothing that ResetForRound resets has been changed since it last ran (or
  /// since the seat was made): the seat's hand is empty. Every change of the
  /// stakes, the hand, the action or the latch ends it, so a table of four
  /// seats with one player resets only the seats in use.
  bool IsFresh() const { return fresh_; }

 private:
  bool IsSpot(int32_t spot) const { return spot >= 0 && spot < kSpots; }
  /// Moves `amount` into the wallet (below zero: onto the table), the
  /// stakes already changed; every change of the stakes goes through here.
  void Pay(Money amount) {
    // The stakes already say what stays on the table: the wallet hears of it
    // with the bank change (none for a lost bet).
    if (wallet_ != nullptr) MoveTableMoney(*wallet_, MoneyOnTable(), amount);
  }
  /// Puts `amount` on a stake's place (a spot or the insurance), keeping the
  /// total on the table; every stake is written through here.
  void SetStake(Money& place, Money amount) {
    fresh_ = false;
    tableCents_ += MoneyToCents(amount) - MoneyToCents(place);
    place = amount;
  }

  int32_t seat_;
  Hand hand_;
  Wallet* wallet_ = nullptr;
  bool present_ = false;
  bool human_ = false;
  Money stakes_[kSpots] = {};
  Money paid_[kSpots] = {};
  Money insurance_{};
  int64_t tableCents_ = 0;  // the stakes and the insurance together
  int64_t roundNet_ = 0;
  int32_t action_ = kActionNone;
  bool decided_ = false;
  int32_t latch_ = 0;
  bool fresh_ = true;
};

}  // namespace bj
