/*
 * Keeps the one host of the run in a function-local static and sets the allocator's out-of-memory
 * reporter along with it.
 */
#include "platform/host/Host.h"

#include "platform/system/Memory.h"

namespace host {

namespace {
std::unique_ptr<Host>& TheHost() {
  static std::unique_ptr<Host> instance;
  return instance;
}

/// The allocator's out-of-memory message, in the system message box.
void ReportOutOfMemory(const char* text, const char* caption) {
  if (Host* h = Host::Get()) h->MessageBox(text, caption, MB_OK | MB_TASKMODAL);
}
}  // namespace

Host* Host::Get() { return TheHost().get(); }

void Host::Install(std::unique_ptr<Host> h) {
  TheHost() = std::move(h);
  SetOutOfMemoryReporter(TheHost() ? &ReportOutOfMemory : nullptr);
}

void Host::Uninstall() {
  // Taken off first, so that no report is attempted while the host is being deleted.
  SetOutOfMemoryReporter(nullptr);
  TheHost().reset();
}

}  // namespace host
