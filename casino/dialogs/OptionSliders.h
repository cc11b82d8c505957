#pragma once
// How the options' sliders stand for the record's bytes: brightness (the
// palette gamma), speed (0 fastest .. 10 slowest), attitude (0 serious .. 16
// talkative) and the blackjack shuffle point (10% .. 80% of the shoe). A
// slider value is the knob's offset from the left end of its travel. Values
// outside a field's range are kept within it both ways.

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace optionsliders {

inline constexpr int32_t kGammaTravel = 169;
inline constexpr int32_t kGammaOne = 28;
inline constexpr double kGammaScale = 170.0;
inline constexpr int32_t kSpeedTravel = 172;
inline constexpr int32_t kSpeedStep = 17;
/// The knob of speed 0 (fastest).
inline constexpr int32_t kSpeedFastest = 170;
inline constexpr int32_t kSpeedSlowest = 10;
inline constexpr int32_t kAttitudeTravel = 170;
inline constexpr double kAttitudeStep = 10.625;
inline constexpr int32_t kAttitudeMost = 16;
inline constexpr int32_t kShuffleTravel = 172;
inline constexpr int32_t kShuffleLeast = 10, kShuffleMost = 80, kShuffleStep = 10;
inline constexpr int32_t kShuffleSteps = 7;

inline int32_t GammaToSlider(double gamma) {
  if (!std::isfinite(gamma)) return kGammaOne;
  // Bounded before the conversion, so a wild stored value cannot overflow it.
  const double v = std::clamp((gamma - 1.0) * kGammaScale, -1000.0, 1000.0);
  return std::clamp(static_cast<int32_t>(v) + kGammaOne, 0, kGammaTravel);
}
inline double SliderToGamma(int32_t value) {
  return (std::clamp(value, 0, kGammaTravel) - kGammaOne) / kGammaScale + 1.0;
}

inline int32_t SpeedToSlider(int32_t speed) {
  return kSpeedFastest - kSpeedStep * std::clamp(speed, 0, kSpeedSlowest);
}
inline int32_t SliderToSpeed(int32_t value) {
  return std::clamp(kSpeedSlowest - std::clamp(value, 0, kSpeedTravel) / kSpeedStep, 0, kSpeedSlowest);
}

/// `travel` is the slider's: the options' own unless another slider asks.
inline int32_t AttitudeToSlider(int32_t attitude, int32_t travel = kAttitudeTravel) {
  const int32_t a = std::clamp(attitude, 0, kAttitudeMost);
  if (a == 0) return 0;
  return std::min(static_cast<int32_t>((a + 0.5) * kAttitudeStep), travel);
}
inline int32_t SliderToAttitude(int32_t value, int32_t travel = kAttitudeTravel) {
  return std::clamp(static_cast<int32_t>(std::clamp(value, 0, travel) / kAttitudeStep), 0, kAttitudeMost);
}

inline int32_t ShuffleToSlider(int32_t percent) {
  return (std::clamp(percent, kShuffleLeast, kShuffleMost) - kShuffleLeast) * kShuffleTravel /
         (kShuffleMost - kShuffleLeast);
}
/// The nearest of 10, 20 .. 80 (halves up).
inline int32_t SliderToShuffle(int32_t value) {
  const int32_t v = std::clamp(value, 0, kShuffleTravel);
  const int32_t k = std::min((v * kShuffleSteps * 2 + kShuffleTravel) / (2 * kShuffleTravel), kShuffleSteps);
  return kShuffleLeast + kShuffleStep * k;
}

}  // namespace optionsliders
