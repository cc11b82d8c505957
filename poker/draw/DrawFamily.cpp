/*
 * Registers the draw script's factory as the table's script for the draw family.
 */
#include "poker/draw/DrawFamily.h"

#include "poker/draw/DrawScript.h"

namespace poker {

void InstallDrawFamily() { ReplaceFamilyScript(kFamilyDraw, MakeDrawScript); }

}  // namespace poker
