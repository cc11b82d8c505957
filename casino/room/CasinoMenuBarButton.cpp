/*
 * Both activations call ToggleMenuBar(0) on the current menu host, if one exists.
 */
#include "casino/room/CasinoMenuBarButton.h"

#include "casino/menus/CasinoMenuHost.h"

void CasinoMenuBarButton::Activate() {
  if (CasinoMenuHost* room = CurrentMenuHost()) room->ToggleMenuBar(0);
}

void CasinoMenuBarButton::ActivateAlt() { Activate(); }
