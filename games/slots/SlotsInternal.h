#pragma once
// What the slot machine's files share: priorities, timings, menu commands and
// the small builders of its texts and buttons.

#include <cstdint>
#include <memory>

#include "casino/menus/MenuCommands.h"
#include "casino/room/RoomHelpers.h"
#include "framework/controls/qorButton.h"
#include "framework/qorPlane.h"
#include "framework/qorText.h"
#include "games/slots/SlotsResources.h"

namespace slotsscreen {

inline constexpr int32_t kMarqueePanelPriority = 10;  // behind the face's marquee window
inline constexpr int32_t kMarqueePriority = 13;
inline constexpr int32_t kFacePriority = 15;
inline constexpr int32_t kSignPriority = 25;
inline constexpr int32_t kVehiclePriority = 75;
inline constexpr int32_t kReelPriority = 30;
inline constexpr int32_t kSpinPriority = 35;
inline constexpr int32_t kLightPriority = 50;
inline constexpr int32_t kControlPriority = 70;
inline constexpr int32_t kGlassLightPriority = 100;
inline constexpr int32_t kWinnerPriority = 90;
inline constexpr int32_t kTrayPriority = 100;
inline constexpr int32_t kInsertPriority = 90;
/// The face's bands round the reel window, in front of the reels.
inline constexpr int32_t kFrontOverlayPriority = 60;
inline constexpr int32_t kArmPriority = 70;
inline constexpr int32_t kTextPriority = 90;
inline constexpr int32_t kMeterFont = 46;    // red light-emitting digits
inline constexpr int32_t kCaptionFont = 56;  // white captions
inline constexpr int32_t kTutorialSlots = 12;
/// The spin: reel k stops (9 + 5k) x speed ticks after the reels start (at
/// least a tick apart at speed 0); the pay follows 2 ticks after the last.
inline constexpr int32_t kFirstStopTicks = 9, kNextStopTicks = 5, kPayTicks = 2;
inline constexpr int32_t kSpinCycleSpeed = 1;
inline constexpr int32_t kArmCycleSpeed = 1;
/// The vehicle is paid five seconds after its fanfare starts.
inline constexpr int32_t kVehicleFanfareTicks = 300;
/// A prize on the marquee flashes this many times.
inline constexpr int32_t kMarqueePrizeFlashes = 16;
/// Menu commands of the game-action menu, by button index.
inline constexpr int32_t kCommandCashOut = roomcommand::kSlotsCashOut, kCommandSpin = roomcommand::kSlotsSpin,
                         kCommandPlayMax = roomcommand::kSlotsPlayMax, kCommandBetOne = roomcommand::kSlotsBetOne,
                         kCommandBetMax = roomcommand::kSlotsBetMax;
inline constexpr int32_t kButtonCommands[slotsres::kButtonCount] = {kCommandBetMax, kCommandBetOne, kCommandPlayMax,
                                                                    kCommandSpin, kCommandCashOut};
/// Greyed while the reels turn.
inline constexpr int32_t kCommandControls = roomcommand::kControls, kCommandPlayers = roomcommand::kPlayers,
                         kCommandStatistics = roomcommand::kStatistics;

/// An integer setting of the ini file's "Settings" section is not 0
/// ("HitJackpot", "AlwaysBrokenFruit").
bool SettingOn(const char* key);

/// A text box on the table's plane, empty and hidden.
inline void MakeText(std::unique_ptr<qorText>& slot, int32_t x, int32_t y, int32_t w, int32_t h, int32_t font,
                     int32_t justify) {
  casinoroom::MakeTableText(slot, x, y, w, h, font, justify, kTextPriority);
}

}  // namespace slotsscreen
