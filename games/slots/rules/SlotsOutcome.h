#pragma once
// Deciding a pull: the stops each reel comes to rest on and what they win,
// fixed in one step before any reel moves. Classic machines (types 0..12) draw
// a random stop per reel and score the win lines; video machines (13..22) draw
// an outcome row from the type's table and place the reels to show it.

#include <cstdint>

#include "games/slots/rules/SlotsTypes.h"
#include "platform/system/Random.h"

namespace slots {

/// What the outcome generator keeps between pulls, for every machine alike.
struct OutcomeMemory {
  int32_t pullCounter = 0;       // pulls since the generator was last reseeded
  int32_t reseedInterval = 1000;
  int32_t previousLosing[3] = {-1, -1, -1};  // the last losing layout of a video machine
  bool reseedFromClock = true;   // the simulator keeps its seed and turns this off
  void Reset() { *this = OutcomeMemory{reseedInterval, reseedFromClock}; }
  OutcomeMemory() = default;
  OutcomeMemory(int32_t interval, bool fromClock) : reseedInterval(interval), reseedFromClock(fromClock) {}
};

/// One decided pull.
struct Pull {
  int32_t lineStops[3][3] = {};   // [line][reel]; line 0 is the middle row, what the reels show
  int32_t lineResults[3] = {-1, -1, -1};  // winning row per line, -1 none
  int32_t winCredits = 0;
  bool jackpotHit = false;
  bool vehiclePrizeHit = false;   // the jackpot row with the most coins on types 0..10
  int32_t outcome = -1;           // video machines: the row drawn, -1 a losing layout
  /// Symbols the middle row shows.
  int32_t Symbol(int32_t type, int32_t reel) const;
};

/// Symbol of the type's strip at a stop (wrapped); classic and video types.
int32_t SymbolAt(int32_t type, int32_t reel, int32_t stop);
/// A stop one past either end wrapped around the reel.
int32_t WrapStop(int32_t stop, int32_t stopsPerReel);
/// Video types: the first stop of the reel holding the symbol, 0 when none.
int32_t FindSymbolStop(int32_t type, int32_t reel, int32_t symbol);

/// Video types: the outcome row a draw r of RandomRange(100000) picks, by
/// the running sum of the rows' probabilities; -1 for a losing pull.
int32_t OutcomeOfDraw(int32_t type, int32_t r);

/// Decides a pull of `coins` coins. `hitJackpot` is the ini setting that
/// forces the top prize.
Pull DecidePull(int32_t type, int32_t coins, bool hitJackpot, OutcomeMemory& memory, Random& random);

/// Classic types: scores the active lines of `pull.lineStops` (the best row
/// per line, the later of equal pays) into the rest of `pull`.
void EvaluateLines(int32_t type, int32_t coins, Pull& pull);

/// Video types: whether a losing layout may show these symbols (it never
/// shows what the type pays, by its own rules).
bool LosingLayoutAllowed(int32_t type, const int32_t symbols[3]);

}  // namespace slots
