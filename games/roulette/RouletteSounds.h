#pragma once
// The roulette room's sounds (made by games/roulette/roulette_sounds_art.cpp)
// and the croupier's lines.

#include <cstdint>

#include "games/roulette/rules/RouletteLayout.h"

/// The ball circling the wheel's rim: one pass loops seamlessly; the spin plays
/// it with loop count 3.
inline constexpr int32_t kSoundBallSpin = 101007;
/// The ball leaving the rim, rattling over the frets and settling in a pocket.
inline constexpr int32_t kSoundBallDrop = 101006;
/// At this step of the spin the ball's drop is heard.
inline constexpr int32_t kSpinDropStep = 70;
/// The winning number's marker lit (internet play).
inline constexpr int32_t kSoundMarkerLit = 6000;
/// Ticks the lit marker holds before the winnings show (internet play).
inline constexpr int32_t kNetLightTicks = 120;
/// The wheel's result arriving from the server (internet play): the ball drops home.
inline constexpr int32_t kSoundSpinResult = 6001;

namespace roulette {

/// The croupier's lines: bets open, "No more bets" (line 2 when the hand waves,
/// another of the first ten while the ball runs).
inline constexpr int32_t kSpeechBetsOpen = 50100;
inline constexpr int32_t kSpeechNoMoreBets = 50125;
inline constexpr int32_t kNoMoreBetsLine = 2;
inline constexpr int32_t kNoMoreBetsLines = 10;

/// What the croupier says for a winning pocket: 0 is line 0 and 00 line 1 of
/// group 50072; a number n is a random line of group 49998 + 2n.
struct DealerCall {
  int32_t group;
  int32_t line;  // -1: a random line of the group
};
inline constexpr int32_t kSpeechZeroCalls = 50072;
inline constexpr int32_t kSpeechNumberCallBase = 49998;
constexpr DealerCall DealerCallFor(int32_t pocket) {
  if (pocket == kZero) return {kSpeechZeroCalls, 0};
  if (pocket == kDoubleZero) return {kSpeechZeroCalls, 1};
  return {kSpeechNumberCallBase + 2 * pocket, -1};
}

}  // namespace roulette
