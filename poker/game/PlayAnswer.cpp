/*
 * Translates between betting actions and dialog buttons. Check and call share one button, as do
 * bet and raise, so the way back needs canCheck to tell them apart.
 */
#include "poker/game/PlayAnswer.h"

#include "poker/game/BettingChoice.h"
#include "poker/players/PokerDecision.h"

namespace poker {

int32_t SuggestedButton(int32_t advice) {
  switch (advice) {
    case kFold: return kFoldButton;
    case kCheck:
    case kCall: return kCheckCallButton;
    case kBet:
    case kRaise: return kRaiseOpenButton;
    default: return kNoButton;
  }
}

int32_t AnsweredAction(int32_t answer, bool canCheck) {
  switch (answer) {
    case kCheckCallButton: return canCheck ? kCheck : kCall;
    case kRaiseOpenButton: return canCheck ? kBet : kRaise;
    case kFoldButton: return kFold;
    // No button pressed yet also lands here.
    default: return kHumanToChoose;
  }
}

}  // namespace poker
