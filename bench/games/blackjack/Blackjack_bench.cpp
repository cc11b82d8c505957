// Speed of the blackjack rules: one advisor decision (the whole question as the
// table asks it, and the decision alone) and one simulated round.

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "games/blackjack/rules/BjAI.h"
#include "games/blackjack/rules/BjAutoRound.h"
#include "games/blackjack/rules/BjTable.h"

namespace {

// A spread of questions: every two-card hand against every up-card.
struct AdvisorQuestion {
  uint8_t player[bj::BjAI::kCardBytes];
  uint8_t dealer[bj::BjAI::kCardBytes];
};

std::vector<AdvisorQuestion> MakeQuestions() {
  std::vector<AdvisorQuestion> questions;
  for (int a = 0; a < 13; ++a) {
    for (int b = 0; b < 13; ++b) {
      for (int up = 0; up < 13; ++up) {
        AdvisorQuestion q;
        std::memset(q.player, bj::kNoCardByte, sizeof q.player);
        std::memset(q.dealer, bj::kNoCardByte, sizeof q.dealer);
        q.player[0] = static_cast<uint8_t>(a);
        q.player[1] = static_cast<uint8_t>(0x10 | b);
        q.dealer[0] = 0x29;
        q.dealer[1] = static_cast<uint8_t>(up);
        questions.push_back(q);
      }
    }
  }
  return questions;
}

void BM_AdvisorDecision(benchmark::State& state) {
  const std::vector<AdvisorQuestion> questions = MakeQuestions();
  bj::BjAI ai;
  int latch = 0;
  size_t i = 0;
  for (auto _ : state) {
    const AdvisorQuestion& q = questions[i];
    i = i + 1 == questions.size() ? 0 : i + 1;
    ai.LoadHand(q.dealer, 2, q.player, 2, false, 1);
    ai.SetRuleOptions(false, bj::kSplitThreeTimes, true, true);
    ai.SetPlayerOptions(true, true, true);
    latch = 0;
    benchmark::DoNotOptimize(ai.Decide(&latch));
  }
}
BENCHMARK(BM_AdvisorDecision);

/// Seats the one human player at seat 0 with the bankroll.
void SeatPlayer(bj::Table& table, Wallet* bank) {
  bj::Seat& seat = table.GetSeat(0);
  seat.SetPresent(true);
  seat.SetHuman(true);
  seat.SetWallet(bank);
  table.SetMinimumBet(MakeMoney(5, 0));
}

// The table's question for a dealt hand: card bytes gathered from the hands,
// the rules and the seat's means, and the decision.
void BM_TableRecommendedAction(benchmark::State& state) {
  bj::Table table(bj::PresetRules(bj::kPresetLasVegasStrip), 5);
  Purse bank(MakeMoney(1000000, 0));
  SeatPlayer(table, &bank);
  table.ResetRound();
  table.GetSeat(0).PlaceMainBet(MakeMoney(10, 0));
  table.DealInitialCards();
  for (auto _ : state) benchmark::DoNotOptimize(table.RecommendedAction(0));
}
BENCHMARK(BM_TableRecommendedAction);

void SimulatedRound(benchmark::State& state, int32_t preset) {
  bj::Table table(bj::PresetRules(preset), 11);
  bj::MeteredWallet bank(MakeMoney(1000000000, 0));
  SeatPlayer(table, &bank);
  bj::RoundPlan plan;
  plan.bets[0] = MakeMoney(10, 0);
  bj::RoundTally tally;
  for (auto _ : state) bj::PlayRound(table, plan, &tally);
  benchmark::DoNotOptimize(tally.hands);
}

void BM_SimulatedRoundStrip(benchmark::State& state) { SimulatedRound(state, bj::kPresetLasVegasStrip); }
void BM_SimulatedRoundDowntown(benchmark::State& state) { SimulatedRound(state, bj::kPresetDowntownVegas); }
BENCHMARK(BM_SimulatedRoundStrip);
BENCHMARK(BM_SimulatedRoundDowntown);

}  // namespace
