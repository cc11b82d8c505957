#pragma once
// The local loop of the dialogs that block their caller: one window message
// and a redraw a pass, no game step, until the dialog's done flag is set. A
// game that is quitting (or no application) ends the wait at once.

#include <cstdint>

/// Waits until `done` is set; returns false when the wait was cut short.
bool RunModalLoop(const int32_t& done);
