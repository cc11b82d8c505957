#pragma once
// The odds of a race's five horses: to win, to place and to show, each a pair
// {numerator, denominator} shown as "N - D". The win odds also set how fast a
// horse tends to run (HorseRace).

#include <array>
#include <cstdint>

namespace horse {

inline constexpr int32_t kHorseCount = 5;

/// What a bet on a horse is for: first, first or second, first to third.
enum BetKind : int32_t { kNoKind = -1, kWin = 0, kPlace = 1, kShow = 2 };
inline constexpr int32_t kKindCount = 3;

struct Odds {
  int32_t numerator = 0;
  int32_t denominator = 1;
};

/// One horse's odds, indexed by BetKind.
struct HorseOdds {
  std::array<Odds, kKindCount> kind;
  int32_t Win() const { return kind[kWin].numerator; }
};

using FieldOdds = std::array<HorseOdds, kHorseCount>;

/// Every pair {0, 1}: the state before the draw.
void ClearOdds(FieldOdds& odds);

/// Draws the field's odds with RandomRange, horse by horse in a random order:
/// the first horse drawn is always 3 - 1 to win, 2 - 1 to place and 3 - 2 to
/// show; later horses get longer win odds, and each new horse's place and show
/// odds are brought in line with those already drawn. `drawOrder`, when given,
/// receives the horses in the order they were drawn.
void GenerateHorseOdds(FieldOdds& odds, std::array<int32_t, kHorseCount>* drawOrder = nullptr);

/// "N - D" into `buffer` (at least 12 bytes).
void FormatOdds(const Odds& odds, char* buffer);

/// What `amount` whole dollars pay at these odds when the bet wins (the stake
/// not included): amount x numerator / denominator, rounded down.
int32_t OddsPayout(int32_t amount, const Odds& odds);

}  // namespace horse
