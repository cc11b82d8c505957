#pragma once
// The numbers and seat tests a draw hand's parts share; inside the draw
// family only.

#include <cstdint>

#include "poker/eval/HandEvaluator.h"
#include "poker/game/PokerGame.h"

namespace poker::drawstate {

/// RandomRange(n), 0 when n is 0 or below.
int32_t DrawR(int32_t n);

inline constexpr int32_t kTicksPerSecond = 60;
// The play's states follow the deal's: play state n is entered as kPlay + n.
inline constexpr int32_t kPlay = 100;
/// The play state where the end of the hand starts (HandEndState from it).
inline constexpr int32_t kDrawFirstEndState = 33;
inline constexpr int32_t DrawEnd(int32_t endState) { return kPlay + kDrawFirstEndState + endState; }
// The low evaluation of lowball: only the ace low.
inline constexpr HandRules kLowballRules{0, 0, 1, 0, 0, 0, 0};

enum RecordKind { kRecordDeal, kRecordShowdown, kRecordUncontested };

inline bool DealtIn(const PokerPlayer& p) { return p.IsPlaying() != kNotPlaying; }
inline bool StillBetting(const PokerPlayer& p) { return p.IsPlaying() == kInHand; }
inline bool HoldsCards(const PokerPlayer& p) {
  return p.GetKind() != kEmptySeat && p.IsPlaying() != kNotPlaying && p.IsPlaying() != kFoldedPlaying;
}

}  // namespace poker::drawstate
