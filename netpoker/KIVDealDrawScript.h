#pragma once
// The opening of every hand of the local table: who is dealt in, the dealer
// moved on, the shuffle, the antes through the pot manager's forced-bet round
// seat by seat, and five cards to every player, one card after the other, each
// waiting for the one before to land. When the deal is complete it wakes the
// room script and removes itself.

#include <array>
#include <cstdint>

#include "framework/qorScript.h"

namespace netpoker {

/// The hand's working values shared by the deal and the hand scripts.
struct KIVHandCounts {
  int32_t players = 0;       // dealt in (n), also the pot manager's positions
  int32_t stillIn = 0;       // not folded
  int32_t bettingOver = 0;   // fewer than two can still bet
  int32_t anteMultiplier = 1;
  int32_t afterDraw = 0;          // from the start of the draw on
  int32_t showdownAfterDraw = 0;  // the betting ended after the draw; cleared once a level is paid
  int32_t action = 0;             // of the seat to act (KIVAction)
  int32_t chosenAmount = 0;       // of a bet or raise, in bet units
  int16_t lastResult = 0;         // the pot manager's answer of the last action
  int32_t remarkKind = 0;
  int32_t remarkSeat = -1;
  int32_t askAgain = 0;           // the bet dialog was cancelled: the person chooses again
  std::array<int32_t, 5> discardFlags{};
  int32_t replacementsDealt = 0;
  int32_t drawingSeat = -1;
};

/// The room script's state the deal ends in (the hand script starts there).
inline constexpr int32_t kRoomStateHand = 1;

class KIVDealDrawScript : public qorScript {
 public:
  void EnterState(int32_t state) override;

 private:
  int32_t dealingRound_ = 0;
  int32_t dealtInRound_ = 0;
  int32_t lastSeat_ = -1;
  int16_t lastResult_ = 0;
};

/// The current seat posts its ante (all in when the ante takes its whole bank);
/// the pot manager's answer of the post.
int16_t KIVPostAnte();

}  // namespace netpoker
