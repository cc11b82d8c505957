#pragma once
// Computer-only hands at the table, without a window: every seat a computer
// player, the ten personalities taking turns in the seats, each hand played to
// its end by the game family's own scripts. Counts the hands and showdowns and
// what each personality won or lost, and checks after every hand that no money
// appeared or vanished.

#include <array>
#include <cstdint>

#include "poker/game/PokerGame.h"

namespace poker {

/// How one hand ended.
struct HandOutcome {
  bool played = false;
  bool showdown = false;
};

/// Plays one whole hand at the table (deal, betting, showdown, payment) with
/// the family's scripts and the computer players' decisions.
using HeadlessHandFn = HandOutcome (*)(PokerGame& game);

/// One whole hand by the game's family script (PokerFamilyScript.h), with no
/// window and every wait skipped; not played when the family has no script or
/// its hand does not end.
HandOutcome PlayScriptedHand(PokerGame& game);

/// The family's headless hand; null while its scripts are not at the table.
HeadlessHandFn HeadlessHandOf(int32_t family);

inline constexpr int32_t kPersonalities = 10;

struct SimulationRun {
  bool dealt = false;  // false: the game's family deals no hand yet
  int64_t hands = 0;
  int64_t showdowns = 0;
  std::array<int64_t, kPersonalities> net{};  // by personality (character 0..9)
  bool conserved = true;
  int64_t firstLeak = -1;  // the first hand whose money did not add up
};

/// N hands of the game at table minimum `minimum`, from `seed`; `play`
/// replaces the family's own hand (tests).
SimulationRun RunComputerHands(int32_t gameType, int64_t hands, uint32_t seed, int32_t minimum = 10,
                               HeadlessHandFn play = nullptr);

}  // namespace poker
