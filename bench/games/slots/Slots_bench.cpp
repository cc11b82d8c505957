// Slot machines: one pull decided and paid through the machine's rules, per
// type, and the exact return of every type at every coin count.

#include <benchmark/benchmark.h>

#include "casino/money/Wallet.h"
#include "games/slots/rules/SlotsMachine.h"
#include "games/slots/rules/SlotsReturn.h"

namespace {

void BM_PullOutcomeAndPay(benchmark::State& state) {
  const auto type = static_cast<int32_t>(state.range(0));
  Purse purse(MakeMoney(1000000000, 0));
  slots::SlotsMachine machine(purse, type, 3, false);
  machine.SetTimesAllowed(INT32_MAX);
  slots::OutcomeMemory memory(1000, false);
  Random random;
  // The fixed seed gives each run the same random sequence, so timings of one type can be compared
  // between builds.
  random.Seed(5);
  machine.BuyCredits(900000);
  for (auto _ : state) {
    // Tops up at 4 credits or fewer, and also once wins reach the purchase limit. Cashing out
    // comes first so that the new 900000 isn't bought on top of the old balance. This check is
    // part of the timed loop.
    if (machine.Credits() < 5 || machine.Credits() >= slots::kMaxCreditsBought) {
      machine.CashOut();
      machine.BuyCredits(900000);
    }
    machine.BetMax();
    machine.Spin(false, memory, random);
    benchmark::DoNotOptimize(machine.SettlePull(slots::kDefaultJackpotDollars, random));
  }
}
// DenseRange includes both ends, hence the minus one.
BENCHMARK(BM_PullOutcomeAndPay)->DenseRange(0, slots::kTypeCount - 1);

void BM_ExactEveryTypeAndCoinCount(benchmark::State& state) {
  // One iteration covers the whole sweep, so the reported time is the total for all types, not per
  // type.
  for (auto _ : state) {
    for (int32_t type = 0; type < slots::kTypeCount; ++type) {
      for (int32_t coins = 1; coins <= slots::MachineTypeOf(type).maxCoins; ++coins) {
        benchmark::DoNotOptimize(slots::ComputeExactReturn(type, coins));
      }
    }
  }
}
BENCHMARK(BM_ExactEveryTypeAndCoinCount)->Unit(benchmark::kMillisecond);

}  // namespace
