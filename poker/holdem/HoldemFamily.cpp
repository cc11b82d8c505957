#include "poker/holdem/HoldemFamily.h"

#include "poker/holdem/HoldemHand.h"

namespace poker {

namespace {
// More steps than any hand takes (eight players, four capped rounds, the deal
// and the showdown come to a few hundred): a hand past it is stuck.
constexpr int32_t kMostSteps = 20000;
}  // namespace

HandOutcome PlayHoldemHand(PokerGame& game) {
  HoldemHand hand;
  PokerHandView quiet;
  hand.SetSkipWaits(true);
  hand.Begin(game, quiet);
  for (int32_t step = 0; step < kMostSteps; ++step) {
    if (BettingChoice* choice = hand.OpenPlayChoice()) {
      if (!choice->Press(choice->GetSuggested())) choice->Press(kCheckCallButton);
    }
    if (!hand.Step()) return {hand.GetHand().playersInHand >= 2, hand.HadShowdown()};
  }
  return {false, false};
}

void InstallHoldemFamily() { ReplaceFamilyScript(kFamilyHoldem, MakeHoldemScript); }

}  // namespace poker
