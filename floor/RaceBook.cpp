/*
 * Turns the casino clock into the number of the next race and a countdown, then formats both as a
 * title.
 */
#include "floor/RaceBook.h"

#include <cstdio>

#include "platform/system/Ticks.h"

namespace racebook {

NextRace NextRaceAt(int32_t ticks) {
  if (ticks < 0) ticks = 0;
  const int32_t run = ticks / kRaceInterval;
  const int32_t left = kRaceInterval - ticks % kRaceInterval;
  // Rounds up, so one tick left still reads as 1 second and never as 0.
  return {run % kRacesOnCard + 1, (left + kTicksPerSecond - 1) / kTicksPerSecond};
}

std::string ScreenTitle(const NextRace& race) {
  char text[32];
  std::snprintf(text, sizeof text, "RACE %d - POST %d:%02d", race.number, race.secondsToPost / 60,
                race.secondsToPost % 60);
  return text;
}

}  // namespace racebook
