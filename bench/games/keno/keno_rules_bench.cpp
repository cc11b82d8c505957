// The keno rules alone: one game's drawing and the pay of the 10,000 tickets
// of the busiest casino (100 players with 100 tickets each), without the files
// the casino reads and writes around it; and the exact returns of every kind.

#include <benchmark/benchmark.h>

#include <vector>

#include "games/keno/rules/KenoOdds.h"
#include "games/keno/rules/KenoPay.h"
#include "platform/system/Random.h"

namespace {

void BM_KenoDrawingAndTenThousandTickets(benchmark::State& state) {
  Random random;
  random.Seed(31);
  std::vector<KenoTicketRecord> tickets(10000);
  for (size_t i = 0; i < tickets.size(); ++i) {
    tickets[i] = keno::FreshTicket();
    keno::SetKind(&tickets[i], static_cast<int32_t>(1 + i % 6), &random);
  }
  uint8_t drawn[kKenoDrawn];
  for (auto _ : state) {
    keno::DrawGame(random, drawn);
    int64_t paid = 0;
    for (const KenoTicketRecord& t : tickets) paid += keno::TicketPayout(t, drawn);
    benchmark::DoNotOptimize(paid);
  }
}
BENCHMARK(BM_KenoDrawingAndTenThousandTickets)->Unit(benchmark::kMicrosecond);

void BM_KenoExactReturnsOfEveryKind(benchmark::State& state) {
  for (auto _ : state) {
    double sum = 0;
    for (int32_t i = 0; i < keno::kPlanCount; ++i) sum += keno::ExactPlanReturn(keno::AllPlans()[i]).Value();
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_KenoExactReturnsOfEveryKind)->Unit(benchmark::kMicrosecond);

}  // namespace
