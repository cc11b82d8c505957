#pragma once
// The step answers and numbers a hold'em hand's parts share; inside the
// hold'em family only.

#include <cstdint>

#include "poker/holdem/HoldemHand.h"

namespace poker::holdemstep {

inline constexpr int32_t kTicksPerSecond = 60;
// The deal's states.
enum : int32_t {
  kDealSeats = 0,     // who is dealt in, the button
  kDealShuffle = 1,
  kDealBooks = 2,     // the pot manager's books opened
  kDealHoleCard = 6,  // the next hole card, round by round
  kDealDone = 8,
};
// The play's states, from the deal's end to the showdown.
enum : int32_t {
  kPlayStart = 0,       // the deal recorded, or too few players
  kShowHuman = 1,       // the person's cards face up
  kBlinds = 2,
  kOpenRound = 3,       // a betting round opens at the first seat still betting
  kAnnounce = 4,        // "Thinking..." at a computer's turn
  kDecide = 5,
  kWaitDialog = 6,      // the play dialog's answer
  kHumanTurn = 8,       // the person's hand and the board hints
  kComputerRemark = 9,  // a remark before the computer's action
  kCarryOut = 10,
  kFollowAnswer = 11,   // the pot manager's answer: the next seat, or the round's end
  kReturnBet = 12,      // the uncalled bet back, no more betting
  kRoundEnd = 13,       // the river dealt: the showdown; else the next board card
  kBoardCard = 14,
};
/// The first state of the showdown and the end of the hand (HandEndState from it).
inline constexpr int32_t kFirstEndState = 23;

// The moments the opponent statistics are recorded.
enum RecordMoment { kRecordDeal, kRecordFlop, kRecordShowdown, kRecordUncontested };

inline HoldemStep Ticks(int32_t ticks) { return {HoldemWait::kTicks, ticks}; }
inline HoldemStep Cue() { return {HoldemWait::kCue, 0}; }

}  // namespace poker::holdemstep
