// The poker room's sounds: a card slid off the deck to a seat, the deck
// shuffled, a knuckle's knock on the rail for a check, and the room's song, a
// slow cool blues in D minor on tenor saxophone and piano. The chip on the
// felt is the casino's own.

#include "poker/room/PokerRoomArt.h"
#include "tools/data/ArtCatalogue.h"
#include "tools/data/MusicScore.h"
#include "tools/data/SoundSynth.h"

using namespace music;

namespace {

/// A card skimming over the felt and landing.
PcmSound CardSlide() {
  SoundSynth s(kSoundRateMid, 0.25, pokerroom::kSoundCard);
  s.BandNoise(0.01, 0.11, 0.22, 1800, 6500, Envelope{0.01, 0.05, 0.05});
  s.Impact(0.12, {900, 2300}, 0.02, 0.25);
  s.BandNoise(0.12, 0.04, 0.12, 500, 2400, Envelope{0.002, 0.01, 0.03});
  return s.ToEffect(0.6);
}

/// The deck shuffled: two riffles of flicking cards, then a bridge and a tap.
PcmSound Shuffle() {
  SoundSynth s(kSoundRateMid, 1.2, pokerroom::kSoundShuffle);
  for (double start : {0.03, 0.5}) {
    double t = start;
    for (int i = 0; i < 24; ++i) {
      s.Impact(t, {3000 + 1000 * s.Random(), 5400 + 1300 * s.Random()}, 0.005, 0.14 + 0.1 * s.Random());
      s.BandNoise(t, 0.011, 0.05, 2400, 7200, Envelope{0.001, 0.004, 0.006});
      t += 0.011 + 0.006 * s.Random();
    }
    s.BandNoise(t + 0.02, 0.09, 0.1, 300, 2200, Envelope{0.005, 0.03, 0.05});
  }
  s.Impact(1.05, {160, 420}, 0.04, 0.3);
  return s.ToEffect(0.7);
}

/// Two knuckle knocks on the padded rail.
PcmSound Knock() {
  SoundSynth s(kSoundRateMid, 0.4, pokerroom::kSoundCheck);
  for (double t : {0.02, 0.16}) {
    s.Impact(t, {210, 560, 1300}, 0.035, 0.45);
    s.BandNoise(t, 0.03, 0.12, 200, 1600, Envelope{0.001, 0.01, 0.02});
  }
  return s.ToEffect(0.7);
}

// --- the poker room ------------------------------------------------------------------------
// A slow minor blues: the tenor states the tune over brushed drums, walking
// bass and sparse piano; the vibraphone improvises the middle chorus.
Score PokerSong() {
  Score s;
  s.tempo = 84;
  s.swing = 0.62;
  s.loudness = 0.15;
  s.roomSize = 0.55;
  s.SetPart(Part(kLead, kTenorSax, 100, 52));
  s.SetPart(Part(kSecond, kVibraphone, 84, 74));
  s.SetPart(Part(kKeys, kGrandPiano, 80, 44));
  s.SetPart(Part(kPad, kSlowStrings, 46, 64));
  s.SetPart(Part(kBassCh, kAcousticBass, 104, 30));
  s.SetPart(Kit(kBrushKit, 74));
  const auto chorus = Chart("Dm7 | Gm7 | Dm7 | Dm7 | Gm7 | Gm7 | Dm7 | Bbmaj7 | Em7b5 | A7 | Dm7 | A7", 4);
  const auto form = Join({chorus, chorus, chorus});
  s.bars = static_cast<int>(ChartBeats(form) / 4 + 0.5);
  s.harmony = form;
  auto tune = [&](double at) {
    return Bars(s, kLead, at,
                {"A4:1.5 C5:0.5 D5:2", "F5:1 D5:1 Bb4:2", "A4:1 G4:1 F4:1 D4:1", "A4:3 r:1", "Bb4:1.5 D5:0.5 F5:2",
                 "G5:1 F5:1 D5:2", "C5:1 A4:1 F4:1 A4:1", "D5:3 r:1", "E5:1.5 G5:0.5 Bb4:2", "C#5:1 E5:1 A4:2",
                 "F4:1 A4:1 D5:1 F5:1", "E5:2 C#5:2"},
                82);
  };
  double at = tune(0);
  const double solo = at;
  at += ChartBeats(chorus);
  Improvise(s, kSecond, chorus, solo, 62, 84, 103004, 80, 0.6);
  tune(at);
  Comp(s, kKeys, form, 0, CompStyle::Swing, 103004, 56, 60);
  Comp(s, kPad, form, 0, CompStyle::Pad, 1030041, 40, 62);
  Bass(s, kBassCh, form, 0, BassStyle::Walking, 103004, 98);
  Drums(s, 0, s.bars, 4, Groove::BrushBallad, 103004, 12, 70);
  return s;
}

const ArtEntry kPokerSounds[] = {
    ArtSoundEntry(pokerroom::kSoundCard, "A poker card slid over the felt to a seat", 0.25, CardSlide),
    ArtSoundEntry(pokerroom::kSoundShuffle, "The poker deck shuffled, two riffles and a tap", 1.2, Shuffle),
    ArtSoundEntry(pokerroom::kSoundCheck, "Two knocks on the rail: a check", 0.4, Knock),
    ArtSongEntry(pokerroom::kSongPoker, "Song: the poker room (slow minor blues, tenor saxophone and piano)", PokerSong),
};

}  // namespace

ART_CATALOGUE(poker_sounds, kPokerSounds);
