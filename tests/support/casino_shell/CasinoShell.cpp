// Linked into the test programs of the casino and the game rooms: their harness
// applications run inside the casino's part of the shell (the window
// procedure's casino hooks, the game hooks, the house dialogs), as in the program.

#include "app/CasinoShell.h"
#include "tests/support/Harness.h"

namespace {
const bool kOffered = (harness::OfferShell({&InstallCasinoShell, &RemoveCasinoShell}, harness::ShellPart::kCasino), true);
}  // namespace
