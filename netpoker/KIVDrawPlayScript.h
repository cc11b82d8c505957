#pragma once
// One hand of the local table after the deal: the betting before the draw,
// the draw, the betting after it, the showdown level by level with the
// payment of the pot, and the characters' remarks. It wakes the room script
// and removes itself when the hand is over. The person's choices come back
// through the phase dialogs (the answer slots) and the table's message
// records; the computer players decide inside the script.

#include <cstdint>

#include "framework/qorScript.h"
#include "netpoker/hand/KIVHandRules.h"

namespace netpoker {

class KIVPokerPlayer;

/// The hand script's states.
namespace hand {
enum State : int32_t {
  kStart = 0, kSortHands = 1, kStartRound = 3, kTurn = 4, kDecide = 5, kHumanChose = 6, kHumanAmount = 7,
  kActionPosted = 8, kComputerRemark = 10, kAct = 11, kAfterAction = 12, kBettingOver = 13, kRoundOver = 14,
  kStartDraw = 15, kDiscardPosted = 16, kDrawTurn = 17, kComputerDiscards = 18, kDrawRemark = 19,
  kThrowAway = 20, kHumanDiscarded = 21, kReplace = 22, kReplaced = 23, kDrawReaction = 24, kNextDrawer = 25,
  kSecondRound = 26, kShowdownLevel = 35, kShow = 36, kPayLevel = 37, kUncontested = 38, kClosingRemark = 39,
  kEndPause = 41, kEndWait = 42, kEnd = 44,
};
}  // namespace hand

class KIVPokerDrawPlayScript : public qorScript {
 public:
  void EnterState(int32_t state) override;

 private:
  void Betting(int32_t state);
  void Draw(int32_t state);
  void Showdown(int32_t state);
  void DecideTurn();
  void ReadHumanChoice();
  void ReadHumanAmount();
  void ComputerRemark();
  void CarryOutAction();
  void ClosingRemark();
};

/// The seat to act's action: the computer player's decision (and its chosen
/// bet for a bet or raise), 5 for the person, a fold for an empty seat.
int32_t KIVDecideTurnAction();
/// The seat to act bets, calls or raises (all in when the bank does not cover
/// it); the pot manager's answer, -99 for a dry run, which moves nothing.
int16_t KIVPlayBet(uint32_t dryRun, int32_t amount);
int16_t KIVPlayCall(uint32_t dryRun);
int16_t KIVPlayRaise(uint32_t dryRun, int32_t amount);
/// The player's money as the rules see it.
KIVSeatMoney KIVMoneyOf(const KIVPokerPlayer& player);
/// What a rule did, on the table: the bank and play state, the bank text, the
/// caption and the pot.
void KIVShowOutcome(KIVPokerPlayer& player, const KIVSeatMoney& money, const KIVActionOutcome& outcome);
/// Whether the player's hand is a straight or better as a high hand.
bool KIVHoldsStraightOrBetter(const KIVPokerPlayer* player);

}  // namespace netpoker
