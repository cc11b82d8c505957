// The four-reel machine's sounds (games/doro/DoroSounds.h): the night road
// around the cabinet, the engine that runs the reels, the brakes and the stop,
// the horn, and the win and bonus sounds of each symbol.

#include <cmath>
#include <vector>

#include "games/doro/DoroSounds.h"
#include "tools/data/ArtCatalogue.h"
#include "tools/data/SoundSynth.h"

namespace {

using namespace dorores;

/// The roadside at night: crickets, a car passing in the distance, wind.
PcmSound Ambient() {
  SoundSynth s(kSoundRateMid, 6.0, kSoundAmbient);
  for (int i = 0; i < 40; ++i) {
    const double t = 0.1 + i * 0.145 + 0.03 * s.Random();
    for (int k = 0; k < 3; ++k) s.Tone(t + k * 0.025, 0.018, 4300, 4250, 0.05, Waveform::Sine, Envelope{0.003, 0.005, 0.01});
  }
  s.BandNoise(1.2, 3.6, 0.35, 90, 900, Envelope{1.6, 0.2, 1.8});
  s.Tone(1.2, 3.6, 96, 70, 0.12, Waveform::Sawtooth, Envelope{1.6, 0.2, 1.8});
  s.Noise(0, 6.0, 0.03, 300, Envelope{1.0, 4.0, 1.0});
  return s.ToEffect(0.5);
}

/// A struck part: the partials at `hz` ringing for `decay` seconds.
struct Knock {
  double at;
  std::vector<double> hz;
  double decay, level;
};

/// A band of noise between `lowHz` and `highHz`.
struct Hiss {
  double at, length, level, lowHz, highHz;
  Envelope envelope;
};

/// The reels coming to rest: a heavy clunk of the latch and its second knock
/// over the scrape.
PcmSound Latch(uint32_t seed, const Knock& clunk, const Knock& knock, const Hiss& scrape) {
  SoundSynth s(kSoundRateMid, 0.4, seed);
  for (const Knock* k : {&clunk, &knock}) s.Impact(k->at, k->hz, k->decay, k->level);
  s.BandNoise(scrape.at, scrape.length, scrape.level, scrape.lowHz, scrape.highHz, scrape.envelope);
  return s.ToEffect(0.8);
}

/// Two versions of the latch, the second heavier.
PcmSound StopA() {
  return Latch(kSoundStopA, {0, {180, 420, 960}, 0.12, 0.9}, {0.06, {260, 700}, 0.08, 0.5},
               {0, 0.08, 0.3, 300, 3000, Envelope{0.001, 0.0, 0.06}});
}

PcmSound StopB() {
  return Latch(kSoundStopB, {0, {150, 380, 1100}, 0.14, 0.9}, {0.09, {300, 820}, 0.07, 0.45},
               {0, 0.09, 0.3, 250, 2600, Envelope{0.001, 0.0, 0.07}});
}

/// The gas pump's bell ticking up the gallons.
PcmSound PumpBell() {
  SoundSynth s(kSoundRateMid, 1.2, kSoundWin6);
  for (int i = 0; i < 6; ++i) s.Impact(i * 0.14, {1760, 3520, 5280}, 0.35, 0.5);
  return s.ToEffect(0.75);
}

/// Notes of a little tune, as (start, length, hz).
struct Note {
  double at, length, hz;
};

PcmSound Tune(uint32_t seed, double seconds, const Note* notes, int count, Waveform wave) {
  SoundSynth s(kSoundRateMid, seconds, seed);
  for (int i = 0; i < count; ++i) {
    s.Tone(notes[i].at, notes[i].length, notes[i].hz, notes[i].hz, 0.5, wave, Envelope{0.01, notes[i].length * 0.4, 0.2});
    s.Tone(notes[i].at, notes[i].length, notes[i].hz * 2, notes[i].hz * 2, 0.15, Waveform::Sine,
           Envelope{0.01, notes[i].length * 0.3, 0.15});
  }
  return s.ToEffect(0.75);
}

/// The highway shield: a bright road-trip fanfare.
PcmSound ShieldWin() {
  static const Note kNotes[] = {{0, 0.14, 523.3}, {0.15, 0.14, 659.3}, {0.3, 0.14, 784.0}, {0.45, 0.45, 1046.5}};
  return Tune(kSoundWin7, 1.1, kNotes, 4, Waveform::Triangle);
}

/// The convertible: two-tone horn and a rising run.
PcmSound ConvertibleWin() {
  static const Note kNotes[] = {{0, 0.18, 392.0}, {0.2, 0.18, 494.0}, {0.42, 0.12, 587.3},
                                {0.56, 0.12, 784.0}, {0.7, 0.5, 987.8}};
  return Tune(kSoundWin2, 1.4, kNotes, 5, Waveform::Square);
}

/// A tone sweeping from `fromHz` to `toHz`.
struct Sweep {
  double at, length, fromHz, toHz, level;
  Waveform wave;
  Envelope envelope;
};

/// Two tones over a band of noise: an engine, the brakes.
PcmSound TonesOverHiss(uint32_t seed, double seconds, const Sweep& first, const Sweep& second, const Hiss& hiss,
                       double gain) {
  SoundSynth s(kSoundRateMid, seconds, seed);
  for (const Sweep* t : {&first, &second}) s.Tone(t->at, t->length, t->fromHz, t->toHz, t->level, t->wave, t->envelope);
  s.BandNoise(hiss.at, hiss.length, hiss.level, hiss.lowHz, hiss.highHz, hiss.envelope);
  return s.ToEffect(gain);
}

/// The brakes as the reels begin to stop: a squeal over the tyres' hiss.
PcmSound Brake() {
  return TonesOverHiss(kSoundBrake, 0.6, {0, 0.55, 2100, 1700, 0.3, Waveform::Sine, Envelope{0.02, 0.3, 0.2}},
                       {0, 0.55, 3150, 2600, 0.12, Waveform::Sine, Envelope{0.02, 0.3, 0.2}},
                       {0, 0.55, 0.5, 800, 6000, Envelope{0.01, 0.25, 0.25}}, 0.7);
}

/// The engine at speed while the reels turn.
PcmSound Cruise() {
  return TonesOverHiss(kSoundCruise, 1.2, {0, 1.2, 88, 96, 0.5, Waveform::Sawtooth, Envelope{0.05, 0.9, 0.25}},
                       {0, 1.2, 176, 192, 0.2, Waveform::Square, Envelope{0.05, 0.9, 0.25}},
                       {0, 1.2, 0.4, 200, 2000, Envelope{0.05, 0.9, 0.25}}, 0.65);
}

/// The engine started: the starter, the catch and the rev.
PcmSound Ignition() {
  SoundSynth s(kSoundRateMid, 1.0, kSoundIgnition);
  for (int i = 0; i < 5; ++i) s.Impact(i * 0.06, {120, 260}, 0.05, 0.4);
  s.Tone(0.3, 0.7, 60, 140, 0.5, Waveform::Sawtooth, Envelope{0.03, 0.35, 0.3});
  s.BandNoise(0.3, 0.7, 0.3, 150, 1800, Envelope{0.03, 0.35, 0.3});
  return s.ToEffect(0.75);
}

/// The truck or the motorbike: a deep rev up and back.
PcmSound Rev() {
  return TonesOverHiss(kSoundWin34, 1.0, {0, 0.5, 80, 220, 0.55, Waveform::Sawtooth, Envelope{0.02, 0.3, 0.2}},
                       {0.45, 0.5, 220, 110, 0.45, Waveform::Sawtooth, Envelope{0.01, 0.2, 0.25}},
                       {0, 1.0, 0.3, 120, 1500, Envelope{0.02, 0.6, 0.3}}, 0.75);
}

/// Credits in (and the bonus lights up): a rising bright chime.
PcmSound Credits() {
  SoundSynth s(kSoundRateMid, 0.8, kSoundCredits);
  const double notes[4] = {1046.5, 1318.5, 1568.0, 2093.0};
  for (int i = 0; i < 4; ++i) s.Impact(i * 0.08, {notes[i], notes[i] * 2.01}, 0.4, 0.5);
  return s.ToEffect(0.7);
}

/// The gold hubcap or four wilds: bells ringing long and bright.
PcmSound Jackpot() {
  SoundSynth s(kSoundRateMid, 2.5, kSoundJackpot);
  for (int i = 0; i < 30; ++i) s.Impact(i * 0.075, {1318.5 + 200 * (i % 3), 2640.0, 3950.0}, 0.45, 0.4 + 0.1 * (i % 2));
  return s.ToEffect(0.8);
}

/// The bonus collection paid: a fanfare over the bells.
PcmSound BonusPaid() {
  static const Note kNotes[] = {{0, 0.12, 659.3}, {0.12, 0.12, 784.0}, {0.24, 0.12, 1046.5},
                                {0.4, 0.12, 784.0}, {0.52, 0.6, 1046.5}};
  return Tune(kSoundBonusPaid, 1.4, kNotes, 5, Waveform::Triangle);
}

/// The road closed: a low buzzer and the barrier's clank.
PcmSound Breaker() {
  SoundSynth s(kSoundRateMid, 0.9, kSoundBreaker);
  s.Tone(0, 0.6, 110, 104, 0.5, Waveform::Square, Envelope{0.01, 0.45, 0.12});
  s.Impact(0.6, {240, 520, 1300}, 0.2, 0.8);
  return s.ToEffect(0.7);
}

/// The horn: two honks in a major third.
PcmSound Horn() {
  SoundSynth s(kSoundRateMid, 0.8, kSoundHorn);
  for (const double t : {0.0, 0.32}) {
    s.Tone(t, 0.26, 415.3, 415.3, 0.4, Waveform::Square, Envelope{0.01, 0.2, 0.05});
    s.Tone(t, 0.26, 523.3, 523.3, 0.35, Waveform::Square, Envelope{0.01, 0.2, 0.05});
  }
  return s.ToEffect(0.7);
}

const ArtEntry kDoroSounds[] = {
    ArtSoundEntry(kSoundAmbient, "Doro Vezad: the roadside at night", 6.0, Ambient),
    ArtSoundEntry(kSoundStopA, "Doro Vezad: the reels come to rest", 0.4, StopA),
    ArtSoundEntry(kSoundWin6, "Doro Vezad: the gas pump's bell", 1.2, PumpBell),
    ArtSoundEntry(kSoundStopB, "Doro Vezad: the reels come to rest, heavier", 0.4, StopB),
    ArtSoundEntry(kSoundWin7, "Doro Vezad: the highway shield's fanfare", 1.1, ShieldWin),
    ArtSoundEntry(kSoundWin2, "Doro Vezad: the convertible's tune", 1.4, ConvertibleWin),
    ArtSoundEntry(kSoundBrake, "Doro Vezad: the brakes", 0.6, Brake),
    ArtSoundEntry(kSoundCruise, "Doro Vezad: the engine at speed", 1.2, Cruise),
    ArtSoundEntry(kSoundIgnition, "Doro Vezad: the engine starts", 1.0, Ignition),
    ArtSoundEntry(kSoundWin34, "Doro Vezad: an engine revs", 1.0, Rev),
    ArtSoundEntry(kSoundCredits, "Doro Vezad: credits in, the bonus lights", 0.8, Credits),
    ArtSoundEntry(kSoundJackpot, "Doro Vezad: the jackpot bells", 2.5, Jackpot),
    ArtSoundEntry(kSoundBonusPaid, "Doro Vezad: the bonus collection paid", 1.4, BonusPaid),
    ArtSoundEntry(kSoundBreaker, "Doro Vezad: the road closed", 0.9, Breaker),
    ArtSoundEntry(kSoundHorn, "Doro Vezad: the horn", 0.8, Horn),
};

}  // namespace

ART_CATALOGUE(doro_sounds, kDoroSounds);
