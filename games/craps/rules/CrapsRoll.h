#pragma once
// The dice as the bets see them: the two dice of the last roll, the point that
// stood before it (0 = off, so the roll was a come-out) and the table option
// that keeps every bet working on the come-out.

#include <cstdint>

namespace craps {

struct CrapsRoll {
  int32_t die1 = 0;  // 1..6 after a roll, 0 while bets are taken
  int32_t die2 = 0;
  int32_t point = 0;  // 4, 5, 6, 8, 9, 10 or 0
  bool allBetsWorking = false;

  constexpr int32_t Total() const { return die1 + die2; }
  constexpr bool IsRoll(int32_t n) const { return Total() == n; }
  constexpr bool IsPointOn() const { return point != 0; }
  constexpr bool IsHardRoll() const { return die1 == die2; }
  constexpr bool IsFieldRoll() const { return Total() < 5 || Total() > 8; }
  constexpr bool IsNewPoint() const {
    int32_t t = Total();
    return point == 0 && (t == 4 || t == 5 || t == 6 || t == 8 || t == 9 || t == 10);
  }
  constexpr bool IsPointMade() const { return point != 0 && Total() == point; }
  constexpr bool IsComeOutNatural() const { return point == 0 && (IsRoll(7) || IsRoll(11)); }
  constexpr bool IsComeOutCraps() const { return point == 0 && (IsRoll(2) || IsRoll(3) || IsRoll(12)); }
  constexpr bool IsSevenOut() const { return point != 0 && IsRoll(7); }
};

}  // namespace craps
