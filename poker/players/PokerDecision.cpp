/*
 * Holds the single decision state that the dispatchers and decisions share, plus two helpers that
 * choose a raise or bluff plan and test whether the other players checked.
 */
#include "poker/players/PokerDecision.h"

namespace poker {

DecisionState& Decisions() {
  static DecisionState state;
  return state;
}

bool PickRaisePlan(DecisionSeatState& s, double estimate, double bluffEstimate, int16_t t3, int16_t t2, int16_t t1,
                   double margin) {
  // The rows of the plain estimate come first, so even a level 1 raise is taken before a level 3
  // bluff.
  const struct {
    double value;
    int16_t threshold;
    int16_t plan;
  } tests[] = {{estimate, t3, kPlanRaise3},      {estimate, t2, kPlanRaise2},      {estimate, t1, kPlanRaise1},
               {bluffEstimate, t3, kPlanBluff3}, {bluffEstimate, t2, kPlanBluff2}, {bluffEstimate, t1, kPlanBluff1}};
  for (const auto& test : tests) {
    // Thresholds are percentages and the test is strict: 75 with a margin of 0.05 needs more than
    // 0.80.
    if (test.value > test.threshold / 100.0 + margin) {
      s.plan = test.plan;
      return true;
    }
  }
  return false;
}

// Empty, folded and all-in seats are skipped, so with nobody else in hand the answer is 1.
int32_t DidAllOthersCheck(const std::array<const PokerPlayer*, 8>& seats, int32_t currentSeat,
                          const PotManager& pot) {
  for (int32_t s = 0; s < 8; ++s) {
    const PokerPlayer* p = seats[s];
    if (s == currentSeat || !p || p->IsPlaying() != kInHand) continue;
    if (pot.GetRoundChecks(static_cast<int16_t>(p->GetBettingPosition())) != 1) return 0;
  }
  return 1;
}

}  // namespace poker
