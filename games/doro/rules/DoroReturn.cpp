/*
 * Works out the machine's return in two independent ways. ComputeExactReturn turns the draw
 * weights into probabilities and carries a distribution of collections through the bonus, spin by
 * spin. SimulatePulls plays a seeded DoroMachine against a purse, ends each bonus by counting
 * spins and checks the money after each pull. Interval95 then gives the sampling error of that
 * run.
 */
#include "games/doro/rules/DoroReturn.h"

#include <bit>
#include <cmath>

#include "casino/money/Wallet.h"
#include "games/doro/rules/DoroMachine.h"
#include "games/doro/rules/DoroOutcome.h"

namespace doro {
namespace {

/// The collectible symbols (every paying symbol but the wild) as bits 0..6.
int32_t CollectBit(int32_t symbol) {
  if (symbol == 0) return 0;
  // Closes the gap the wild leaves at 1: symbol 2 becomes bit 1 and symbol 7 bit 6.
  if (symbol >= 2 && symbol <= 7) return symbol - 1;
  return -1;
}

}  // namespace

ExactReturn ComputeExactReturn(int32_t coins, int32_t bonusSpins) {
  ExactReturn r;
  r.coins = coins < 1 ? 1 : coins > kMaxCoins ? kMaxCoins : coins;
  r.bonusSpins = bonusSpins < 1 ? 1 : bonusSpins;
  double p[kSymbolCount];
  for (int32_t s = 0; s < kSymbolCount; ++s) {
    const int32_t w = OutcomeWeight(s);
    p[s] = static_cast<double>(w) / kOutcomeDraws;
    r.outcomeProbability[s] = p[s];
    // Kept as a whole number so that nothing is rounded: a weight of 1,500 paying 50 adds 75,000,
    // which ReelPercent shows as 7.5.
    r.reelNumerator += int64_t{w} * kPayPerCoin[s];
  }
  r.outcomeProbability[kSymbolCount] = static_cast<double>(OutcomeWeight(kNoOutcome)) / kOutcomeDraws;

  // The collection over the bonus's spins: a distribution over the 128 sets
  // of collected symbols; the breaker empties it, the bonus symbol and the
  // wild leave it as it is.
  constexpr int32_t kSets = 1 << kCollectionSlots;
  double now[kSets] = {}, next[kSets];
  now[0] = 1.0;
  for (int32_t spin = 0; spin < r.bonusSpins; ++spin) {
    for (double& x : next) x = 0.0;
    for (int32_t set = 0; set < kSets; ++set) {
      if (now[set] == 0.0) continue;
      // What is left after the collecting symbols and the breaker, including the chance of no win.
      // A symbol already in the set leads back to the same set through the OR.
      double stay = 1.0;
      for (int32_t s = 0; s < kSymbolCount; ++s) {
        const int32_t bit = CollectBit(s);
        if (bit >= 0) {
          next[set | (1 << bit)] += now[set] * p[s];
          stay -= p[s];
        } else if (s == kBreakerSymbol) {
          next[0] += now[set] * p[s];
          stay -= p[s];
        }
      }
      next[set] += now[set] * stay;
    }
    for (int32_t set = 0; set < kSets; ++set) now[set] = next[set];
  }
  for (int32_t set = 0; set < kSets; ++set) {
    const int32_t n = std::popcount(static_cast<uint32_t>(set));
    r.collectedProbability[n] += now[set];
    r.bonusPayPerBonus += now[set] * kBonusPay[n];
  }
  // The bonus symbol does not restart a running bonus, so the average wait of 1/p begins again
  // after the bonus's own spins.
  r.spinsPerBonus = 1.0 / p[kBonusSymbol] + r.bonusSpins;
  return r;
}

double SimulationRun::Interval95() const {
  if (pulls < 2 || coinsBet == 0) return 0.0;
  const double n = static_cast<double>(pulls);
  const double mean = static_cast<double>(creditsPaid) / static_cast<double>(coinsBet);
  // The mean square less the squared mean, scaled by n / (n - 1) for a sample. The mean per coin
  // equals paid over bet because every pull bets the same coins.
  const double variance = (sumSquares / n - mean * mean) * n / (n - 1.0);
  return 100.0 * 1.96 * std::sqrt(variance > 0.0 ? variance / n : 0.0);
}

SimulationRun SimulatePulls(int32_t coins, int64_t pulls, uint32_t seed, int32_t bonusSpins) {
  SimulationRun run;
  coins = coins < 1 ? 1 : coins > kMaxCoins ? kMaxCoins : coins;
  Random random;
  random.Seed(seed);
  constexpr int32_t kDollars = 1;  // the $1 denomination: a credit is a dollar
  Purse bank(MakeMoney(kMachineMoneyCapDollars / 2, 0));
  DoroMachine machine(bank, 3);
  int64_t expectedCents = MoneyToCents(bank.GetMoney());
  int32_t bonusSpinsLeft = 0;
  for (int64_t i = 0; i < pulls; ++i) {
    // Every spin bets the full count: a machine with fewer credits is emptied first.
    if (machine.Credits() < coins || machine.Credits() > kMaxCredits / 4) machine.CashOut();
    if (coins == kMaxCoins) machine.BetMax();
    else machine.BetOne();
    // Read now because Settle sets the bet to 0.
    const int32_t bet = machine.CoinsBet();
    if (!machine.Spin(random)) {
      run.moneyConserved = false;
      break;
    }
    const bool inBonus = machine.BonusRunning();
    // The spin that starts a bonus is not counted, as no bonus runs yet at this point. With 26
    // spins left, the 26th later spin brings the count to 0, and its Settle ends the bonus.
    if (inBonus && --bonusSpinsLeft <= 0) machine.BonusTimerExpired();
    const Settlement s = machine.Settle();
    int64_t paid = s.pay;
    if (s.bonusStarted) {
      ++run.bonuses;
      bonusSpinsLeft = bonusSpins;
    }
    if (!machine.BonusRunning()) {
      // Taken before PayBonusCollection empties the slots. A bonus that ends with nothing
      // collected is counted under 0.
      const int32_t n = machine.CollectedCount();
      const int32_t bonusPay = machine.PayBonusCollection();
      if (bonusPay > 0 || s.bonusEnded) ++run.bonusesPaid[n];
      run.bonusCreditsPaid += bonusPay;
      paid += bonusPay;
    }
    ++run.pulls;
    run.coinsBet += bet;
    run.creditsPaid += paid;
    ++run.outcomeHits[s.win ? s.symbol : kSymbolCount];
    const double perCoin = static_cast<double>(paid) / bet;
    run.sumSquares += perCoin * perCoin;
    expectedCents += (paid - bet) * 100 * kDollars;
    // Bank and machine together must have changed by exactly pay less bet, at 100 cents a credit.
    if (MoneyToCents(bank.GetMoney()) + MoneyToCents(machine.MoneyInMachine()) != expectedCents) {
      run.moneyConserved = false;
      break;
    }
  }
  return run;
}

}  // namespace doro
