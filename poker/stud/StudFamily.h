#pragma once
// The stud family at the table: its hand script goes into the table's place
// for family 1, from which the room deals "7 Card Stud" and "7 Card Stud
// Hi-Lo" and the simulator plays them with no window.

namespace poker {

/// Puts the stud script at the table. The shell and `tablesim` call it once at
/// their start.
void InstallStudFamily();

}  // namespace poker
