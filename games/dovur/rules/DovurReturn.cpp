/*
 * Gives the machine's return in two ways that share its tables but not their arithmetic. One walks
 * each draw value once and keeps the result as a fraction of integers, so rounding enters only
 * when a percentage is asked for. The other plays seeded spins on a real machine and purse,
 * keeping its own running sum of what the money ought to be.
 */
#include "games/dovur/rules/DovurReturn.h"

namespace dovur {

ExactReturn ComputeExactReturn(int32_t coins) {
  ExactReturn r;
  // Coins are clamped to the pay table's columns: 0 counts as 1, and 5 as kMaxCoins.
  r.coins = coins < 1 ? 1 : coins > kMaxCoins ? kMaxCoins : coins;
  for (int32_t draw = 0; draw < kOutcomeDraws; ++draw) {
    const int32_t outcome = OutcomeOfDraw(draw);
    ++r.outcomeCount[outcome < 0 ? kSymbolCount : outcome];
    const int32_t m = MultiplierOfDraw(draw);
    if (m >= 0) ++r.multiplierCount[m];
  }
  int64_t base = 0;  // credits paid over the outcome draws, unmultiplied
  for (int32_t s = 1; s < kSymbolCount; ++s) base += r.outcomeCount[s] * PayOf(s, r.coins);
  int64_t multiplierSum = 0;  // the multiplier over the multiplier draws
  for (int32_t m = 0; m < kMultiplierCount; ++m) multiplierSum += r.multiplierCount[m] * kMultiplier[m];
  const int64_t draws = kOutcomeDraws;
  // Armed with chance bonus/draws, paying multiplierSum/draws times as much.
  r.numerator = base * (draws * draws + r.outcomeCount[kBonusSymbol] * (multiplierSum - draws));
  // Mean pay is base/draws, and arming scales it by 1 + bonus/draws * (multiplierSum/draws - 1).
  // Clearing the fractions leaves draws cubed, held in 64 bits, and coins makes it per coin.
  r.denominator = draws * draws * draws * r.coins;
  return r;
}

SimulationRun SimulateSpins(int32_t coins, int64_t spins, uint32_t seed) {
  SimulationRun run;
  Random random;
  random.Seed(seed);
  constexpr Money kStake = {1000000, 0};
  Purse purse(kStake);
  Machine machine(purse, kDefaultDenomination);
  const int64_t perCredit = MoneyToCents(CreditsToMoney(kDefaultDenomination, 1));
  int64_t expected = MoneyToCents(kStake);  // in cents: the stake, refills and net wins
  for (int64_t i = 0; i < spins; ++i) {
    if (machine.Credits() < coins) machine.BuyCredits(100000);
    if (MoneyToCents(purse.GetMoney()) < MoneyToCents(kStake) / 10) {
      purse.AddMoney(kStake);
      expected += MoneyToCents(kStake);
    }
    for (int32_t c = 0; c < coins; ++c) machine.BetOne();
    // Read before the spin, so it names the multiplier this spin was played with.
    const int32_t armed = machine.MultiplierIndex();
    if (!machine.Spin(random)) {
      run.moneyConserved = false;
      break;
    }
    const Settlement s = machine.Settle(random);
    ++run.spins;
    run.coinsBet += s.coins;
    run.creditsPaid += s.pay;
    // Three coins paying 42 credits at 100 cents each raise the sum by 3900.
    expected += (s.pay - s.coins) * perCredit;
    ++run.outcomeHits[s.symbol < 0 ? kSymbolCount : s.symbol];
    if (s.multiplied && armed >= 0) ++run.multiplierHits[armed];
    if (MoneyToCents(purse.GetMoney()) + MoneyToCents(machine.MoneyInMachine()) != expected) {
      run.moneyConserved = false;
    }
  }
  return run;
}

}  // namespace dovur
