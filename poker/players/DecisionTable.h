#pragma once
// What every hold'em-family decision asks of the table it reads (a table with
// `seats`, `currentSeat` and `pot`, such as HoldemTable and HomeGameTable): the
// player to act, the other seats still in the hand, their checks of the round.

#include <array>
#include <cstdint>

#include "platform/system/Random.h"
#include "poker/players/PokerDecision.h"

namespace poker::decision {

/// A draw from [0, n); a range of 0 or less draws nothing and gives 0 (a
/// negative range would otherwise reach the generator as a huge unsigned one).
inline int32_t R(int32_t n) { return n > 0 ? static_cast<int32_t>(RandomRange(static_cast<uint32_t>(n))) : 0; }

/// The seat to act and its player, when the seat is one of 0..7 with a player and
/// the table has its books open; otherwise the decision has nothing to work on.
template <typename Table>
PokerPlayer* SeatPlayer(const Table& t) {
  if (t.currentSeat < 0 || t.currentSeat >= 8 || !t.pot) return nullptr;
  PokerPlayer* p = t.seats[t.currentSeat];
  return p && p->GetKind() != kEmptySeat ? p : nullptr;
}

template <typename Table>
DecisionSeatState& SeatState(const Table& t) {
  return Decisions().seats[t.currentSeat];
}

/// The other seats still able to act in the hand, in seat order: f(seat,
/// position) gives false to stop.
template <typename Table, typename F>
void ForEachOpponent(const Table& t, F f) {
  for (int32_t j = 0; j < 8; ++j) {
    const PokerPlayer* p = t.seats[j];
    if (j == t.currentSeat || !p || p->IsPlaying() != kInHand) continue;
    if (!f(j, static_cast<int16_t>(p->GetBettingPosition()))) return;
  }
}

template <typename Table>
int32_t OthersChecked(const Table& t) {
  std::array<const PokerPlayer*, 8> seats{};
  for (int32_t j = 0; j < 8; ++j) seats[j] = t.seats[j];
  return DidAllOthersCheck(seats, t.currentSeat, *t.pot);
}

/// The others' checks of this round, counted until one of them has raised (then 0).
template <typename Table>
int32_t ChecksBeforeBet(const Table& t) {
  int32_t checks = 0;
  ForEachOpponent(t, [&](int32_t, int16_t pos) {
    checks += t.pot->GetRoundChecks(pos);
    if (t.pot->GetRoundRaises(pos) > 0) {
      checks = 0;
      return false;
    }
    return true;
  });
  return checks;
}

}  // namespace poker::decision
