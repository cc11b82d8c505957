// The three-window machine's sounds (games/diziz/DizizSounds.h): the palace
// at night, the windows' reveal, a win and the genie's chime for a wish.

#include <cmath>

#include "games/diziz/DizizSounds.h"
#include "tools/data/ArtCatalogue.h"
#include "tools/data/SoundSynth.h"

namespace {

using namespace dizizres;

/// A win: coins spilling and a rising flourish on a plucked string.
PcmSound Pay() {
  SoundSynth s(kSoundRateMid, 1.4, kSoundPay);
  const double notes[6] = {293.7, 349.2, 440.0, 523.3, 587.3, 880.0};
  for (int i = 0; i < 6; ++i) s.Impact(i * 0.09, {notes[i], notes[i] * 2.0, notes[i] * 3.01}, 0.5, 0.5);
  for (int i = 0; i < 14; ++i) s.Impact(0.5 + i * 0.05 + 0.02 * s.Random(), {3200 + 600 * s.Random(), 5400}, 0.08, 0.3);
  return s.ToEffect(0.8);
}

/// The genie's chime: a shimmer of bells rising and a soft swell.
PcmSound Wish() {
  SoundSynth s(kSoundRateMid, 1.8, kSoundWish);
  for (int i = 0; i < 12; ++i) {
    const double hz = 880.0 * std::pow(2.0, i / 12.0 * 1.5);
    s.Impact(i * 0.07, {hz, hz * 2.76}, 0.6, 0.35);
  }
  s.Tone(0, 1.6, 440, 660, 0.2, Waveform::Sine, Envelope{0.5, 0.4, 0.6});
  return s.ToEffect(0.75);
}

/// The palace at night: a distant oud's phrase over the wind.
PcmSound Ambient() {
  SoundSynth s(kSoundRateMid, 5.0, kSoundAmbient);
  const double phrase[8] = {293.7, 311.1, 370.0, 392.0, 440.0, 392.0, 370.0, 311.1};
  for (int i = 0; i < 8; ++i) s.Impact(0.3 + i * 0.45, {phrase[i], phrase[i] * 2.0, phrase[i] * 3.0}, 0.7, 0.35);
  s.BandNoise(0, 5.0, 0.2, 150, 700, Envelope{1.5, 2.0, 1.5});
  return s.ToEffect(0.45);
}

/// The windows revealing: a swirl of air and a small bell.
PcmSound Reveal() {
  SoundSynth s(kSoundRateMid, 0.5, kSoundReveal);
  s.BandNoise(0, 0.45, 0.4, 600, 3500, Envelope{0.08, 0.15, 0.2});
  s.Impact(0.05, {1568.0, 3136.0}, 0.3, 0.35);
  return s.ToEffect(0.7);
}

const ArtEntry kDizizSounds[] = {
    ArtSoundEntry(kSoundPay, "Diziz Adizid: a win paid", 1.4, Pay),
    ArtSoundEntry(kSoundWish, "Diziz Adizid: the genie grants a wish", 1.8, Wish),
    ArtSoundEntry(kSoundAmbient, "Diziz Adizid: the palace at night", 5.0, Ambient),
    ArtSoundEntry(kSoundReveal, "Diziz Adizid: the windows reveal", 0.5, Reveal),
};

}  // namespace

ART_CATALOGUE(diziz_sounds, kDizizSounds);
