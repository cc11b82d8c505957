#pragma once
// What a bet asks of the grid it lies in: where the grid's picture stands (the
// bet's amount tag starts above it), the other bets of the grid (a roulette
// tag lists every seat's chips on its number) and to be let go when the bet
// is deleted first. The bet area implements it; a bet never sees how its area
// takes clicks or enforces the table limits.

#include <cstdint>

class CasinoBet;

class BetGrid {
 public:
  /// The grid is at most this many rows and columns.
  static constexpr int32_t kGridSize = 4;

  virtual ~BetGrid() = default;
  /// The bet at that place of the grid, or null.
  virtual CasinoBet* GetBet(int32_t row, int32_t column) const = 0;
  /// A bet of the grid is going away.
  virtual void ForgetBet(CasinoBet* bet) = 0;
  /// The offset of the grid's picture from the grid's position.
  virtual int32_t GetPictureOffsetX() const = 0;
  virtual int32_t GetPictureOffsetY() const = 0;
};
