#pragma once
// The table as the computer players see it: the hand script's questions to
// them (a turn, a draw) and what they note of the hand (who was dealt in, who
// showed, who took a pot without a showdown), through the computer players'
// own interface.

#include <cstdint>

#include "netpoker/ai/ComputerDecisions.h"

namespace netpoker {

class KIVPokerGame;

/// The picture of the table handed to the decision of the seat to act.
ai::KIVDrawTable KIVDrawTableOf(KIVPokerGame& game);
/// The seat to act's turn: the action and, for an open or a raise, its size in bet units.
ai::KIVTurnDecision KIVComputerTurn(KIVPokerGame& game, bool beforeDraw, int32_t dealt, int32_t stillIn);
/// The seat to act's discards: flags[i] = 1 throws card i of its hand list.
void KIVComputerDiscards(KIVPokerGame& game, int32_t flags[5], int32_t stillIn);
/// A seat dealt into a new hand starts its plan afresh and counts the hand.
void KIVComputerNewHand(KIVPokerGame& game, int32_t seat);
/// What the observer's computer player notes of `seat` in a hand of `players`.
void KIVComputerNoteDeal(KIVPokerGame& game, int32_t observer, int32_t seat, int32_t players);
void KIVComputerNoteShowdown(KIVPokerGame& game, int32_t observer, int32_t seat, int32_t players);
void KIVComputerNoteUncontested(KIVPokerGame& game, int32_t observer, int32_t seat, int32_t players);

}  // namespace netpoker
