// The pai gow room's sounds: the deck riffled before each place is dealt, and
// the room's song, a cool bossa in A minor on vibraphone and nylon guitar.

#include "games/paigow/PaigowSounds.h"
#include "tools/data/ArtCatalogue.h"
#include "tools/data/MusicScore.h"
#include "tools/data/SoundSynth.h"

using namespace music;

namespace {

/// The deck riffled: two halves of cards flicking into each other, then squared
/// with a tap on the felt.
PcmSound DeckRiffle() {
  SoundSynth s(kSoundRateMid, 0.7, paigow::kSoundDeckRiffle);
  double t = 0.02;
  for (int i = 0; i < 26; ++i) {
    s.Impact(t, {3200 + 900 * s.Random(), 5200 + 1200 * s.Random()}, 0.006, 0.18 + 0.1 * s.Random());
    s.BandNoise(t, 0.012, 0.06, 2500, 7000, Envelope{0.001, 0.004, 0.006});
    t += 0.012 + 0.006 * s.Random();
  }
  s.BandNoise(0.46, 0.1, 0.12, 400, 2500, Envelope{0.005, 0.03, 0.05});
  s.Tone(0.5, 0.06, 180, 120, 0.3, Waveform::Sine, Envelope{0.001, 0, 0.05});
  return s.ToEffect(0.7);
}

// --- 103003: the pai gow table ------------------------------------------------------------
// A slow bossa in A minor: the vibraphone sings a pentatonic tune over nylon
// guitar, brushes and bass, and the flute answers on the bridge.
Score PaigowSong() {
  Score s;
  s.tempo = 100;
  s.swing = 0.5;
  s.loudness = 0.16;
  s.roomSize = 0.6;
  s.SetPart(Part(kLead, kVibraphone, 108, 50));
  s.SetPart(Part(kSecond, kFlute, 86, 55, 10));
  s.SetPart(Part(kKeys, kNylonGuitar, 84, 40));
  s.SetPart(Part(kPad, kStrings, 54, 70));
  s.SetPart(Part(kBassCh, kAcousticBass, 104, 20));
  s.SetPart(Kit(kBrushKit, 78));
  const auto a = Chart("Am7 | Dm7 | Fmaj7 | Am7 | Dm7 | Gm7 | Fmaj7 | Am7", 4);
  const auto b = Chart("Fmaj7 | Gm7 | Am7 | Dm7 | Fmaj7 | Gm7 | Am7 | Am7", 4);
  const auto form = Join({a, a, b, a});
  s.bars = static_cast<int>(ChartBeats(form) / 4 + 0.5);
  s.harmony = form;
  auto verse = [&](double at, const char* last) {
    return Bars(s, kLead, at,
                {"E5:1.5 G5:0.5 A5:2", "D5:1 C5:1 A4:2", "C5:1.5 D5:0.5 E5:1 G5:1", "A5:3 r:1",
                 "G5:1 E5:1 D5:1 C5:1", "D5:2 G4:1 A4:1", "C5:1.5 A4:0.5 E5:2", last},
                84);
  };
  double at = verse(verse(0, "A4:3 r:1"), "A4:2 E4:2");
  const double bridge = at;
  at = Bars(s, kLead, at,
            {"C5:1 E5:1 A5:2", "G5:1.5 D5:0.5 D5:2", "E5:1 G5:1 C6:1 A5:1", "A5:2 D5:2", "E5:1.5 C5:0.5 A4:2",
             "G4:1 A4:1 D5:2", "E5:1.5 G5:0.5 E5:1 D5:1", "A4:3 r:1"},
            84);
  Double(s, kLead, kSecond, 12, bridge, at, -9);
  verse(at, "A4:3 r:1");
  Comp(s, kKeys, form, 0, CompStyle::Bossa, 103003, 48, 62);
  Comp(s, kPad, form, 0, CompStyle::Pad, 1030031, 50, 64);
  Bass(s, kBassCh, form, 0, BassStyle::Bossa, 103003, 96);
  Drums(s, 0, s.bars, 4, Groove::Bossa, 103003, 8, 74);
  return s;
}

const ArtEntry kPaigowSounds[] = {
    ArtSoundEntry(paigow::kSoundDeckRiffle, "The pai gow deck riffled before a place is dealt", 0.7, DeckRiffle),
    ArtSongEntry(paigow::kSongPaigow, "Song: the pai gow table (slow bossa, vibraphone and nylon guitar)", PaigowSong),
};

}  // namespace

ART_CATALOGUE(paigow_sounds, kPaigowSounds);
