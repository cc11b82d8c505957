#pragma once
// The states of a hold'em hand and the numbers its parts share; inside the
// hold'em family only.

#include <cstdint>

#include "poker/game/HandEnding.h"

namespace poker {

namespace holdemstate {

inline constexpr int32_t kTicksPerSecond = 60;

// The moments the opponent statistics are recorded.
enum RecordMoment : int32_t { kRecordDeal, kRecordFlop, kRecordShowdown, kRecordUncontested };

enum : int32_t {
  // The deal.
  kDealSeats = 0,     // who is dealt in, the button
  kDealShuffle = 1,
  kDealBooks = 2,     // the pot manager's books opened
  kDealHoleCard = 3,  // the next hole card, round by round
  kDealDone = 4,
  // The betting rounds and the board.
  kPlayStart = 10,      // the deal recorded, or too few players
  kShowHuman = 11,      // the person's cards face up
  kBlinds = 12,
  kOpenRound = 13,      // a betting round opens at the first seat still betting
  kAnnounce = 14,       // "Thinking..." at a computer's turn
  kDecide = 15,
  kWaitDialog = 16,     // the play dialog's answer
  kHumanTurn = 17,      // the person's hand and the board hints
  kComputerRemark = 18, // a remark before the computer's action
  kCarryOut = 19,
  kFollowAnswer = 20,   // the pot manager's answer: the next seat, or the round's end
  kReturnBet = 21,      // the uncalled bet back, no more betting
  kRoundEnd = 22,       // the river dealt: the showdown; else the next board card
  kBoardCard = 23,
  // The showdown, the payout and the end of the hand: the families' shared
  // end (HandEndState) from kLevelStart on.
  kLevelStart = 30,
  kUncontested = kLevelStart + kEndUncontested,
  kHandOver = kLevelStart + kEndHandOver,
};
}  // namespace holdemstate

}  // namespace poker
