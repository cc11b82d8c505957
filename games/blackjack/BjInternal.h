#pragma once
// What the files of the blackjack table's controller (Bj.cpp and its phases:
// betting, dealing, settling, computer turns, the table's views) share and no
// one else needs.

#include <cstdint>

class qorScript;

namespace bjtable {

/// The drop of the table's dialogs below the screen's centre.
inline constexpr int32_t kDialogDrop = 170;
/// The title of the tutorial's strategy page.
inline constexpr const char* kStrategyTitle = "Strategy";

/// Plays a sound on the room's sound channel.
void PlayRoomSound(int32_t sound);
/// Wakes the script after `ticks`; nothing when there is none.
void Wake(qorScript* script, int32_t ticks = 0);

}  // namespace bjtable
