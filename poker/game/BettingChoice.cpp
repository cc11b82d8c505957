/*
 * Turns the state of the pot and the current player into the texts and button states of a betting
 * prompt, and records the player's answer. Setup opens the prompt, Press closes it with an
 * accepted button, and ButtonHelp words its help from the flags Setup left. The free functions set
 * the limits and start a hand.
 */
#include "poker/game/BettingChoice.h"

namespace poker {

std::string DealLimitsText(int32_t minimum) {
  return "Early round bet: " + FormatCaptionAmount(minimum) + "\nLate round bet: " + FormatCaptionAmount(2 * minimum);
}

// Also changes the game: the limits are set here, from the same minimum the text shows.
std::string OpenDealPrompt(PokerGame& game, int32_t minimum) {
  game.SetLimits(minimum);
  return DealLimitsText(minimum);
}

// The hand number is raised and passed on before StartHand, so the new hand starts under its own
// number.
void PressDeal(PokerGame& game, bool tournamentRunning, int32_t* tournamentHand) {
  if (tournamentRunning && tournamentHand) {
    ++*tournamentHand;
    game.SetTournamentHand(*tournamentHand);
  }
  game.StartHand();
}

void BettingChoice::Setup(const PokerGame& game, int32_t raiseAmount, int32_t blindRound, int32_t suggested) {
  const PotManager& pot = game.GetPotManager();
  const PokerPlayer* me = game.GetCurrentPlayer();
  // The pot counts in bet units; 3 units at a bet unit of 5 make 15 to call.
  int32_t toCall = pot.GetAmountToCall() * game.GetBetUnit();
  const int32_t money = me ? me->GetMoney() : 0;
  title_ = "Betting (" + FormatPotText(pot.GetPot() * game.GetBetUnit()) + ")";
  // A call is capped at the player's money: with 10 left, a call of 15 shows as 10.
  if (money < toCall) toCall = money;
  answer_ = kAnswerNone;
  canCheck_ = toCall <= 0;
  openLabel_ = canCheck_ && blindRound == 0;
  callText_ = canCheck_ ? std::string() : FormatCaptionAmount(toCall);
  raiseText_ = raiseAmount >= 1 && (pot.CanRaise() == 1 || toCall == 0) ? FormatCaptionAmount(raiseAmount) : "";
  raiseEnabled_ = pot.CanCheck() == 1 || (raiseAmount != 0 && pot.CanRaise() == 1);
  suggested_ = suggested >= kNoButton && suggested <= kFoldButton ? suggested : kNoButton;
  // Press would refuse a disabled raise, so the suggestion falls back to check or call.
  if (suggested_ == kRaiseOpenButton && !raiseEnabled_) suggested_ = kCheckCallButton;
  open_ = true;
}

// A refused press changes nothing and the prompt stays open; after an accepted one, further
// presses return false until Setup runs again.
bool BettingChoice::Press(int32_t button) {
  if (!open_ || button < kCheckCallButton || button > kFoldButton) return false;
  if (button == kRaiseOpenButton && !raiseEnabled_) return false;
  answer_ = button;
  open_ = false;
  return true;
}

std::string BettingChoice::ButtonHelp() const {
  std::string help = canCheck_ ? "Click the Check button to remain in the hand without increasing the current bet."
                               : "Click the Call button to match the current bet and stay in the hand.";
  if (openLabel_) {
    help += "\n\nClick the Open button to start the betting for this round by betting the amount shown.";
  } else if (raiseEnabled_) {
    help += "\n\nClick the Raise button to increase the bet for this round (the amount shown indicates the money you "
            "need to call the current bet, if any, and to raise it).";
  } else {
    help += "\n\nYou cannot raise at this time because the maximum number of raises have already happened this round "
            "(or because you do not have enough money).";
  }
  if (!canCheck_) help += "\n\nIf you think you will not win the hand, click the Fold button to drop out.";
  return help;
}

}  // namespace poker
