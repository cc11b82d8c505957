/*
 * Hands the table MakeStudScript itself as the script maker of kFamilyStud.
 */
#include "poker/stud/StudFamily.h"

#include "poker/stud/StudHand.h"

namespace poker {

void InstallStudFamily() { ReplaceFamilyScript(kFamilyStud, MakeStudScript); }

}  // namespace poker
