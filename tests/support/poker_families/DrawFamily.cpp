// Linked into the test programs of the poker room that reach the draw family:
// the table deals its games, as the program's shell has it.

#include "poker/draw/DrawFamily.h"
#include "tests/support/Harness.h"

namespace {
void Install() { poker::InstallDrawFamily(); }
const bool kOffered = (harness::OfferShell({&Install, nullptr}, harness::ShellPart::kAbove), true);
}  // namespace
