// The craps room's sounds (games/craps/CrapsSounds.h).

#include "games/craps/CrapsResources.h"
#include "games/craps/CrapsSounds.h"
#include "tools/data/ArtCatalogue.h"
#include "tools/data/SoundSynth.h"

namespace {

/// A die's partials: a small, hard, hollow-sounding cube.
std::vector<double> DiePartials(SoundSynth& s, double brightness) {
  const double f = (1500 + 500 * s.Random()) * brightness;
  return {f, f * 1.52, f * 2.23, f * 3.05};
}

/// The dice thrown: rattled in the shooter's hand, landing and tumbling down the
/// felt, striking the far wall, and rocking to rest.
PcmSound DiceRoll() {
  SoundSynth s(kSoundRateMid, 1.9, 101016);
  for (int i = 0; i < 9; ++i) s.Impact(0.02 + 0.36 * s.Random(), DiePartials(s, 1.3), 0.02, 0.18);
  // Landing: a thud on the cloth and the roll along it.
  s.Tone(0.5, 0.08, 160, 100, 0.45, Waveform::Sine, Envelope{0.001, 0, 0.06});
  s.BandNoise(0.5, 0.62, 0.12, 300, 2200, Envelope{0.01, 0.35, 0.25});
  double t = 0.52;
  for (int i = 0; i < 10; ++i) {
    s.Impact(t, DiePartials(s, 0.85), 0.03, 0.45 - 0.025 * i);
    t += 0.045 + 0.04 * s.Random();
  }
  // The far wall: both dice, a hair apart.
  s.Impact(1.17, DiePartials(s, 1.2), 0.06, 0.95);
  s.Impact(1.185, DiePartials(s, 1.15), 0.055, 0.8);
  t = 1.3;
  for (int i = 0; i < 5; ++i) {
    s.Impact(t, DiePartials(s, 0.9), 0.025, 0.3 - 0.05 * i);
    t += 0.05 + 0.05 * i;
  }
  return s.ToEffect(0.8);
}

/// The ON/OFF puck turned over and set down on its number.
PcmSound PuckClick() {
  SoundSynth s(kSoundRateMid, 0.2, 101018);
  s.Impact(0, {880, 1720, 2650}, 0.04, 0.7);
  s.Tone(0, 0.06, 230, 160, 0.35, Waveform::Sine, Envelope{0.001, 0, 0.045});
  s.Impact(0.05, {1300, 2400}, 0.02, 0.25);
  return s.ToEffect(0.75);
}

const ArtEntry kCrapsSounds[] = {
    InArchive(ArtSoundEntry(kSoundDiceRoll, "The dice thrown down the table", 1.9, DiceRoll), craps::kCrapsArchive),
    InArchive(ArtSoundEntry(kSoundPuckClick, "The ON/OFF puck set down", 0.2, PuckClick), craps::kCrapsArchive),
};

}  // namespace

ART_CATALOGUE(craps_sounds, kCrapsSounds);
