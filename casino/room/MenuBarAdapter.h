#pragma once
// The casino menus' bar as the room's menu bar: the factory every casino room
// uses unless another is installed. Without the casino's game object (tools,
// plain test worlds) a room has no bar.

#include <memory>

#include "casino/room/CasinoMenuBar.h"

class CasinoMenuHost;

/// A bar of the casino menus for the room of that number, in its bottom plane,
/// asking `host` (the room); null without a casino game object.
std::unique_ptr<CasinoMenuBar> MakeCasinoMenuBar(int32_t room, CasinoMenuHost* host);
