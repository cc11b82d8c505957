#pragma once
// The message box the casino's rooms show their notices in: the game's own,
// unless a hook is installed (the tests answer the boxes through one).

#include <cstdint>

namespace roommessages {

using MessageBoxHook = int32_t (*)(const char* text, const char* caption, uint32_t flags);
/// Installs the hook (null: the game's message box again).
void SetHook(MessageBoxHook hook);
/// An OK notice, task-modal.
int32_t Show(const char* text, const char* caption);
/// The same with the box's buttons and icon (a question answers Yes or No).
int32_t Show(const char* text, const char* caption, uint32_t flags);

}  // namespace roommessages
