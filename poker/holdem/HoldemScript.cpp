/*
 * Runs a hold'em hand as a script of the table, by advancing it one step at a time and turning the
 * wait each step asks for into the script's own wake-up. What the hand shows goes the other way,
 * through a small adapter that forwards to the room's view and play dialog. The hand is created on
 * the first step, and its end finishes the script.
 */
#include "poker/holdem/HoldemScript.h"

#include "poker/holdem/HoldemHand.h"

namespace poker {
namespace {

class HoldemScript : public PokerFamilyScript {
 protected:
  // The state number is ignored, as the hand keeps its own place; every wake-up returns here as
  // state 0.
  void EnterState(int32_t) override {
    if (!hand_) {
      // The adapter reaches the view through this pointer, so it is set before the hand receives
      // the adapter.
      show_.script = this;
      hand_ = std::make_unique<HoldemHand>(Game(), &show_, &View());
      hand_->SetPlaySpeed(View().GetPlaySpeed());
    }
    const HoldemStep step = hand_->Advance();
    SetNextState(0);
    switch (step.wait) {
      case HoldemWait::kTicks:
        WakeAfter(step.ticks);
        break;
      case HoldemWait::kHuman:
        WakeAfter(1);  // the dialog's answer is read at every step
        break;
      case HoldemWait::kCue:
        break;  // on once the card has arrived and the speech is over
      case HoldemWait::kDone:
        // The showdown is marked before the script finishes.
        if (hand_->WentToShowdown()) MarkShowdown();
        Finish();
        break;
    }
  }

 private:
  // The hand's show, passed on to the room's view and dialogs.
  struct Show : HoldemTableShow {
    HoldemScript* script = nullptr;
    PokerHandView& View() const { return script->View(); }
    void PlayShuffleSound() override { View().PlaySound(PokerSound::kShuffle); }
    void PlayChipSound() override { View().PlaySound(PokerSound::kChip); }
    void OnChipsToPot(int32_t seat, int32_t dollars) override { View().OnChipsToPot(seat, dollars); }
    void OnChipsToSeat(int32_t seat, int32_t dollars) override { View().OnChipsToSeat(seat, dollars); }
    void ShowCards(int32_t seat, bool faceUp) override { View().ShowCards(seat, faceUp); }
    void HideCards(int32_t seat) override { View().HideCards(seat); }
    // The choice object is not passed on; the script's dialog gets only the amounts and the
    // suggested button.
    bool OpenPlayDialog(const BettingChoice&, int32_t raiseAmount, int32_t blindRound, int32_t suggested) override {
      script->OpenPlayDialog(raiseAmount, blindRound, suggested);
      return true;
    }
    int32_t PlayAnswer() const override { return script->PlayAnswer(); }
    void ShowAdvice(const std::string& text) override { View().ShowAdvice(text); }
    void ShowRuleLines(const std::string& first, const std::string& second) override {
      View().ShowRuleLines(first, second);
    }
  };

  // Declared before hand_, so it is destroyed after the hand that was given its address.
  Show show_;
  std::unique_ptr<HoldemHand> hand_;
};

}  // namespace

std::unique_ptr<PokerFamilyScript> MakeHoldemScript() { return std::make_unique<HoldemScript>(); }

}  // namespace poker
