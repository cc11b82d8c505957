// The video poker machine's sounds (games/videopoker/VideoPokerSounds.h):
// electronic bleeps of a real cabinet, and coins.

#include "games/videopoker/VideoPokerResources.h"
#include "games/videopoker/VideoPokerSounds.h"
#include "tools/data/ArtCatalogue.h"
#include "tools/data/SoundSynth.h"

namespace {

using namespace vpres;

/// A card turns up: a quick falling bleep over a soft card snap.
PcmSound Deal() {
  SoundSynth s(kSoundRateMid, 0.18, kSoundDeal);
  s.Tone(0, 0.09, 1760, 1320, 0.5, Waveform::Square, Envelope{0.002, 0.03, 0.06});
  s.BandNoise(0, 0.05, 0.35, 2500, 7000, Envelope{0.001, 0.0, 0.04});
  return s.ToEffect(0.7);
}

/// A machine button: a short click with a hint of a tone.
PcmSound Button() {
  SoundSynth s(kSoundRateMid, 0.12, kSoundButton);
  s.Impact(0, {2200, 3400}, 0.04, 0.6);
  s.Tone(0.005, 0.05, 880, 880, 0.25, Waveform::Triangle, Envelope{0.002, 0.01, 0.04});
  return s.ToEffect(0.6);
}

/// A card held: a rising two-note chirp.
PcmSound Hold() {
  SoundSynth s(kSoundRateMid, 0.16, kSoundHold);
  s.Tone(0, 0.06, 1046.5, 1046.5, 0.5, Waveform::Square, Envelope{0.002, 0.03, 0.03});
  s.Tone(0.06, 0.08, 1568, 1568, 0.5, Waveform::Square, Envelope{0.002, 0.03, 0.05});
  return s.ToEffect(0.6);
}

/// Coins rattle into the tray.
PcmSound CashOut() {
  SoundSynth s(kSoundRateMid, 1.6, kSoundCashOut);
  double t = 0;
  for (int i = 0; i < 22; ++i) {
    s.Impact(t, {3100 + 900 * s.Random(), 5200 + 700 * s.Random(), 7600}, 0.12, 0.5 + 0.3 * s.Random());
    t += 0.04 + 0.04 * s.Random();
  }
  s.BandNoise(0, 1.4, 0.08, 2000, 8000, Envelope{0.05, 0.9, 0.4});
  return s.ToEffect(0.75);
}

/// The win counting up into the credits: one bright ascending bleep per step,
/// played looped while the win is added.
PcmSound Win() {
  SoundSynth s(kSoundRateMid, 0.24, kSoundWin);
  const double notes[] = {1318.5, 1568.0, 2093.0};
  for (int i = 0; i < 3; ++i)
    s.Tone(i * 0.07, 0.07, notes[i], notes[i], 0.45, Waveform::Square, Envelope{0.002, 0.035, 0.03});
  return s.ToEffect(0.6);
}

/// A big win: ringing bells.
PcmSound BigWin() {
  SoundSynth s(kSoundRateMid, 2.0, kSoundBigWin);
  for (int i = 0; i < 12; ++i) {
    const double hz = (i % 2 ? 2093.0 : 1760.0);
    s.Impact(i * 0.12, {hz, hz * 2.01, hz * 2.98}, 0.9, 0.45);
  }
  return s.ToEffect(0.75);
}

/// Credits bought: each coin rings as it lands in the tray (in time with the
/// coin drop's cels) and slides off into the hopper; a chime as the last one
/// goes in.
PcmSound CoinIn() {
  SoundSynth s(kSoundRateMid, kCoinDropSeconds, kSoundCoinIn);
  double last = 0;
  for (int i = 0; i < kCoinsDropped; ++i) {
    last = CoinLandingCel(i) * kCoinDropTicks / 60.0;
    s.Impact(last, {4200.0 + 300.0 * i, 6100.0}, 0.1, 0.55);
    s.BandNoise(last + 0.02, 0.1, 0.06, 3000, 7500, Envelope{0.01, 0.04, 0.05});
  }
  s.Tone(last + 0.06, 0.12, 1568, 2093, 0.3, Waveform::Triangle, Envelope{0.005, 0.05, 0.07});
  return s.ToEffect(0.7);
}

const ArtEntry kVideoPokerSounds[] = {
    ArtSoundEntry(kSoundDeal, "Video poker: a card turns up", 0.18, Deal),
    ArtSoundEntry(kSoundButton, "Video poker: a machine button", 0.12, Button),
    ArtSoundEntry(kSoundHold, "Video poker: a card held", 0.16, Hold),
    ArtSoundEntry(kSoundCashOut, "Video poker: coins paid into the tray", 1.6, CashOut),
    ArtSoundEntry(kSoundWin, "Video poker: the win counts up (one step)", 0.24, Win),
    ArtSoundEntry(kSoundBigWin, "Video poker: bells of a big win", 2.0, BigWin),
    ArtSoundEntry(kSoundCoinIn, "Video poker: credits bought", kCoinDropSeconds, CoinIn),
};

}  // namespace

ART_CATALOGUE(videopoker_sounds, kVideoPokerSounds);
