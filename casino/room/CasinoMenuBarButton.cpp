#include "casino/room/CasinoMenuBarButton.h"

#include "casino/CasinoRoom.h"

void CasinoMenuBarButton::Activate() {
  if (CasinoRoom* room = GetCasinoRoom()) room->ToggleMenuBar(0);
}

void CasinoMenuBarButton::ActivateAlt() { Activate(); }
