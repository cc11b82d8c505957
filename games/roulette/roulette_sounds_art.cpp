// The roulette room's sounds (games/roulette/RouletteSounds.h).

#include <cmath>

#include "games/roulette/RouletteSounds.h"
#include "tools/data/ArtCatalogue.h"
#include "tools/data/SoundSynth.h"

namespace {

/// One pass of the ball's circuit, in seconds: the spin plays it four times while
/// the ball is on the rim.
constexpr double kSpinPass = 1.17;
constexpr double kSpinLoopFade = 0.12;

/// The ball circling the wooden rim: a hard rolling hiss over the wheel's low
/// rumble, swelling once a pass as the ball comes round. Loops without a seam.
PcmSound BallSpin() {
  SoundSynth s(kSoundRateMid, kSpinPass + kSpinLoopFade, 101007);
  const double total = kSpinPass + kSpinLoopFade;
  // Sliced into short stretches so the swell can follow the ball round.
  constexpr int kSlices = 48;
  for (int i = 0; i < kSlices; ++i) {
    const double t = total * i / kSlices;
    const double swell = 0.7 + 0.3 * std::cos(2 * M_PI * t / kSpinPass);
    const double slice = total / kSlices;
    s.BandNoise(t, slice * 2, 0.5 * swell, 1800, 7000, Envelope{slice * 0.9, 0, slice * 1.1});
    s.BandNoise(t, slice * 2, 0.35, 60, 380, Envelope{slice * 0.9, 0, slice * 1.1});
  }
  s.MakeLoop(kSpinLoopFade);
  s.Normalise(0.7);
  return s.ToPcm16();
}

/// The ball's fall into the wheel from `start`: a knock on a deflector, then
/// `bounces` hops over the pocket frets, weaker and further apart, and it settles.
void Fall(SoundSynth& s, double start, int bounces, bool deflector) {
  double t = start;
  if (deflector) {
    s.Impact(t, {2650, 3950, 5450}, 0.05, 0.9);
    s.Impact(t + 0.17, {1800, 3100}, 0.04, 0.6);
    t += 0.35;
  }
  for (int i = 0; i < bounces; ++i) {
    const double level = 0.65 * std::pow(0.86, i);
    s.Impact(t, {3000 + 600 * s.Random(), 4700 + 500 * s.Random(), 6900}, 0.025, level);
    t += 0.045 + 0.012 * i + 0.03 * s.Random();
  }
  s.BandNoise(start, t - start + 0.3, 0.1, 1500, 6000, Envelope{0.02, t - start - 0.1, 0.3});
  s.Impact(t + 0.08, {3100, 4900}, 0.02, 0.08);
}

/// The ball leaves the rim, knocks a deflector and rattles into its pocket.
PcmSound BallDrop() {
  SoundSynth s(kSoundRateMid, 2.6, 101006);
  // Its last moments on the rim, slowing.
  s.BandNoise(0, 0.45, 0.3, 1800, 6500, Envelope{0.005, 0.15, 0.3});
  Fall(s, 0.42, 16, true);
  return s.ToEffect(0.8);
}

/// The wheel's result arriving: the ball clatters home in its pocket.
PcmSound SpinResult() {
  SoundSynth s(kSoundRateMid, 1.4, 6001);
  Fall(s, 0.01, 11, false);
  return s.ToEffect(0.8);
}

/// The winning number's marker lit: two bright bell strokes.
PcmSound MarkerLit() {
  SoundSynth s(kSoundRateMid, 0.9, 6000);
  for (auto [t, hz] : {std::pair{0.0, 1318.5}, std::pair{0.09, 1975.5}})
    s.Impact(t, {hz, hz * 2.0, hz * 3.0, hz * 4.2}, 0.6, 0.5);
  return s.ToEffect(0.7);
}

const ArtEntry kRouletteSounds[] = {
    ArtLoopEntry(kSoundBallSpin, "The ball circling the wheel (one pass, looped)", kSpinPass, BallSpin),
    ArtSoundEntry(kSoundBallDrop, "The ball drops into its pocket", 2.6, BallDrop),
    ArtSoundEntry(kSoundMarkerLit, "The winning number's marker lit", 0.9, MarkerLit),
    ArtSoundEntry(kSoundSpinResult, "The ball clatters home (internet result)", 1.4, SpinResult),
};

}  // namespace

ART_CATALOGUE(roulette_sounds, kRouletteSounds);
