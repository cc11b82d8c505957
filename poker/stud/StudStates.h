#pragma once
// The states of a stud hand and the numbers its parts share; inside the stud
// family only.

#include <cstdint>

#include "poker/game/HandEnding.h"

namespace poker {

/// RandomRange(n), 0 when n is 0 or below.
int32_t StudR(int32_t n);

inline constexpr int32_t kStudTicksPerSecond = 60;

// When the opponent statistics are recorded.
enum StudRecordMoment : int32_t { kRecordDeal, kRecordShowdown, kRecordUncontested };

namespace studstate {
enum : int32_t {
  // The deal.
  kDealSeats = 0,
  kDealShuffle = 1,
  kDealBooks = 2,
  kDealAnteRound = 3,
  kDealAnte = 4,
  kDealAnteAnswer = 5,
  kDealDownCard = 6,
  kDealDone = 7,
  // The streets and the betting.
  kHandStart = 10,
  kShowHuman = 11,
  kBringInRound = 12,
  kOpenRound = 13,
  kAnnounce = 14,
  kDecide = 15,
  kWaitDialog = 16,
  kHumanTurn = 18,
  kComputerRemark = 19,
  kCarryOut = 20,
  kFollowAnswer = 21,
  kDecided = 22,
  kRoundEnd = 23,
  kNextStreet = 24,
  kDealUpCard = 25,
  kAfterCard = 27,
  kPairRemark = 28,
  kChooseRound = 29,
  // The showdown, the payout and the end of the hand: the families' shared
  // end (HandEndState) from kLevelStart on.
  kLevelStart = 61,
  kShowNext = kLevelStart + kEndShowNext,
  kPayLevel = kLevelStart + kEndPayLevel,
  kUncontested = kLevelStart + kEndUncontested,
  kEndOfHand = kLevelStart + kEndClosing,
  kTournamentEnd = kLevelStart + kEndTournament,
  kPause = kLevelStart + kEndPause,
  kToEnd = kLevelStart + kEndToEnd,
  kHandOver = kLevelStart + kEndHandOver,
};
}  // namespace studstate

}  // namespace poker
