// Linked into the test programs of the poker room that reach the stud family:
// the table deals its games, as the program's shell has it.

#include "poker/stud/StudFamily.h"
#include "tests/support/Harness.h"

namespace {
void Install() { poker::InstallStudFamily(); }
const bool kOffered = (harness::OfferShell({&Install, nullptr}, harness::ShellPart::kAbove), true);
}  // namespace
