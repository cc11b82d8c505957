/*
 * Works out the machine's return in two ways that can be compared. ComputeExactReturn turns the
 * draw weights into probabilities and combines them with the pay and multiplier tables in closed
 * form. SimulatePulls instead plays seeded spins through a DizizMachine and its purse, tallies
 * each settlement and checks the money after it. Interval95 turns those tallies into the sampling
 * error of the simulated return.
 */
#include "games/diziz/rules/DizizReturn.h"

#include <cmath>

#include "casino/money/Wallet.h"
#include "games/diziz/rules/DizizMachine.h"
#include "games/diziz/rules/DizizOutcome.h"

namespace diziz {

ExactReturn ComputeExactReturn(int32_t coins) {
  ExactReturn r;
  r.coins = coins < 1 ? 1 : coins > kMaxCoins ? kMaxCoins : coins;
  for (int32_t s = 0; s < kSymbolCount; ++s) {
    r.outcomeProbability[s] = static_cast<double>(OutcomeWeight(s)) / kDraws;
    if (s < kWishSymbol) r.payWithoutWish += r.outcomeProbability[s] * kPay[s][r.coins - 1];
  }
  r.outcomeProbability[kSymbolCount] = static_cast<double>(OutcomeWeight(kNoOutcome)) / kDraws;
  for (int32_t w = 0; w < kWishCount; ++w) {
    r.wishProbability[w] = static_cast<double>(WishWeight(w)) / kDraws;
    r.meanMultiplier += r.wishProbability[w] * kWishMultiplier[w];
  }
  // Spins are independent, so a spin plays with a wish held exactly when the
  // spin before showed three wish symbols.
  r.heldChance = r.outcomeProbability[kWishSymbol];
  // A held wish scales the whole pay, so its mean multiplier is enough. With one coin the tables
  // give 0.64 credits without a wish; a held chance of 0.2 and a mean multiplier of 3.24 make the
  // factor 1.448, so about 0.927 credits a spin.
  r.payPerSpin = r.payWithoutWish * ((1.0 - r.heldChance) + r.heldChance * r.meanMultiplier);
  return r;
}

// Half the width of the 95% interval around ReturnPercent, in percentage points. The mean is per
// coin, as sumSquares is, which holds because a run bets the same count on every spin.
double SimulationRun::Interval95() const {
  if (pulls < 2 || coinsBet == 0) return 0.0;
  const double n = static_cast<double>(pulls);
  const double mean = static_cast<double>(creditsPaid) / static_cast<double>(coinsBet);
  const double variance = (sumSquares / n - mean * mean) * n / (n - 1.0);
  return 100.0 * 1.96 * std::sqrt(variance > 0.0 ? variance / n : 0.0);
}

SimulationRun SimulatePulls(int32_t coins, int64_t pulls, uint32_t seed) {
  SimulationRun run;
  coins = coins < 1 ? 1 : coins > kMaxCoins ? kMaxCoins : coins;
  Random random;
  random.Seed(seed);
  Purse bank(MakeMoney(kMachineMoneyCapDollars / 2, 0));
  DizizMachine machine(bank, 3);  // $1: a credit is a dollar
  int64_t expectedCents = MoneyToCents(bank.GetMoney());
  for (int64_t i = 0; i < pulls; ++i) {
    // Every spin bets the full count: a machine with fewer credits is emptied first.
    if (machine.Credits() < coins || machine.Credits() > kMaxCredits / 4) machine.CashOut();
    if (coins == kMaxCoins) machine.BetMax();
    else
      for (int32_t c = 0; c < coins; ++c) machine.BetOne();
    const int32_t bet = machine.Bet();
    if (!machine.Spin(random)) {
      run.moneyConserved = false;
      break;
    }
    const Settlement s = machine.Settle();
    if (s.kind == Settlement::kWishGranted || s.kind == Settlement::kWishReplaced) {
      ++run.wishesGranted[machine.Wish()];
      run.wishesReplaced += s.kind == Settlement::kWishReplaced;
    } else if (machine.Wish() >= 0) {
      run.wishHeldOnce = false;  // a wish outlived the spin it was for
    }
    run.multipliedWins += s.multiplier > 1;
    ++run.pulls;
    run.coinsBet += bet;
    run.creditsPaid += s.pay;
    ++run.outcomeHits[s.symbol >= 0 ? s.symbol : kSymbolCount];
    const double perCoin = static_cast<double>(s.pay) / bet;
    run.sumSquares += perCoin * perCoin;
    // At $1 a credit, three coins that pay 15 credits add 12 dollars, or 1200 cents, to purse and
    // machine together.
    expectedCents += (int64_t{s.pay} - bet) * 100;
    if (MoneyToCents(bank.GetMoney()) + MoneyToCents(machine.MoneyInMachine()) != expectedCents) {
      run.moneyConserved = false;
      break;
    }
  }
  return run;
}

}  // namespace diziz
