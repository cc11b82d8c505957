#pragma once
// The hold'em family at the room: each hand is a HoldemHand stepped as the
// table's family script, showing itself through the room's hand view and
// taking the human's answers from the room's play dialog.

#include <memory>

#include "poker/game/PokerFamilyScript.h"

namespace poker {

/// One hold'em hand as the table's family script.
std::unique_ptr<PokerFamilyScript> MakeHoldemScript();

}  // namespace poker
