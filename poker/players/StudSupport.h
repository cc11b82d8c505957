#pragma once
// Helpers the stud decisions share (seats, draws, the aggression steps); not
// part of the decisions' interface.

#include <cstdint>

#include "poker/eval/CardMask.h"
#include "poker/players/StudDecisions.h"

namespace poker::stud {

inline constexpr int32_t kStudSeats = 8;

/// RandomRange(n), 0 when n is 0 or below.
int32_t R(int32_t n);
bool Seated(const StudTable& t, int32_t seat);
/// Playing state 1.
bool InHand(const StudTable& t, int32_t seat);
/// Playing state not 0 (in the hand, all in or folded).
bool DealtIn(const StudTable& t, int32_t seat);
int16_t Position(const StudTable& t, int32_t seat);
/// A seated player at the current seat, and books to read.
bool CanDecide(const StudTable& t);
int32_t AllOthersChecked(const StudTable& t);
/// The other seats' checks this round, 0 at the first seat with a bet or raise.
int32_t ChecksSinceLastRaise(const StudTable& t);
/// The other seats' bets and raises this hand.
int32_t RaisesByOthers(const StudTable& t);
/// (R(j)/100 + 1 - R(j)/100) / playersIn.
double Shift(int16_t jitter, int32_t playersIn);
/// R(k) + R(k) - R(k), drawn in that order.
int32_t Noise(int32_t k);
/// The drawing bonus's factor for the hand's top rank.
double TopFactor(HandRank top);
/// The hand's luck factors (hand 0.60..1.40, opponents 0.25..1.75).
void RollLuck(StudSeatMemory& m);
double Share(int32_t part, int32_t total);

/// The aggression level of a state (0: none) and the bluff state of that level.
struct StudLevelStep {
  int16_t level = 0;
  int16_t bluffState = kStudNone;
};
StudLevelStep StepLevel(int16_t state);
bool IsBluff(int16_t state);
/// Sets the first value, then bluff state whose margin the estimate clears.
bool PickAggression(StudSeatMemory& m, double estimate, double bluffEstimate, int16_t tH, int16_t tM, int16_t tL,
                    double shift);
/// The state after a bet at `level` (keepState: level 3 never leaves it).
void StepDown(StudSeatMemory& m, int16_t level, int16_t stepDown, int16_t reset, bool keepState);
/// A bluff facing a bet folds; else maybe back to Undecided; check or call.
int32_t PassiveEnd(const StudTable& t, StudSeatMemory& m, int16_t resetChance);
/// A hand nobody can beat: bet-size mode 3, bet when checked to (else check
/// one time in `checkOneIn`), raise when it may.
int32_t LockedPlay(const StudTable& t, PokerPlayer& p, int32_t checkOneIn);
/// The 52 cards (Baseball: threes and nines as eight wild cards) less the hand
/// and every other dealt-in seat's up cards.
CardMask UnseenBy(const StudTable& t, const CardSet& hand, bool baseball);

}  // namespace poker::stud
