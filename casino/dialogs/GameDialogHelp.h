#pragma once
// The help table of the game options dialog: which control under the pointer
// explains itself with which text, by the current room's game.

#include <cstdint>

class GameDialogView;

namespace gamedialoghelp {

/// The first control of the help table that exists, is shown and holds the
/// point (in the dialog's coordinates). False when none does; when one does,
/// `text` is its help, or null where the control has no text in this room.
bool FindHelp(GameDialogView* dialog, int32_t x, int32_t y, const char** text);

}  // namespace gamedialoghelp
