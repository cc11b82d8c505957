#pragma once
// The race book the floor's horse racing screens show: a card of races that
// go off one after another on the casino's clock, each screen naming the next
// race and counting down to its post time.

#include <cstdint>
#include <string>

namespace racebook {

/// A race goes off every two minutes of casino time; the card has ten races
/// and begins again.
inline constexpr int32_t kRaceInterval = 2 * 60 * 60;  // ticks
inline constexpr int32_t kRacesOnCard = 10;

struct NextRace {
  int32_t number;         ///< 1..kRacesOnCard
  int32_t secondsToPost;  ///< whole seconds, 1..kRaceInterval in seconds
};

/// The next race at game time `ticks` (0 or more; a negative time reads as 0).
NextRace NextRaceAt(int32_t ticks);
/// The screen's title: "RACE 5 - POST 1:42".
std::string ScreenTitle(const NextRace& race);

}  // namespace racebook
