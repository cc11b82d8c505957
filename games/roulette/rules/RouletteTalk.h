#pragma once
// Table talk at roulette: which computer character may speak after a betting
// turn, before the croupier's sweep and at the end of a tournament, and which
// speech situations it picks from (a roulette line and a generic one).

#include <cstdint>

#include "games/roulette/rules/RouletteTable.h"

namespace roulette {

/// The talk's decision; nothing is said when `speaks` is false.
struct TalkChoice {
  bool speaks = false;
  int32_t speaker = -1;
  int32_t situation = -1;         // the roulette situation, -1 none
  int32_t genericSituation = -1;  // the generic one, -1 none
  float genericChance = 0.5f;
  float importance = 1.0f;
};

/// Traces the seat's five special bets; then, starting after a random entry,
/// the situation of the first one it made, else -1.
int32_t PickSpecialBetLine(const RouletteTable& table, int32_t seat);
/// From a random seat on, the first present human; -1 with none.
int32_t RandomHumanPlayer(const RouletteTable& table);
/// Who speaks about what for a talk event (the events of RouletteComputer.h).
TalkChoice ChooseTalk(const RouletteTable& table, int32_t event);

}  // namespace roulette
