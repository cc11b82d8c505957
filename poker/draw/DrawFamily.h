#pragma once
// The draw family at the table: its place among the table's family scripts,
// so that the room, the simulation and `tablesim poker --game draw|lowball`
// deal "5 Card Draw" and "5 Card Draw Lowball".

namespace poker {

/// Puts the draw script at the table (the family sits above poker/game, so the
/// shell and tablesim install it at their start).
void InstallDrawFamily();

}  // namespace poker
