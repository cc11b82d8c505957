// Linked into the test programs of the poker room that reach the holdem family:
// the table deals its games, as the program's shell has it.

#include "poker/holdem/HoldemFamily.h"
#include "tests/support/Harness.h"

namespace {
void Install() { poker::InstallHoldemFamily(); }
const bool kOffered = (harness::OfferShell({&Install, nullptr}, harness::ShellPart::kAbove), true);
}  // namespace
