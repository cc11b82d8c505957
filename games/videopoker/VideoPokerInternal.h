#pragma once
// What the video poker machine's files share: priorities, timings, menu
// commands and the small builders of its views, texts and buttons.

#include <cstdint>
#include <memory>

#include "casino/cards/TavloCard.h"
#include "casino/room/RoomHelpers.h"
#include "framework/controls/qorButton.h"
#include "framework/qorPlane.h"
#include "framework/qorText.h"
#include "framework/qorView.h"
#include "games/videopoker/VideoPokerResources.h"
#include "platform/system/Random.h"

namespace vpscreen {

inline constexpr int32_t kPayTablePriority = 100, kPayLightPriority = 101;
inline constexpr int32_t kCardPriority = 10;
inline constexpr int32_t kControlPriority = 20;
inline constexpr int32_t kTextPriority = 30;
inline constexpr int32_t kWildMarkerWidth = 48;
inline constexpr int32_t kMeterFont = 46;   // red light-emitting digits
inline constexpr int32_t kScreenFont = 42;  // golden screen lettering
inline constexpr int32_t kCaptionFont = 56;  // white captions
/// Tutorial records: betting, holding.
inline constexpr int32_t kTutorialBetting = 8, kTutorialHolding = 9;
/// The deal: a short pause, then one card every few ticks.
inline constexpr int32_t kDealPauseTicks = 6, kDealCardTicks = 7;
/// The flashes of a winning row after the draw.
inline constexpr int32_t kFlashTicks = 8, kFlashes = 7;
/// The pay table's attract chase steps one light every 8 ticks.
inline constexpr int32_t kChaseTicks = 8;
/// The falling coins pass over the screen above the machine's controls and
/// texts (they cover none of them).
inline constexpr int32_t kCoinDropPriority = kTextPriority + 1;
/// Menu commands of the game-action menu.
inline constexpr int32_t kCommandHold1 = 506, kCommandHoldAll = 511, kCommandDiscardAll = 512,
                         kCommandBetOne = 513, kCommandBetMax = 514, kCommandDeal = 515, kCommandCashOut = 516;
inline constexpr int32_t kCommandPlayers = 104;
inline constexpr int32_t kButtonCommands[vpres::kButtonCount] = {kCommandBetMax,  kCommandBetOne, kCommandDiscardAll,
                                                                 kCommandHoldAll, kCommandDeal,   kCommandCashOut};

/// A text box on the table's plane, empty and hidden.
inline void MakeText(std::unique_ptr<qorText>& slot, int32_t x, int32_t y, int32_t w, int32_t h, int32_t font,
                     int32_t justify) {
  casinoroom::MakeTableText(slot, x, y, w, h, font, justify, kTextPriority);
}

/// The deck's seed, from the application's generator (seeded from the clock
/// in play, by the script in the tests).
inline uint32_t ShuffleSeed() { return ApplicationRandom().Next(); }

}  // namespace vpscreen
