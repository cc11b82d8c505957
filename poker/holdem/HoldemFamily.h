#pragma once
// The hold'em family at the table without a room: one whole hand with no
// pictures or voices (the simulator's and the tests' hand), and its place in
// the table simulation.

#include "poker/game/PokerFamilyScript.h"
#include "poker/game/PokerSimulation.h"

namespace poker {

/// Plays one hand of the table's hold'em game to its end; a human seat, if any,
/// presses the button the advice suggests.
HandOutcome PlayHoldemHand(PokerGame& game);

/// Puts the hold'em script at the table: the room, the simulation and
/// `tablesim poker` deal the hold'em games from then on. The shell calls it once.
void InstallHoldemFamily();

}  // namespace poker
