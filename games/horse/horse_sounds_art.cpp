// The race track's sounds (games/horse/HorseResources.h): the starting bell,
// the crowd's roar at the off, the hooves and the crowd through the race.

#include <cmath>

#include "games/horse/HorseResources.h"
#include "tools/data/ArtCatalogue.h"
#include "tools/data/SoundSynth.h"

namespace {

using namespace horseres;

constexpr double kBellSeconds = 2.2;
constexpr double kRoarSeconds = 3.0;
constexpr double kHoovesSeconds = 1.6;
constexpr double kCrowdSeconds = 4.0;
constexpr double kLoopFade = 0.2;

/// The starting bell: an electric bell ringing hard for a second and a half,
/// its clapper striking twenty times a second, then ringing out.
PcmSound StartBell() {
  SoundSynth s(kSoundRateMid, kBellSeconds, kSoundStartBell);
  for (double t = 0.02; t < 1.5; t += 0.05) s.Impact(t, {1480, 2960 * 1.01, 4100, 5900}, 0.25, 0.32);
  s.Impact(1.52, {1480, 2960 * 1.01, 4100}, 0.6, 0.3);
  return s.ToEffect(0.8);
}

/// The crowd's roar as the gates open: many voices swelling and falling away.
PcmSound StartRoar() {
  SoundSynth s(kSoundRateMid, kRoarSeconds, kSoundStartRoar);
  s.BandNoise(0, kRoarSeconds, 0.6, 250, 2600, Envelope{0.35, 1.2, 1.4});
  s.BandNoise(0.1, kRoarSeconds - 0.1, 0.35, 500, 1400, Envelope{0.5, 0.9, 1.4});
  // Shouts standing out of the roar.
  for (int i = 0; i < 14; ++i) {
    const double t = 0.2 + 1.8 * s.Random();
    const double f = 380 + 420 * s.Random();
    s.Tone(t, 0.3, f, f * (0.85 + 0.3 * s.Random()), 0.06, Waveform::Sawtooth, Envelope{0.04, 0.12, 0.15});
  }
  return s.ToEffect(0.75);
}

/// Five horses galloping on turf: each stride the four hoof falls of the
/// gallop, dull thuds with a little clod noise, the horses out of step.
PcmSound Hooves() {
  SoundSynth s(kSoundRateMid, kHoovesSeconds + kLoopFade, kSoundHooves);
  constexpr double kStride = 0.4;
  const double lead[5] = {0.0, 0.07, 0.19, 0.26, 0.33};
  for (int horse = 0; horse < 5; ++horse) {
    for (double t = lead[horse]; t < kHoovesSeconds + kLoopFade - 0.1; t += kStride) {
      const double falls[4] = {0.0, 0.055, 0.12, 0.165};
      for (double f : falls) {
        const double at = t + f + 0.004 * s.Random();
        s.Impact(at, {95 + 20 * s.Random(), 180, 310}, 0.07, 0.22);
        s.BandNoise(at, 0.05, 0.08, 300, 1800, Envelope{0.002, 0.0, 0.04});
      }
    }
  }
  s.MakeLoop(kLoopFade);
  s.Normalise(0.7);
  return s.ToPcm16();
}

/// The crowd through the race: a steady murmur with cheers rising and falling.
PcmSound Crowd() {
  SoundSynth s(kSoundRateMid, kCrowdSeconds + kLoopFade, kSoundCrowd);
  const double total = kCrowdSeconds + kLoopFade;
  constexpr int kSlices = 40;
  for (int i = 0; i < kSlices; ++i) {
    const double t = total * i / kSlices;
    const double swell = 0.65 + 0.35 * std::sin(2 * M_PI * t / kCrowdSeconds * 2);
    const double slice = total / kSlices;
    s.BandNoise(t, slice * 2, 0.45 * swell, 300, 2400, Envelope{slice * 0.9, 0, slice * 1.1});
  }
  for (int i = 0; i < 10; ++i) {
    const double t = 0.1 + (kCrowdSeconds - 0.5) * s.Random();
    const double f = 300 + 500 * s.Random();
    s.Tone(t, 0.35, f, f * 1.15, 0.04, Waveform::Sawtooth, Envelope{0.06, 0.15, 0.15});
  }
  s.MakeLoop(kLoopFade);
  s.Normalise(0.6);
  return s.ToPcm16();
}

const ArtEntry kHorseSounds[] = {
    ArtSoundEntry(kSoundStartBell, "The starting bell", kBellSeconds, StartBell),
    ArtSoundEntry(kSoundStartRoar, "The crowd roars as the race starts", kRoarSeconds, StartRoar),
    ArtLoopEntry(kSoundHooves, "Hooves of the field galloping (looped)", kHoovesSeconds, Hooves),
    ArtLoopEntry(kSoundCrowd, "The crowd through the race (looped)", kCrowdSeconds, Crowd),
};

}  // namespace

ART_CATALOGUE(horse_sounds, kHorseSounds);
