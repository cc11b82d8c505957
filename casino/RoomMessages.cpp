/*
 * Sends room notices through one function, which calls the installed hook if there is one and the
 * game's message box otherwise; the short form adds the OK and task-modal flags.
 */
#include "casino/RoomMessages.h"

#include "framework/controls/MBDialog.h"
#include "platform/host/WinMessages.h"

namespace roommessages {

namespace {

MessageBoxHook g_hook = nullptr;

}  // namespace

void SetHook(MessageBoxHook hook) { g_hook = hook; }

int32_t Show(const char* text, const char* caption) { return Show(text, caption, host::MB_OK | host::MB_TASKMODAL); }

int32_t Show(const char* text, const char* caption, uint32_t flags) {
  return g_hook ? g_hook(text, caption, flags) : ShowMessageBox(nullptr, text, caption, flags);
}

}  // namespace roommessages
