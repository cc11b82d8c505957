#pragma once
// What the files of the craps table's controller share: Craps.cpp (seats,
// set-up, options), CrapsBetting.cpp, CrapsRolling.cpp, CrapsSettling.cpp,
// CrapsComputers.cpp and CrapsTableView.cpp. Nothing outside them includes it.

#include <cstdint>

namespace crapsroom {

/// The turns of a tournament when the room names none.
inline constexpr int32_t kTournamentTurns = 4;

/// Plays a sound on the room's own sound channel.
void PlayRoomSound(int32_t sound);
/// The bankroll every seat starts a tournament with, in dollars.
int32_t TournamentBankroll();

}  // namespace crapsroom
