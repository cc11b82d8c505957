#pragma once
// The generated parts of the menu bar besides the menu table itself (declared
// in CasinoMenu.h): the game-action hot keys by room, and the text of the menu
// listing the table was generated from (read back by the tests).

#include <cstdint>

/// In `room`, the item of `command` answers the key `key` (lower case).
struct MenuHotkey {
  int32_t room;
  int32_t command;
  int32_t key;
};

extern const MenuHotkey kCasinoMenuHotkeys[];
extern const int32_t kCasinoMenuHotkeyCount;
/// The listing's lines, ended by null.
extern const char* const kCasinoMenuListing[];
