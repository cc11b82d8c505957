#pragma once
// Menu command numbers that the bar, the rooms and the machines share: each is
// the number of an item of the menu records (CasinoMenu_tables.cpp).

#include <cstdint>

namespace roomcommand {
/// The options menu's items that open the game options dialog at a tab.
inline constexpr int32_t kControls = 102;
inline constexpr int32_t kSetup = 103;
inline constexpr int32_t kPlayers = 104;
inline constexpr int32_t kStatistics = 134;
/// Commands the room itself greys, checks or enables.
inline constexpr int32_t kTutorialMode = 108;
inline constexpr int32_t kHint = 109;
inline constexpr int32_t kTutorialCharacter = 136;
inline constexpr int32_t kLoans = 423;
inline constexpr int32_t kFillScreen = 504;
/// The slot machines' game-action menu.
inline constexpr int32_t kSlotsCashOut = 521, kSlotsSpin = 522, kSlotsPlayMax = 523, kSlotsBetOne = 524,
                         kSlotsBetMax = 525;
/// The game-action menu the three special machines share.
inline constexpr int32_t kMachineCashOut = 541, kMachineSpin = 542, kMachinePlayMax = 543, kMachineBetOne = 544,
                         kMachineBetMax = 545;
}  // namespace roomcommand

/// The seat menu (the Players tab's lists are the same records).
namespace seatmenu {
/// Menu ids of the variants: occupied seat, host seat, open seat, and the
/// poker table's occupied and open seats.
inline constexpr int32_t kOccupied = 323;
inline constexpr int32_t kHost = 313;
inline constexpr int32_t kOpen = 300;
inline constexpr int32_t kPokerOccupied = 324;
inline constexpr int32_t kPokerOpen = 325;
/// Commands.
inline constexpr int32_t kPlayers = 320;
inline constexpr int32_t kRealPerson = 321;
inline constexpr int32_t kClear = 322;
inline constexpr int32_t kFirstCharacter = 301;
inline constexpr int32_t kLastCharacter = 310;
}  // namespace seatmenu
