// The casino floor's theme and the credits room's song (floor/FloorSounds.h),
// composed as note data and rendered into looping streams by the data build.

#include "floor/FloorSounds.h"
#include "tools/data/ArtCatalogue.h"
#include "tools/data/MusicScore.h"

using namespace music;

namespace {

// --- 101001: the casino floor ---------------------------------------------------------
// The casino's theme: a bright big-band swing in E flat. The brass state it with
// saxophones an octave below, a trumpet improvises over riffing saxes, and the
// band plays the last eight together again.
Score CasinoFloor() {
  Score s;
  s.tempo = 144;
  s.swing = 0.64;
  s.loudness = 0.19;
  s.SetPart(Part(kLead, kBrassSection, 110, 40, 10));
  s.SetPart(Part(kSecond, kAltoSax, 98, 40));
  s.SetPart(Part(kThird, kTrombone, 92, 40));
  s.SetPart(Part(kKeys, kGrandPiano, 86, 35));
  s.SetPart(Part(kBassCh, kAcousticBass, 116, 20));
  s.SetPart(Part(kPad, kTenorSax, 58, 45));
  s.SetPart(Part(kSolo, kTrumpet, 108, 45, 10));
  s.SetPart(Kit(kJazzKit, 102));
  // Eight bars of four beats, 32 in all. The melody, solo and backing below are placed by beat on
  // the assumption that both sections keep this length.
  const auto a = Chart("Ebmaj7 Cm7 | Fm7 Bb7 | Gm7 C7 | Fm7 Bb7 | Ebmaj7 Eb7 | Abmaj7 Db7 | Gm7 C7 | Fm7 Bb7", 4);
  const auto b = Chart("Abmaj7 | Abm6 | Gm7 | C7 | F7 | % | Fm7 | Bb7", 4);
  const auto chorus = Join({a, a, b, a});
  // A A B A is 32 bars, played twice: the first chorus carries the theme, the second the solo and
  // the closing tune.
  const auto form = Repeat(chorus, 2);
  // The cast truncates, so adding 0.5 rounds to the nearest bar: 256 beats / 4 gives 64, even if
  // the sum comes out a hair low.
  s.bars = static_cast<int>(ChartBeats(form) / 4 + 0.5);
  s.harmony = form;
  // Writes the eight-bar A tune at beat `at` and returns the beat where it ends, so calls can be
  // chained. Only the eighth bar varies, through `last`. The durations in each bar must add up to
  // 4, as in 0.5 + 0.5 + 0.5 + 1.5 + 1, or what follows drifts off the chords.
  auto verse = [&](double at, const char* last) {
    return Bars(s, kLead, at,
                {">Bb4:0.5 Eb5:0.5 G5:0.5 Bb5:1.5 G5:1", "Ab5:1 F5:0.5 D5:1.5 Bb4:1",
                 "r:0.5 D5:0.5 F5:0.5 Bb5:1.5 G5:0.5 E5:0.5", "F5:1.5 Ab5:0.5 D5:2",
                 ">Bb4:0.5 Eb5:0.5 G5:0.5 Bb5:1.5 Db6:1", "C6:1 Ab5:0.5 Eb5:1.5 Cb5:1", "Bb5:1 G5:0.5 D5:1.5 E5:1",
                 last});
  };
  const char* bridge[] = {"C6:1.5 Bb5:0.5 Ab5:1 Eb5:1", "Cb6:1.5 Ab5:0.5 F5:2", "Bb5:1 A5:0.5 G5:1.5 D5:1",
                          "E5:2 G5:1 Bb5:1",           "A5:1.5 F5:0.5 C5:1 A4:1", "Eb5:1 C5:0.5 A4:2.5",
                          "Ab4:1 C5:1 Eb5:1 F5:1",     "D5:1 F5:1 Ab5:1 Bb5:1"};
  // The inner call runs first and fills beats 0 to 32; the outer one continues from there to 64.
  double at = verse(verse(0, "F5:1 D5:1 Bb4:2"), "Eb5:2 r:2");
  at = Bars(s, kLead, at, {bridge[0], bridge[1], bridge[2], bridge[3], bridge[4], bridge[5], bridge[6], bridge[7]});
  at = verse(at, ">Eb5:2 r:2");
  // Doubling works from lead notes already written, so it has to follow the verses and bridge.
  // Here `at` is 128, the end of the first chorus.
  Double(s, kLead, kSecond, -12, 0, at, -6);
  // Beats 64 to 96 are the bridge, so the trombone joins only there in this chorus.
  Double(s, kLead, kThird, -12, 64, 96, -8);
  // The solo takes A A B of the second chorus, beats 128 to 224, with the lead silent.
  Improvise(s, kSolo, Join({a, a, b}), at, 58, 84, 101001, 98, 0.7);
  Comp(s, kPad, Join({a, a, b}), at, CompStyle::Pad, 1010011, 52, 62);
  // 96 beats is the length of A A B, so the tune returns at beat 224 for the final A and ends at
  // 256, level with the form.
  const double last = verse(at + 96, ">Eb5:2 r:2");
  Double(s, kLead, kSecond, -12, at + 96, last, -6);
  Double(s, kLead, kThird, -12, at + 96, last, -8);
  Comp(s, kKeys, form, 0, CompStyle::Swing, 101001, 62, 60);
  Bass(s, kBassCh, form, 0, BassStyle::Walking, 101001, 100);
  // Needs `s.bars`, so it must come after the length is set.
  Drums(s, 0, s.bars, 4, Groove::Swing, 101001, 8, 102);
  return s;
}

// --- 102001: the credits ------------------------------------------------------------------
// A gentle ballad in G for the end of the night: piano melody over strings, the
// flute joining on the bridge.
Score Credits() {
  Score s;
  s.tempo = 76;
  s.swing = 0.6;
  s.loudness = 0.16;
  s.roomSize = 0.75;
  s.SetPart(Part(kLead, kGrandPiano, 112, 55));
  s.SetPart(Part(kSecond, kFlute, 90, 60, 10));
  s.SetPart(Part(kKeys, kElectricPiano, 70, 50, 40));
  s.SetPart(Part(kPad, kStrings, 66, 70));
  s.SetPart(Part(kBassCh, kAcousticBass, 106, 25));
  s.SetPart(Kit(kBrushKit, 80));
  const auto a = Chart("Gmaj7 | Cmaj7 | Bm7 | E7 | Am7 | D7 | Gmaj7 | D7sus4 D7", 4);
  const auto b = Chart("Cmaj7 | Cm6 | Bm7 | E7 | Am7 | D7 | Bm7 E7 | Am7 D7", 4);
  const auto form = Join({a, a, b, a});
  // 128 beats give 32 bars: this song goes through its form once.
  s.bars = static_cast<int>(ChartBeats(form) / 4 + 0.5);
  s.harmony = form;
  auto verse = [&](double at, const char* last) {
    return Bars(s, kLead, at,
                {"B4:1.5 D5:0.5 F#5:2", "E5:1.5 D5:0.5 B4:1 G4:1", "A4:1.5 B4:0.5 D5:1 F#5:1", "G#5:3 r:1",
                 "G5:1.5 E5:0.5 C5:1 A4:1", "F#4:1.5 A4:0.5 C5:2", "B4:1.5 A4:0.5 G4:2", last},
                84);
  };
  double at = verse(verse(0, "G4:2 F#4:2"), "G4:3 r:1");
  // Keeps the bridge's starting beat, 64, because `at` is about to move on to 96 and the flute
  // doubling needs both ends.
  const double bridge = at;
  at = Bars(s, kLead, at,
            {"E5:1.5 G5:0.5 B5:2", "A5:1.5 G5:0.5 Eb5:2", "D5:1.5 F#5:0.5 A5:2", "G#5:1.5 F#5:0.5 E5:1 D5:1",
             "C5:1.5 E5:0.5 A5:2", "F#5:1.5 E5:0.5 D5:1 C5:1", "B4:2 G#4:2", "A4:2 r:2"},
            84);
  Double(s, kLead, kSecond, 12, bridge, at, -10);
  // The last A fills beats 96 to 128; nothing is placed after it, so the returned beat is dropped.
  verse(at, "G4:3 r:1");
  Comp(s, kKeys, form, 0, CompStyle::Ballad, 102001, 50, 58);
  Comp(s, kPad, form, 0, CompStyle::Pad, 1020011, 54, 66);
  Bass(s, kBassCh, form, 0, BassStyle::Ballad, 102001, 88);
  Drums(s, 0, s.bars, 4, Groove::BrushBallad, 102001, 8, 80);
  return s;
}

// Each entry ties a song id and its label to the function that composes it; a new song needs its
// own row here.
const ArtEntry kFloorSounds[] = {
    ArtSongEntry(kSongCasinoFloor, "Song: the casino floor's theme (big-band swing)", CasinoFloor),
    ArtSongEntry(kSongCredits, "Song: the credits (ballad, piano and strings)", Credits),
};

}  // namespace

ART_CATALOGUE(floor_sounds, kFloorSounds);
