#pragma once
// The hold'em family at the table without a room: one whole hand with no
// pictures or voices (the simulator's and the tests' hand), and its place in
// the table simulation.

#include "poker/game/PokerSimulation.h"

namespace poker {

/// Plays one hand of the table's hold'em game to its end; a human seat, if any,
/// presses the button the advice suggests.
HandOutcome PlayHoldemHand(PokerGame& game);

/// Makes the simulation deal the hold'em games with PlayHoldemHand.
void InstallHoldemFamily();

}  // namespace poker
