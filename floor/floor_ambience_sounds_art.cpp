// The casino floor's ambience (floor/FloorResources.h): the keno call, the
// welcome chime when a player signs in, and eighteen moments of the hall heard
// in turn while the player walks it: a slot paying out, coins in a tray, a
// cheer at the craps table, the roulette ball, chips riffled, dice thrown.

#include <cmath>

#include "floor/FloorResources.h"
#include "tools/data/ArtCatalogue.h"
#include "tools/data/SoundSynth.h"

namespace {

constexpr double kMomentSeconds = 3.0;

/// Bell strokes of a chime: pitches in Hz, one every `step` seconds.
void Chime(SoundSynth& s, double start, std::initializer_list<double> hz, double step, double amplitude) {
  double t = start;
  for (double f : hz) {
    s.Impact(t, {f, f * 2.76, f * 5.4}, 1.2, amplitude);
    t += step;
  }
}

PcmSound KenoCall() {
  SoundSynth s(kSoundRateMid, 2.5, 51000);
  for (int32_t k = 0; k < 3; ++k) Chime(s, 0.05 + k * 0.7, {784, 659}, 0.28, 0.5);
  return s.ToEffect(0.8);
}

PcmSound Welcome() {
  SoundSynth s(kSoundRateMid, 2.5, 51025);
  Chime(s, 0.05, {523.25, 659.25, 783.99, 1046.5}, 0.16, 0.45);
  s.BandNoise(0.0, 2.4, 0.05, 300, 2500, Envelope{0.6, 0.8, 1.0});  // the hall behind it
  return s.ToEffect(0.8);
}

/// The hall's murmur under every moment.
void Murmur(SoundSynth& s, double amplitude) {
  s.BandNoise(0.0, kMomentSeconds, amplitude, 250, 1800, Envelope{0.5, kMomentSeconds - 1.5, 1.0});
}

PcmSound Moment(int32_t k) {
  SoundSynth s(kSoundRateMid, kMomentSeconds, 51026 + k);
  Murmur(s, 0.06);
  const double shift = 1.0 + 0.04 * (k / 6);
  switch (k % 6) {
    case 0:  // a slot machine pays: a run of bells
      for (int32_t i = 0; i < 10; ++i) s.Impact(0.2 + i * 0.11, {1318.5 * shift, 2637 * shift}, 0.35, 0.3);
      break;
    case 1:  // coins into a metal tray
      for (int32_t i = 0; i < 24; ++i)
        s.Impact(0.3 + i * 0.06 + 0.02 * std::sin(i * 1.7), {3100 * shift + i * 23, 5200, 7300}, 0.12, 0.2);
      break;
    case 2:  // a cheer goes up at the craps table
      s.BandNoise(0.6, 1.8, 0.35, 400 * shift, 2400, Envelope{0.25, 0.5, 0.8});
      s.BandNoise(0.7, 1.4, 0.2, 900, 3200, Envelope{0.2, 0.3, 0.7});
      break;
    case 3:  // the roulette ball runs and drops
      s.BandNoise(0.2, 1.6, 0.12, 2000, 6000, Envelope{0.1, 1.2, 0.4});
      for (int32_t i = 0; i < 6; ++i) s.Impact(1.8 + i * 0.09 * (1 + i * 0.3), {4200 * shift, 6100}, 0.05, 0.25 - i * 0.03);
      break;
    case 4:  // chips riffled in a hand
      for (int32_t i = 0; i < 14; ++i) s.Impact(0.4 + i * 0.05, {2400 * shift, 3900, 5600}, 0.04, 0.22);
      for (int32_t i = 0; i < 14; ++i) s.Impact(1.5 + i * 0.05, {2500 * shift, 4000, 5700}, 0.04, 0.2);
      break;
    default:  // dice thrown down the felt
      s.BandNoise(0.5, 0.5, 0.1, 300, 1500, Envelope{0.05, 0.3, 0.2});
      for (int32_t i = 0; i < 5; ++i) s.Impact(1.0 + i * 0.12, {1600 * shift, 2900}, 0.06, 0.3 - i * 0.04);
      break;
  }
  return s.ToEffect(0.7);
}

template <int32_t K>
PcmSound AmbientMoment() {
  return Moment(K);
}

#define MOMENT(k) ArtSoundEntry(floorres::kSoundFirstAmbient + k, "Casino floor ambience", kMomentSeconds, AmbientMoment<k>)

const ArtEntry kFloorAmbience[] = {
    ArtSoundEntry(floorres::kSoundKenoCall, "Keno call: the chime before a drawing", 2.5, KenoCall),
    ArtSoundEntry(floorres::kSoundWelcome, "Welcome chime on the casino floor", 2.5, Welcome),
    MOMENT(0),  MOMENT(1),  MOMENT(2),  MOMENT(3),  MOMENT(4),  MOMENT(5),  MOMENT(6),  MOMENT(7),  MOMENT(8),
    MOMENT(9),  MOMENT(10), MOMENT(11), MOMENT(12), MOMENT(13), MOMENT(14), MOMENT(15), MOMENT(16), MOMENT(17),
};

}  // namespace

ART_CATALOGUE(floor_ambience_sounds, kFloorAmbience);
