// tablesim doro --coins C (--pulls N [--seed S] | --exact) [--bonus-spins K]:
// the four-reel machine of room 10. Sampled, it plays N spins through the
// machine's own bet, outcome, settlement and bonus code; exact, it works out
// the reels' return over every value of the outcome draw and the bonus
// collection over the K spins a bonus covers (26 when the player spins again
// at once with sound effects off).

#include <cinttypes>
#include <cstdio>
#include <string>

#include "games/doro/rules/DoroMachine.h"
#include "games/doro/rules/DoroReturn.h"
#include "games/doro/rules/DoroTables.h"
#include "tools/tablesim/TableSim.h"

namespace tablesim {
namespace {

// The index kSymbolCount is the extra last entry, for a spin that hits nothing. The names are in
// symbol order and must be kept in step with the symbol numbering.
const char* OutcomeName(int32_t s) {
  static const char* const kNames[doro::kSymbolCount + 1] = {
      "four 0",        "four wilds",     "four 2", "four 3", "four 4", "four 5", "four 6", "four 7",
      "bonus start 8", "breaker 9",      "no win"};
  return kNames[s];
}

int RunExact(int32_t coins, int32_t bonusSpins) {
  const doro::ExactReturn r = doro::ComputeExactReturn(coins, bonusSpins);
  std::printf("doro: %d coin%s, exact over %d outcome draws, %d spins per bonus\n", coins, coins == 1 ? "" : "s",
              doro::kOutcomeDraws, r.bonusSpins);
  std::printf("%-14s %8s %14s\n", "outcome", "pays", "probability");
  for (int32_t s = 0; s <= doro::kSymbolCount; ++s) {
    // The pay table is read only for real symbols, as the no-win row has no pay of its own. Pay is
    // proportional to the coins: an entry of 5 credits shows as 15 for 3 coins.
    const int32_t pay = s < doro::kSymbolCount ? doro::kPayPerCoin[s] * coins : 0;
    std::printf("%-14s %8d %14.10f\n", OutcomeName(s), pay, r.outcomeProbability[s]);
  }
  std::printf("bonus: one every %.4f spins, pays %.6f credits on average\n", r.spinsPerBonus, r.bonusPayPerBonus);
  // A bonus can collect from none to all of the slots, so there is one row more than there are
  // slots. The singular prints a blank in place of the "s" to keep the columns aligned.
  for (int32_t n = 0; n <= doro::kCollectionSlots; ++n) {
    std::printf("  %d symbol%s collected (pays %3d): %12.10f\n", n, n == 1 ? " " : "s", doro::kBonusPay[n],
                r.collectedProbability[n]);
  }
  // The reels' share is printed as a numerator over a million beside its percentage, so it can be
  // compared without rounding; the bonus is given only as a percentage.
  std::printf("return: reels %" PRId64 " / 1000000 = %.6f%%, bonus %.6f%%, total %.6f%%\n", r.reelNumerator,
              r.ReelPercent(), r.BonusPercent(), r.Percent());
  return 0;
}

// The caller must pass at least one pull, since the hit frequencies divide by the spins played.
// The number of spins per bonus shapes the result as much as the seed does, so it is printed in
// the heading too.
int RunSampled(int32_t coins, int64_t pulls, int64_t seed, int32_t bonusSpins) {
  const doro::SimulationRun run = doro::SimulatePulls(coins, pulls, static_cast<uint32_t>(seed), bonusSpins);
  std::printf("doro: %d coin%s, %" PRId64 " spins, seed %" PRId64 ", %d spins per bonus\n", coins,
              coins == 1 ? "" : "s", run.pulls, seed, bonusSpins);
  std::printf("%-14s %8s %12s %12s\n", "outcome", "pays", "hits", "frequency");
  for (int32_t s = 0; s <= doro::kSymbolCount; ++s) {
    const int32_t pay = s < doro::kSymbolCount ? doro::kPayPerCoin[s] * coins : 0;
    std::printf("%-14s %8d %12" PRId64 " %12.8f\n", OutcomeName(s), pay, run.outcomeHits[s],
                static_cast<double>(run.outcomeHits[s]) / static_cast<double>(run.pulls));
  }
  // A short run may see no bonus at all, and then the interval prints as 0.00 instead of dividing
  // by zero; 8 bonuses in 1000 spins print one every 125.00.
  std::printf("bonuses %" PRId64 " (one every %.2f spins), bonus credits %" PRId64 "\n", run.bonuses,
              run.bonuses ? static_cast<double>(run.pulls) / static_cast<double>(run.bonuses) : 0.0,
              run.bonusCreditsPaid);
  for (int32_t n = 0; n <= doro::kCollectionSlots; ++n) {
    std::printf("  %d symbol%s collected: %" PRId64 "\n", n, n == 1 ? " " : "s", run.bonusesPaid[n]);
  }
  std::printf("spins %" PRId64 ", coins bet %" PRId64 ", credits paid %" PRId64 ": return %.4f%% (+- %.4f%%)\n",
              run.pulls, run.coinsBet, run.creditsPaid, run.ReturnPercent(), run.Interval95());
  // A mismatch is reported after the totals and turned into exit code 1, so a script can tell it
  // from a refusal, which returns 2.
  if (!run.moneyConserved) {
    std::printf("error: the bank and the machine disagreed after a spin\n");
    return 1;
  }
  return 0;
}

}  // namespace

int RunDoro(const Arguments& args) {
  int64_t coins = 1, pulls = 100000, seed = 1, bonusSpins = doro::kBonusSpinsAtFullPace;
  std::string error;
  // Both options are read ahead of the choice of mode because the exact and the sampled run each
  // use them. The limit of 100000 also lets the value fit the 32-bit parameter it is cast to.
  if (!args.Number("--coins", 1, doro::kMaxCoins, &coins, &error) ||
      !args.Number("--bonus-spins", 1, 100000, &bonusSpins, &error)) {
    return Refuse("doro", error);
  }
  if (args.Has("--exact")) {
    // An exact run draws nothing at random, so a pull count or a seed beside it is refused as a
    // contradiction.
    if (args.Has("--pulls") || args.Has("--seed")) {
      return Refuse("doro", "--exact takes no --pulls or --seed");
    }
    return RunExact(static_cast<int32_t>(coins), static_cast<int32_t>(bonusSpins));
  }
  // These are parsed only on the sampled path; without them the run plays 100000 spins from seed
  // 1.
  if (!args.Number("--pulls", 1, kMaxRounds, &pulls, &error) ||
      !args.Number("--seed", 0, kMaxSeed, &seed, &error)) {
    return Refuse("doro", error);
  }
  return RunSampled(static_cast<int32_t>(coins), pulls, seed, static_cast<int32_t>(bonusSpins));
}

}  // namespace tablesim
