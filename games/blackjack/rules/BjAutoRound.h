#pragma once
// Plays whole rounds straight through the table's steps in the order the room
// runs them, every decision the advisor's: the table simulator, the tests and
// any automatic play use it.

#include <cstdint>

#include "casino/money/Money.h"
#include "casino/money/Wallet.h"
#include "games/blackjack/rules/BjSeat.h"
#include "games/blackjack/rules/BjTable.h"

namespace bj {

/// A purse that meters what was staked (money out) and returned (money back).
class MeteredWallet : public Wallet {
 public:
  explicit MeteredWallet(Money start = Money{}) : balance_(MoneyToCents(start)) {}
  Money GetMoney() const override { return MoneyFromCents(balance_); }
  void AddMoney(Money delta) override;

  int64_t BalanceCents() const { return balance_; }
  int64_t StakedCents() const { return staked_; }
  int64_t ReturnedCents() const { return returned_; }
  void Refill(Money amount) { balance_ += MoneyToCents(amount); refilled_ += MoneyToCents(amount); }
  int64_t RefilledCents() const { return refilled_; }

 private:
  int64_t balance_ = 0;
  int64_t staked_ = 0;
  int64_t returned_ = 0;
  int64_t refilled_ = 0;
};

/// How the outcomes of the sub-hands of a run fell, and what was done.
struct RoundTally {
  int64_t rounds = 0;
  int64_t hands = 0;          // sub-hands settled
  int64_t blackjacks = 0;
  int64_t wins = 0;
  int64_t losses = 0;
  int64_t pushes = 0;
  int64_t busts = 0;
  int64_t surrenders = 0;
  int64_t doubles = 0;
  int64_t splits = 0;
  int64_t insurances = 0;
  int64_t dealerNaturals = 0;
  int64_t dealerBusts = 0;
  int64_t reshuffles = 0;
  int64_t midDealRecycles = 0;
};

/// What a round is played with: each player seat's bet (zero: no bet) and
/// whether the seats take insurance when it is offered.
struct RoundPlan {
  Money bets[kPlayerSeats] = {};
  bool takeInsurance = false;
};

/// One round: ResetRound, bets, the deal, insurance, the players' turns by the
/// advisor, the dealer's play and the settlement. Seats must be present and
/// have wallets; a seat whose bet its bank cannot cover sits the round out.
void PlayRound(Table& table, const RoundPlan& plan, RoundTally* tally);

}  // namespace bj
