#include "poker/players/PokerDecision.h"

namespace poker {

DecisionState& Decisions() {
  static DecisionState state;
  return state;
}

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
