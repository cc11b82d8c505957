#include "poker/holdem/HoldemFamily.h"

#include "poker/holdem/HoldemHand.h"
#include "poker/holdem/HoldemScript.h"

namespace poker {

namespace {
// More steps than any hand takes (eight players, four capped rounds, the deal
// and the showdown come to a few hundred): a hand past it is stuck.
constexpr int32_t kMostSteps = 20000;
}  // namespace

HandOutcome PlayHoldemHand(PokerGame& game) {
  HoldemHand hand(game);
  for (int32_t step = 0; step < kMostSteps; ++step) {
    const HoldemStep next = hand.Advance();
    if (next.wait == HoldemWait::kDone) return {hand.GetState().playersInHand >= 2, hand.WentToShowdown()};
    if (next.wait == HoldemWait::kHuman && hand.GetChoice().IsOpen()) {
      BettingChoice& choice = hand.GetChoice();
      if (!choice.Press(choice.GetSuggested())) choice.Press(kCheckCallButton);
    }
  }
  return {false, false};
}

void InstallHoldemFamily() { ReplaceFamilyScript(kFamilyHoldem, MakeHoldemScript); }

}  // namespace poker
