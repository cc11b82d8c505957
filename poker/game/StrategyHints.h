#pragma once
// The strategy page the play dialog writes for the human's betting decisions in
// the draw and stud games: advice by the human's hand before the draw, a reading
// of each opponent's bet and draw after it, and in stud the best and lowest
// hands showing and the threats of each player's up cards. The hold'em family
// writes its own page from the board.

#include <cstdint>
#include <functional>
#include <string>

#include "poker/game/PokerGame.h"

namespace poker {

/// A seat's player name, as the casino knows it.
using SeatNameFn = std::function<std::string(int32_t seat)>;

/// The page for the human at the game's current seat; `drawRound` is the draw
/// scripts' betting round (0 before the draw). Empty for the hold'em family.
/// In stud the best and lowest seats' captions are filled to read the hand
/// names and put back as they were.
std::string ComposeStrategyText(PokerGame& game, int32_t drawRound, const SeatNameFn& name);

}  // namespace poker
