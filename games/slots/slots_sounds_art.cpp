// The slot machine's own sounds (games/slots/SlotsSounds.h): the arm, the
// reels turning and stopping, and the jackpot bell. The buttons, coins and win
// jingles are the machine hall's, made with the video poker machine's.

#include <cmath>

#include "games/slots/SlotsSounds.h"
#include "tools/data/ArtCatalogue.h"
#include "tools/data/SoundSynth.h"

namespace {

using namespace slotsres;

constexpr double kSpinPass = 0.48;  // one turn of the reel's clatter
constexpr double kSpinFade = 0.06;

/// The arm: the lever's ratchet going down, the spring's thump at the bottom
/// and the lever swinging back up.
PcmSound Arm() {
  SoundSynth s(kSoundRateMid, 0.7, kSoundArm);
  for (int i = 0; i < 7; ++i) s.Impact(0.03 * i, {1900.0 + 120 * i, 3300.0}, 0.03, 0.35);
  s.Impact(0.24, {140, 310, 620}, 0.16, 0.9);
  s.BandNoise(0.24, 0.1, 0.3, 200, 1200, Envelope{0.002, 0.0, 0.09});
  s.Tone(0.3, 0.3, 220, 140, 0.2, Waveform::Triangle, Envelope{0.01, 0.05, 0.24});
  return s.ToEffect(0.8);
}

/// The reels turning: the strips' clatter over the motor's hum; loops seamlessly.
PcmSound Spin() {
  SoundSynth s(kSoundRateMid, kSpinPass + kSpinFade, kSoundSpin);
  const double total = kSpinPass + kSpinFade;
  for (int i = 0; i < 24; ++i) {
    const double t = total * i / 24;
    s.Impact(t, {2400.0 + 500 * s.Random(), 4100.0}, 0.015, 0.25 + 0.1 * s.Random());
  }
  s.Tone(0, total, 118, 118, 0.22, Waveform::Triangle, Envelope{0.0, total, 0.0});
  s.BandNoise(0, total, 0.12, 500, 2600, Envelope{0.0, total, 0.0});
  s.MakeLoop(kSpinFade);
  s.Normalise(0.6);
  return s.ToPcm16();
}

/// A reel coming to rest: the brake's clack and a short metal ring.
PcmSound ReelStop() {
  SoundSynth s(kSoundRateMid, 0.3, kSoundReelStop);
  s.Impact(0, {820, 1650, 2900}, 0.06, 0.9);
  s.Impact(0.045, {600, 1300}, 0.04, 0.4);
  s.BandNoise(0, 0.05, 0.3, 800, 5000, Envelope{0.001, 0.0, 0.04});
  return s.ToEffect(0.75);
}

/// The jackpot: the cabinet's bell ringing fast, long and bright.
PcmSound Jackpot() {
  SoundSynth s(kSoundRateMid, 3.0, kSoundJackpot);
  for (int i = 0; i < 36; ++i) s.Impact(i * 0.075, {1318.5, 2640.0, 3950.0}, 0.5, 0.4 + 0.1 * (i % 2));
  return s.ToEffect(0.8);
}

/// Only cents bought: three coins dropped one by one into the slot.
PcmSound CoinsIn() {
  SoundSynth s(kSoundRateMid, 0.6, kSoundCoinsIn);
  for (int i = 0; i < 3; ++i) {
    const double t = 0.04 + i * 0.16;
    s.Impact(t, {2650.0 + 140 * i, 4300.0, 6100.0}, 0.18, 0.7);
    s.Impact(t + 0.05, {1800.0, 3900.0}, 0.08, 0.3);
  }
  return s.ToEffect(0.7);
}

const ArtEntry kSlotsSounds[] = {
    ArtSoundEntry(kSoundCoinsIn, "Slot machine: coins dropped into the slot", 0.6, CoinsIn),
    ArtSoundEntry(kSoundArm, "Slot machine: the arm pulled", 0.7, Arm),
    ArtLoopEntry(kSoundSpin, "Slot machine: the reels turning (looped)", kSpinPass, Spin),
    ArtSoundEntry(kSoundReelStop, "Slot machine: a reel stops", 0.3, ReelStop),
    ArtSoundEntry(kSoundJackpot, "Slot machine: the jackpot bell", 3.0, Jackpot),
};

}  // namespace

ART_CATALOGUE(slots_sounds, kSlotsSounds);
