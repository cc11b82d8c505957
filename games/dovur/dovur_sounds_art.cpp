// The "Dovur ode Rova" machine's own sounds (games/dovur/DovurSounds.h): coins
// pouring from the vault, the combination wheel's ratchet, the vault door,
// the bank's alarm bell and the murmur of the bank hall. The button, the
// reels turning and a reel stopping are the machine hall's.

#include <cmath>

#include "games/dovur/DovurSounds.h"
#include "tools/data/ArtCatalogue.h"
#include "tools/data/SoundSynth.h"

namespace {

using namespace dovurres;

constexpr double kAlarmPass = 0.48;
constexpr double kAlarmFade = 0.06;

/// Coins spilling onto a heap: a shower of small bright strikes that thins out.
PcmSound Coins() {
  SoundSynth s(kSoundRateMid, 1.6, kSoundCoins);
  for (int i = 0; i < 70; ++i) {
    const double t = 1.3 * std::pow(i / 70.0, 1.4) + 0.02 * s.Random();
    s.Impact(t, {3100.0 + 900 * s.Random(), 5200.0 + 800 * s.Random(), 7400.0}, 0.08 + 0.05 * s.Random(),
             0.25 + 0.25 * s.Random());
  }
  s.BandNoise(0, 1.3, 0.08, 2500, 7000, Envelope{0.02, 0.4, 0.8});
  return s.ToEffect(0.8);
}

/// The combination wheel turning: the ratchet's clicks over the brass's ring.
PcmSound Dial() {
  SoundSynth s(kSoundRateMid, 1.0, kSoundDial);
  for (int i = 0; i < 16; ++i) s.Impact(i * 0.06, {1700.0 + 60 * (i % 3), 3400.0}, 0.035, 0.5);
  s.Tone(0, 0.95, 880, 880, 0.05, Waveform::Sine, Envelope{0.01, 0.8, 0.14});
  return s.ToEffect(0.75);
}

/// The vault door: a heavy swing, the boom of steel meeting steel, the bolts.
PcmSound VaultDoor() {
  SoundSynth s(kSoundRateMid, 1.2, kSoundVaultDoor);
  s.BandNoise(0, 0.3, 0.15, 120, 600, Envelope{0.2, 0.05, 0.05});
  s.Impact(0.3, {55, 110, 230, 470}, 0.7, 1.0);
  s.BandNoise(0.3, 0.2, 0.4, 60, 900, Envelope{0.001, 0.0, 0.19});
  for (int i = 0; i < 3; ++i) s.Impact(0.75 + 0.09 * i, {900, 1800, 2600}, 0.08, 0.45);
  return s.ToEffect(0.85);
}

/// The bank's alarm: a bell struck fast; loops seamlessly.
PcmSound Alarm() {
  SoundSynth s(kSoundRateMid, kAlarmPass + kAlarmFade, kSoundAlarm);
  const double total = kAlarmPass + kAlarmFade;
  for (int i = 0; i < 12; ++i) s.Impact(total * i / 12, {1480.0, 2960.0, 4440.0}, 0.09, 0.55);
  s.MakeLoop(kAlarmFade);
  s.Normalise(0.6);
  return s.ToPcm16();
}

/// The bank hall: voices murmuring, a counter bell, distant machines chiming.
PcmSound Lobby() {
  SoundSynth s(kSoundRateMid, 8.0, kSoundLobby);
  s.BandNoise(0, 8.0, 0.12, 180, 900, Envelope{1.0, 6.0, 1.0});
  for (int i = 0; i < 24; ++i) {
    const double t = 0.3 + 7.2 * s.Random();
    const double f = 140 + 90 * s.Random();
    s.Tone(t, 0.25 + 0.3 * s.Random(), f, f * (0.9 + 0.2 * s.Random()), 0.04, Waveform::Triangle,
           Envelope{0.05, 0.1, 0.15});
  }
  s.Impact(2.2, {2093.0, 4186.0}, 0.8, 0.25);
  for (int i = 0; i < 6; ++i) s.Impact(4.6 + 0.12 * i, {1318.5 + 200 * (i % 3), 2637.0}, 0.3, 0.12);
  return s.ToEffect(0.5);
}

const ArtEntry kDovurSounds[] = {
    ArtSoundEntry(kSoundCoins, "Dovur ode Rova: coins pouring from the vault", 1.6, Coins),
    ArtSoundEntry(kSoundDial, "Dovur ode Rova: the combination wheel turning", 1.0, Dial),
    ArtSoundEntry(kSoundVaultDoor, "Dovur ode Rova: the vault door swinging shut", 1.2, VaultDoor),
    ArtLoopEntry(kSoundAlarm, "Dovur ode Rova: the bank's alarm bell (looped)", kAlarmPass, Alarm),
    ArtSoundEntry(kSoundLobby, "Dovur ode Rova: the bank hall's murmur", 8.0, Lobby),
};

}  // namespace

ART_CATALOGUE(dovur_sounds, kDovurSounds);
