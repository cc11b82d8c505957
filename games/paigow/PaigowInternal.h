#pragma once
// What the files of the pai gow table's controller share and no one else
// needs: waking the room script, and making the table's views.

#include <cstdint>
#include <memory>

#include "casino/room/RoomHelpers.h"
#include "framework/qorPlane.h"

class qorScript;

namespace paigowtable {

/// Wakes the script after `ticks`; nothing when there is none.
void Wake(qorScript* script, int32_t ticks = 0);
/// The room script's next state, at once.
void GoTo(int32_t state);
/// Animations are on.
bool Animated();
/// Plays a sound on the room's sound channel when sound effects are on.
void PlayRoomSound(int32_t sound);

/// Makes the view in `slot` on the table's plane once; hides it at `priority`.
template <class T>
T* MakeView(std::unique_ptr<T>& slot, int32_t view, int32_t priority) {
  if (!slot) {
    slot = std::make_unique<T>();
    if (qorPlane* plane = casinoroom::TablePlane()) slot->SetPlane(plane);
    slot->SetView(view);
    slot->Init();
  }
  slot->SetPriority(priority);
  slot->Hide();
  return slot.get();
}

}  // namespace paigowtable
