// Linked into the test programs of the shell and of what needs all of it: their
// harness applications run inside the program's whole shell, as the program
// does (the room table, the players' and keno's dialogs, the poker families).

#include "app/GameApplication.h"
#include "tests/support/Harness.h"

namespace {
const bool kOffered = (harness::OfferShell({&InstallShellHooks, &RemoveShellHooks}, harness::ShellPart::kWholeProgram), true);
}  // namespace
