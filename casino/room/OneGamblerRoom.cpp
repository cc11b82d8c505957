/*
 * Answers gambler lookups from the current gambler alone, with no search of seats, and lays out
 * the inactive chip row once the base room's Init has run.
 */
#include "casino/room/OneGamblerRoom.h"

#include <cstring>

#include "casino/Gambler.h"
#include "casino/bets/BetAmountControls.h"

void OneGamblerRoom::Init() {
  CasinoRoom::Init();
  const ChipRow row = ChipRowPlace();
  if (BetAmountControls* chips = GetBetAmountControls()) chips->ShowInactiveRow(row.left, row.top, row.spacing);
}

Gambler* OneGamblerRoom::GetGamblerOf(SeatedCharacter* character) {
  Gambler* p = GetCurrentGambler();
  // Null when there is no current gambler.
  return p && character && p->GetCharacter() == character ? p : nullptr;
}

Gambler* OneGamblerRoom::GetGamblerByName(const char* name) {
  Gambler* p = GetCurrentGambler();
  return p && name && std::strcmp(p->GetName(), name) == 0 ? p : nullptr;
}
