// The casino's eleven songs (platform/sound/Songs.h), composed here as note data:
// each a chord chart, its melody written out bar by bar, and a band that plays
// the chart in the song's style. The data build renders them through a General
// MIDI synthesiser into looping 8-bit streams (tools/data/ScoreRenderer.h).

#include "platform/sound/Songs.h"
#include "tools/data/ArtCatalogue.h"
#include "tools/data/MusicScore.h"

using namespace music;

namespace {

/// Bars the chart lasts.
int BarsOf(const std::vector<ChordSpan>& chart, int beatsPerBar) {
  // Adding 0.5 before the cast rounds to the nearest bar, so a tiny error in the beat sum cannot
  // lose one: 128 beats in 4/4 give 32.5, cut to 32.
  return static_cast<int>(ChartBeats(chart) / beatsPerBar + 0.5);
}

// --- 3503: Velvet Lounge -------------------------------------------------------------
// A lounge ballad in F: vibraphone over electric piano, brushes, upright bass and
// a bed of slow strings; AABA.
Score VelvetLounge() {
  Score s;
  s.tempo = 72;
  s.swing = 0.62;
  s.loudness = 0.17;
  s.roomSize = 0.7;
  s.SetPart(Part(kLead, kVibraphone, 112, 60, 20));
  s.SetPart(Part(kKeys, kElectricPiano, 92, 50, 40));
  s.SetPart(Part(kBassCh, kAcousticBass, 110, 25));
  s.SetPart(Part(kPad, kSlowStrings, 58, 70));
  s.SetPart(Kit(kBrushKit, 90));
  // Eight bars of 4/4, as is the bridge. The closing Gm7 C7 leads back to Fmaj7, which also joins
  // the end of the song to its start when it loops.
  const auto a = Chart("Fmaj7 | Dm7 | Gm7 | C7 | Am7 D7 | Gm7 C7 | Fmaj7 Dm7 | Gm7 C7", 4);
  const auto b = Chart("Cm7 F7 | Bbmaj7 | Bbm7 Eb7 | Am7 D7 | Gm7 | C7 | Am7 D7b9 | Gm7 C7", 4);
  // Four sections of 32 beats, so the tune below has to fill exactly 128 beats.
  const auto form = Join({a, a, b, a});
  s.bars = BarsOf(form, 4);
  s.harmony = form;
  // The six bars that the three A sections share, 24 beats from `at`. It returns the beat after
  // them, where each section adds its own two-bar ending.
  auto first6 = [&](double at) {
    return Bars(s, kLead, at,
                {"E5:1.5 D5:0.5 C5:1 A4:1", "F5:2.5 E5:0.5 D5:0.5 C5:0.5", "Bb4:1.5 D5:0.5 F5:1 E5:1",
                 "E5:2 r:1 C5:0.5 D5:0.5", "E5:1 G5:1 F#5:1 E5:0.5 D5:0.5", "D5:1.5 Bb4:0.5 E5:1 D5:0.5 C5:0.5"});
  };
  // The inner call runs first and writes beats 0 to 24; the ending then fills 24 to 32. The second
  // A repeats this from 32 to 64.
  double at = Bars(s, kLead, first6(0), {"A4:2 r:0.5 F4:0.5 A4:0.5 C5:0.5", "D5:1 C5:1 Bb4:0.5 A4:0.5 G4:1"});
  at = Bars(s, kLead, first6(at), {"A4:3 r:1", "r:2 C5:0.5 D5:0.5 E5:0.5 G5:0.5"});
  // The bridge, eight bars from beat 64 to 96. A bar whose lengths do not add up to 4 would put
  // the tune out of step with the chords.
  at = Bars(s, kLead, at,
            {"A5:1.5 G5:0.5 Eb5:1 F5:1", "D5:3 r:0.5 F5:0.5", "Db5:1.5 F5:0.5 G5:1 Db5:1", "C5:1.5 E5:0.5 F#5:1 A5:1",
             "Bb5:2 A5:0.5 G5:0.5 F5:0.5 D5:0.5", "E5:3 r:1", "C5:1 E5:1 Eb5:1 C5:1", "Bb4:1.5 A4:0.5 G4:1 r:1"});
  // The last A covers beats 96 to 128. The returned beat is dropped because no melody follows.
  Bars(s, kLead, first6(at), {"F5:2 E5:1 D5:1", "C5:3 r:1"});
  Comp(s, kKeys, form, 0, CompStyle::Ballad, 3503, 58, 60);
  Comp(s, kPad, form, 0, CompStyle::Pad, 3504, 50, 66);
  Bass(s, kBassCh, form, 0, BassStyle::Ballad, 3503, 92);
  Drums(s, 0, s.bars, 4, Groove::BrushBallad, 3503, 8, 92);
  return s;
}

// --- 3504: High Roller Swing -----------------------------------------------------------
// Up-tempo big band in B flat: trumpets and saxes state the tune, then a tenor
// saxophone solo over riffing brass.
Score HighRollerSwing() {
  Score s;
  s.tempo = 168;
  s.swing = 0.64;
  s.loudness = 0.19;
  s.SetPart(Part(kLead, kTrumpet, 108, 40, 10));
  // The tenor saxophone is set up twice: as kSecond it doubles the tune, as kSolo it improvises,
  // each with its own settings.
  s.SetPart(Part(kSecond, kTenorSax, 96, 40));
  s.SetPart(Part(kKeys, kGrandPiano, 84, 35));
  s.SetPart(Part(kBassCh, kAcousticBass, 116, 20));
  s.SetPart(Part(kPad, kBrassSection, 62, 45));
  s.SetPart(Part(kSolo, kTenorSax, 108, 40));
  s.SetPart(Kit(kJazzKit, 100));
  const auto a = Chart("Bb6 G7 | Cm7 F7 | Bb6 G7 | Cm7 F7 | Fm7 Bb7 | Ebmaj7 Ab7 | Dm7 G7 | Cm7 F7", 4);
  // The % sign repeats the chord of the bar before, so each dominant lasts two bars: D7, G7, C7
  // and F7, each leading to the next and the last one back to Bb6.
  const auto b = Chart("D7 | % | G7 | % | C7 | % | F7 | %", 4);
  const auto chorus = Join({a, a, b, a});
  // Two choruses of 32 bars make 64 bars, or 256 beats. Only the first has a written melody.
  const auto form = Repeat(chorus, 2);
  s.bars = BarsOf(form, 4);
  s.harmony = form;
  // Shared opening of the A sections, 24 beats; the two bars added at each call complete the
  // eight.
  auto first6 = [&](double at) {
    return Bars(s, kLead, at,
                {"r:0.5 D5:0.5 F5:0.5 G5:0.5 >Bb5:1 G5:1", "F5:0.5 Eb5:0.5 r:0.5 D5:0.5 >C5:1.5 r:0.5",
                 "r:0.5 D5:0.5 F5:0.5 G5:0.5 >Bb5:1 D6:1", "C6:0.5 Bb5:0.5 A5:0.5 G5:0.5 >F5:1.5 r:0.5",
                 "Ab5:1 G5:0.5 F5:0.5 D5:1 F5:1", "G5:1.5 Eb5:0.5 Gb5:1 Eb5:1"});
  };
  double at = Bars(s, kLead, first6(0), {"F5:0.5 E5:0.5 D5:0.5 F5:0.5 B4:1 D5:1", "C5:1 Eb5:0.5 A4:0.5 r:2"});
  at = Bars(s, kLead, first6(at), {"F5:1 D5:1 G5:1 F5:1", "Bb4:3 r:1"});
  // Bridge, beats 64 to 96. The melody follows the two-bar chords in two-bar phrases.
  at = Bars(s, kLead, at,
            {">F#5:1.5 E5:0.5 D5:1 A4:1", "C5:1 B4:0.5 A4:0.5 F#4:2", ">B5:1.5 A5:0.5 G5:1 D5:1",
             "F5:1 E5:0.5 D5:0.5 B4:2", ">E5:1.5 D5:0.5 C5:1 G4:1", "Bb4:1 A4:0.5 G4:0.5 E4:2",
             "A4:0.5 C5:0.5 Eb5:0.5 F5:0.5 A5:1 G5:1", "F5:0.5 Eb5:0.5 C5:0.5 A4:0.5 F4:1 r:1"});
  at = Bars(s, kLead, first6(at), {"F5:1 D5:1 G5:1 F5:1", ">Bb5:2 r:2"});
  // `at` is 128 here, the end of the written chorus, so the saxophone doubles the trumpet an
  // octave lower through that chorus and stops where its solo begins.
  Double(s, kLead, kSecond, -12, 0, at, -6);
  // Second chorus: the tenor blows; the brass answer on the bridge and the last A.
  Improvise(s, kSolo, chorus, at, 50, 75, 3504, 96, 0.75);
  // The second chorus starts at 128 and its two A sections take 64 beats, so this brass starts at
  // 192, on the bridge. The chart passed must be the part of the form that lies there.
  Comp(s, kPad, Join({b, a}), at + 64, CompStyle::Swing, 35041, 70, 67);
  Comp(s, kKeys, form, 0, CompStyle::Swing, 3504, 62, 60);
  Bass(s, kBassCh, form, 0, BassStyle::Walking, 3504, 100);
  Drums(s, 0, s.bars, 4, Groove::Swing, 3504, 8, 100);
  return s;
}

// --- 3505: Copacabana Chips ---------------------------------------------------------------
// Bossa nova in D minor: a flute over nylon-string guitar; the second time a tenor
// saxophone improvises and the flute comes back for the last eight.
Score CopacabanaChips() {
  Score s;
  s.tempo = 132;
  s.loudness = 0.16;
  s.roomSize = 0.6;
  s.SetPart(Part(kLead, kFlute, 104, 55, 10));
  s.SetPart(Part(kKeys, kNylonGuitar, 108, 35));
  s.SetPart(Part(kBassCh, kAcousticBass, 108, 20));
  s.SetPart(Part(kPad, kElectricPiano, 56, 55, 40));
  s.SetPart(Part(kSolo, kTenorSax, 100, 45));
  s.SetPart(Kit(kStandardKit, 84, 25));
  // The A section ends on A7b9, the dominant of D minor, so it leads into the next A, into the
  // bridge and into the repeat of the whole song.
  const auto a = Chart("Dm9 | % | Gm7 | C9 | Fmaj7 | Bbmaj7 | Em7b5 | A7b9", 4);
  const auto b = Chart("Dm9 | Bbmaj7 | Gm7 | C7 | Fmaj7 | Dm7 | Em7b5 | A7b9", 4);
  const auto chorus = Join({a, a, b, a});
  // 64 bars, 256 beats: the flute's chorus up to 128, then the saxophone's with the flute
  // returning.
  const auto form = Repeat(chorus, 2);
  s.bars = BarsOf(form, 4);
  s.harmony = form;
  // Seven shared bars, 28 beats; each call supplies the eighth, either a resting C#5 or a run that
  // leads on.
  auto first7 = [&](double at) {
    return Bars(s, kLead, at,
                {"A4:1.5 E5:0.5 E5:2", "D5:0.5 E5:0.5 F5:0.5 E5:1 D5:1.5", "Bb4:1.5 F5:0.5 F5:2",
                 "E5:0.5 F5:0.5 G5:0.5 Bb5:1 G5:1.5", "A5:1.5 G5:0.5 G5:1 E5:1", "F5:1.5 D5:2.5",
                 "G5:1 F5:0.5 E5:1.5 D5:1"});
  };
  double at = Bars(s, kLead, first7(0), {"C#5:3 r:1"});
  at = Bars(s, kLead, first7(at), {"C#5:1 E5:1 G5:1 Bb5:1"});
  // Bridge from beat 64 to 96. It closes on C#5, the third of A7, which pulls back to the D minor
  // of the last A.
  at = Bars(s, kLead, at,
            {"F5:1.5 A5:2.5", "D6:1.5 C6:0.5 A5:1 F5:1", "Bb5:1.5 A5:0.5 G5:1 D5:1", "E5:2 G5:0.5 Bb5:1.5",
             "A5:1.5 E5:2.5", "F5:1 E5:0.5 D5:1.5 A4:1", "Bb4:1.5 D5:0.5 G5:1 E5:1", "C#5:2 r:2"});
  at = Bars(s, kLead, first7(at), {"E5:1 C#5:1 A4:2"});
  // The solo covers three sections only, 96 beats from 128 to 224, leaving the last A free for the
  // flute.
  Improvise(s, kSolo, Join({a, a, b}), at, 52, 74, 3505, 90, 0.55);
  // The 96 is the length of the solo's three sections. Changing the chart given to Improvise means
  // changing it too, or flute and saxophone overlap or leave a gap. This A ends at 256, the end of
  // the form.
  at = Bars(s, kLead, first7(at + 96), {"C#5:3 r:1"});
  Comp(s, kKeys, form, 0, CompStyle::Bossa, 3505, 66, 60);
  Comp(s, kPad, form, 0, CompStyle::Pad, 35051, 40, 64);
  Bass(s, kBassCh, form, 0, BassStyle::Bossa, 3505, 94);
  Drums(s, 0, s.bars, 4, Groove::Bossa, 3505, 8, 86);
  return s;
}

// --- 3508: Midnight Martini ----------------------------------------------------------------
// Slow cool jazz in C minor: a muted trumpet, piano, walking bass and brushes.
Score MidnightMartini() {
  Score s;
  s.tempo = 84;
  s.swing = 0.64;
  s.loudness = 0.16;
  s.roomSize = 0.65;
  s.SetPart(Part(kLead, kMutedTrumpet, 112, 55));
  s.SetPart(Part(kKeys, kGrandPiano, 86, 45));
  s.SetPart(Part(kBassCh, kAcousticBass, 112, 20));
  s.SetPart(Part(kPad, kVibraphone, 52, 60, 30));
  s.SetPart(Kit(kBrushKit, 96));
  // In the second bar the slash keeps the chord and puts Bb in the bass, a step on the way from C
  // down to the Ab of bar three. The final G7 leads back to C minor.
  const auto a = Chart("Cm7 | Cm7/Bb | Abmaj7 | G7 | Cm7 | F7 | Fm7 Bb7 | Ebmaj7 G7", 4);
  const auto b = Chart("Abmaj7 | Db7 | Gm7 | C7 | Fm7 | Bb7 | Dm7b5 | G7b9", 4);
  // 32 bars, 128 beats, played once. There is no solo chorus, so the trumpet carries the tune to
  // the end.
  const auto form = Join({a, a, b, a});
  s.bars = BarsOf(form, 4);
  s.harmony = form;
  // Seven shared bars, 28 beats. Only the eighth bar tells the three A sections apart: it moves
  // on, rests, or holds D5 over the G7 at the end of the song.
  auto first7 = [&](double at) {
    return Bars(s, kLead, at,
                {"G4:1 Bb4:0.5 C5:1.5 Eb5:1", "D5:1.5 C5:0.5 Bb4:2", "C5:1 Eb5:0.5 G5:1.5 F5:1", "D5:3 r:1",
                 "Eb5:1 G5:1 Bb5:1 G5:1", "A5:1.5 F5:0.5 Eb5:2", "Ab5:1 F5:1 D5:1 Bb4:1"});
  };
  double at = Bars(s, kLead, first7(0), {"G5:2 F5:1 B4:1"});
  at = Bars(s, kLead, first7(at), {"Bb4:2 r:2"});
  // Bridge, beats 64 to 96, eight bars over the b chart. Its last bar walks down to G4, the note
  // on which the A melody starts again.
  at = Bars(s, kLead, at,
            {"C5:1 Eb5:1 G5:1 Ab5:1", "F5:1.5 Eb5:0.5 Db5:2", "D5:1 F5:1 Bb5:1 A5:1", "G5:2 E5:2",
             "Ab5:1 G5:0.5 F5:1.5 C5:1", "D5:2 F5:1 Ab5:1", "F5:1 D5:1 C5:1 Ab4:1", "B4:2 Ab4:1 G4:1"});
  // Beats 96 to 128. D5 is the fifth of the closing G7, so the tune stays open and resolves when
  // the song starts over.
  Bars(s, kLead, first7(at), {"Eb5:2 D5:2"});
  Comp(s, kKeys, form, 0, CompStyle::Swing, 3508, 54, 60);
  // The vibraphone follows the same chart as the piano but in the Ballad style, so the two do not
  // play the same rhythm.
  Comp(s, kPad, form, 0, CompStyle::Ballad, 35081, 44, 70);
  Bass(s, kBassCh, form, 0, BassStyle::Walking, 3508, 90);
  Drums(s, 0, s.bars, 4, Groove::Swing, 3508, 8, 80);
  return s;
}

// --- 3509: Salsa Roulette ---------------------------------------------------------------------
// Salsa in G minor: trumpet and trombones over piano montuno, tumbao bass, congas,
// cowbell and clave; a mambo section of brass riffs in the middle.
Score SalsaRoulette() {
  Score s;
  s.tempo = 184;
  s.loudness = 0.19;
  s.roomSize = 0.45;
  s.SetPart(Part(kLead, kTrumpet, 110, 35, 8));
  s.SetPart(Part(kSecond, kTrombone, 100, 35));
  s.SetPart(Part(kKeys, kBrightPiano, 98, 30));
  s.SetPart(Part(kBassCh, kFingerBass, 116, 15));
  s.SetPart(Kit(kStandardKit, 100, 20));
  const auto a = Chart("Cm7 | F7 | Bbmaj7 | Ebmaj7 | Am7b5 | D7 | Gm | D7", 4);
  const auto b = Chart("Gm | C7 | Gm | C7 | Gm | C7 | D7b9 | %", 4);
  // Six sections of eight bars: 48 bars, 192 beats. The two b sections in the middle carry the
  // mambo.
  const auto form = Join({a, a, b, b, a, a});
  s.bars = BarsOf(form, 4);
  s.harmony = form;
  // A complete section of 32 beats: seven fixed bars and `last`, which must also add up to four
  // beats.
  auto verse = [&](double at, const char* last) {
    return Bars(s, kLead, at,
                {"r:0.5 G5:0.5 G5:0.5 Bb5:1 G5:0.5 Eb5:1", "r:0.5 F5:0.5 F5:0.5 A5:1 F5:0.5 C5:1",
                 "r:0.5 D5:0.5 F5:0.5 A5:1 Bb5:0.5 A5:1", "G5:2 r:2", "r:0.5 Eb5:0.5 G5:0.5 C6:1 Bb5:0.5 A5:1",
                 "F#5:1.5 A5:0.5 C6:1 A5:1", "Bb5:1.5 A5:0.5 G5:1 D5:1", last});
  };
  // The brass riff, eight bars. The first two bars come twice, matching the Gm and C7 that
  // alternate in the chart.
  auto mambo = [&](double at) {
    return Bars(s, kLead, at,
                {">D6:0.5 D6:0.5 r:0.5 Bb5:0.5 r:0.5 G5:1 r:0.5", ">E6:0.5 E6:0.5 r:0.5 C6:0.5 r:0.5 Bb5:1 r:0.5",
                 ">D6:0.5 D6:0.5 r:0.5 Bb5:0.5 r:0.5 G5:1 r:0.5", ">E6:0.5 E6:0.5 r:0.5 C6:0.5 r:0.5 Bb5:1 r:0.5",
                 "r:0.5 G5:0.5 Bb5:0.5 D6:0.5 r:0.5 Bb5:0.5 G5:1", "r:0.5 G5:0.5 Bb5:0.5 E6:0.5 r:0.5 C6:0.5 Bb5:1",
                 "F#5:1 A5:1 C6:1 D6:1", ">Eb6:1.5 D6:0.5 r:2"});
  };
  // The first ending holds F#5 and rests. The second climbs D, F#, A, C, the notes of the D7 in
  // that bar, and so drives into the mambo or, the last time, back to the start.
  double at = verse(0, "F#5:2 r:2");
  at = verse(at, "D5:1 F#5:1 A5:1 C6:1");
  // Nested calls run from the inside out: the first pass writes beats 64 to 96, the outer one 96
  // to 128.
  at = mambo(mambo(at));
  at = verse(at, "F#5:2 r:2");
  at = verse(at, "D5:1 F#5:1 A5:1 C6:1");
  // `at` is now 192, so the trombone follows the trumpet an octave lower through the whole song,
  // mambo included.
  Double(s, kLead, kSecond, -12, 0, at, -4);
  Comp(s, kKeys, form, 0, CompStyle::Montuno, 3509, 80, 64);
  Bass(s, kBassCh, form, 0, BassStyle::Tumbao, 3509, 104);
  Drums(s, 0, s.bars, 4, Groove::Salsa, 3509, 8, 100);
  return s;
}

// --- 3510: Lucky Seven Shuffle ---------------------------------------------------------------
// An organ-trio blues shuffle in F: guitar and organ play the head twice, the organ
// takes a chorus, the guitar another.
Score LuckySevenShuffle() {
  Score s;
  s.tempo = 120;
  s.swing = 0.67;
  s.loudness = 0.18;
  s.roomSize = 0.5;
  s.SetPart(Part(kLead, kJazzGuitar, 110, 40, 20));
  s.SetPart(Part(kKeys, kDrawbarOrgan, 80, 45, 40));
  s.SetPart(Part(kBassCh, kFingerBass, 112, 15));
  s.SetPart(Part(kSolo, kPercussiveOrgan, 100, 45, 30));
  // A second part for the same guitar, used only for its solo; the head is played on kLead.
  s.SetPart(Part(kSecond, kJazzGuitar, 104, 40, 20));
  s.SetPart(Kit(kRoomKit, 96));
  // One 12-bar blues chorus, 48 beats. The last two bars turn round through D7, Gm7 and C7 to the
  // F7 of the next chorus.
  const auto blues = Chart("F7 | Bb7 | F7 | F7 | Bb7 | Bb7 | F7 | D7 | Gm7 | C7 | F7 D7 | Gm7 C7", 4);
  // Four choruses, 192 beats: the head twice, an organ solo and a guitar solo.
  const auto form = Repeat(blues, 4);
  s.bars = BarsOf(form, 4);
  s.harmony = form;
  // The whole 12-bar tune, written once because both head choruses are alike. It returns the beat
  // 48 after `at`.
  auto head = [&](double at) {
    return Bars(s, kLead, at,
                {"r:0.5 C5:0.5 Eb5:0.5 F5:0.5 Ab5:0.5 A5:1 F5:0.5", "r:0.5 D5:0.5 F5:0.5 Ab5:2.5",
                 "r:0.5 C5:0.5 Eb5:0.5 F5:0.5 Ab5:0.5 A5:1 F5:0.5", "C5:2 r:2",
                 "r:0.5 F5:0.5 Ab5:0.5 Bb5:0.5 Db6:0.5 D6:1 Bb5:0.5", "F5:2 r:2",
                 "r:0.5 C5:0.5 Eb5:0.5 F5:0.5 Ab5:0.5 A5:1 F5:0.5", "F#5:1 A5:1 C6:2", "Bb5:1 A5:0.5 G5:1.5 F5:1",
                 "E5:1 G5:1 Bb5:1 G5:1", "A5:1 F5:1 F#5:1 D5:1", "G5:1 Bb4:1 E5:1 C5:1"});
  };
  // The inner head fills beats 0 to 48 and the outer one 48 to 96, so `at` is 96, where the solos
  // begin.
  const double at = head(head(0));
  // A shift of 0 puts the organ in unison with the guitar, unlike the octave doublings in other
  // songs.
  Double(s, kLead, kSolo, 0, 0, at, -18);
  // The organ takes beats 96 to 144. The guitar follows 48 beats later, one chorus on, and ends at
  // 192 with the form.
  Improvise(s, kSolo, blues, at, 57, 81, 3510, 100, 0.7);
  Improvise(s, kSecond, blues, at + 48, 55, 79, 35101, 100, 0.8);
  Comp(s, kKeys, form, 0, CompStyle::Shuffle, 3510, 64, 62);
  Bass(s, kBassCh, form, 0, BassStyle::Boogie, 3510, 100);
  Drums(s, 0, s.bars, 4, Groove::Shuffle, 3510, 12, 92);
  return s;
}

// --- 3506: Cha-Cha Royale ----------------------------------------------------------------------
// Cha-cha-cha in C: flute and violins over piano, bass, cowbell, guiro and congas.
Score ChaChaRoyale() {
  Score s;
  s.tempo = 120;
  s.loudness = 0.17;
  s.roomSize = 0.5;
  s.SetPart(Part(kLead, kFlute, 106, 45, 10));
  s.SetPart(Part(kSecond, kViolin, 92, 55, 30));
  s.SetPart(Part(kKeys, kGrandPiano, 92, 35));
  s.SetPart(Part(kBassCh, kAcousticBass, 114, 20));
  s.SetPart(Part(kPad, kStrings, 48, 60));
  s.SetPart(Kit(kStandardKit, 96, 25));
  // Two chords share the seventh and the eighth bar; the closing G7 leads back to Cmaj7.
  const auto a = Chart("Cmaj7 | Am7 | Dm7 | G7 | Em7 | A7 | Dm7 G7 | Cmaj7 G7", 4);
  const auto b = Chart("Fmaj7 | Fm6 | Em7 | A7 | Dm7 | G7 | Em7 A7 | Dm7 G7", 4);
  const auto form = Join({a, a, b, a});
  s.bars = BarsOf(form, 4);
  s.harmony = form;
  // All eight bars are shared here, without separate endings, so each A section is the same 32
  // beats and calls can be nested directly.
  auto verse = [&](double at) {
    return Bars(s, kLead, at,
                {"E5:1 G5:1 B5:0.5 A5:0.5 G5:1", "E5:1.5 C5:0.5 E5:0.5 D5:0.5 C5:1", "F5:1 A5:1 C6:0.5 B5:0.5 A5:1",
                 "G5:2 r:0.5 D5:0.5 E5:0.5 F5:0.5", "G5:1 B5:1 D6:0.5 C6:0.5 B5:1", "C#6:1.5 A5:0.5 G5:0.5 F5:0.5 E5:1",
                 "F5:1 D5:1 B4:0.5 C5:0.5 D5:1", "C5:2 r:2"});
  };
  // Writes the first two A sections, beats 0 to 64.
  double at = verse(verse(0));
  // Bridge, beats 64 to 96. The Ab5 in its second bar is the minor third of Fm6, and the C#5 in
  // the fourth the third of A7, so changing those chords means changing the tune.
  at = Bars(s, kLead, at,
            {"A5:1 C6:1 E6:0.5 D6:0.5 C6:1", "Ab5:1.5 F5:0.5 D5:0.5 F5:0.5 Ab5:1", "G5:1 E5:1 B4:0.5 D5:0.5 E5:1",
             "C#5:1.5 E5:0.5 G5:0.5 F#5:0.5 E5:1", "F5:1 A5:1 C6:0.5 A5:0.5 F5:1", "D5:1.5 F5:0.5 B5:0.5 A5:0.5 G5:1",
             "E5:1 G5:1 C#5:0.5 E5:0.5 G5:1", "F5:1 D5:1 B4:2"});
  // The result is kept, unlike in songs where the last section ends the melody, because the
  // doubling below needs the end beat, 128.
  at = verse(at);
  // The violin follows the flute an octave lower from the first beat to the last.
  Double(s, kLead, kSecond, -12, 0, at, -8);
  Comp(s, kKeys, form, 0, CompStyle::ChaCha, 3506, 70, 62);
  Comp(s, kPad, form, 0, CompStyle::Pad, 35061, 40, 67);
  Bass(s, kBassCh, form, 0, BassStyle::ChaCha, 3506, 98);
  Drums(s, 0, s.bars, 4, Groove::ChaCha, 3506, 8, 96);
  return s;
}

// --- 3513: Sapphire Samba -------------------------------------------------------------------------
// Samba in A minor: soprano saxophone over nylon guitar, electric piano, surdo,
// tamborim and shakers.
Score SapphireSamba() {
  Score s;
  s.tempo = 100;
  s.loudness = 0.18;
  s.roomSize = 0.5;
  s.SetPart(Part(kLead, kSopranoSax, 104, 45, 10));
  s.SetPart(Part(kKeys, kNylonGuitar, 104, 30));
  s.SetPart(Part(kBassCh, kFingerBass, 112, 15));
  s.SetPart(Part(kPad, kElectricPiano, 60, 50, 40));
  s.SetPart(Kit(kStandardKit, 100, 20));
  // The A section ends on E7b9, the dominant of A minor. The bridge ends on the same chord, so any
  // section can be followed by an A.
  const auto a = Chart("Am9 | D9 | Am9 | D9 | Fmaj7 | E7 | Am9 | E7b9", 4);
  const auto b = Chart("Dm9 | G7 | Cmaj7 | Fmaj7 | Bm7b5 | E7 | Am9 | E7b9", 4);
  const auto form = Join({a, a, b, a});
  s.bars = BarsOf(form, 4);
  s.harmony = form;
  // One full A section, 32 beats. The 0.75 and 0.25 pairs split a beat unevenly but still add up
  // to one, which keeps each bar at four.
  auto verse = [&](double at) {
    return Bars(s, kLead, at,
                {"E5:0.75 E5:0.25 G5:0.5 A5:1.5 G5:0.5 E5:0.5", "F#5:1.5 E5:0.5 D5:1 C5:1",
                 "E5:0.75 E5:0.25 G5:0.5 B5:1.5 A5:0.5 G5:0.5", "A5:2 r:1 E5:0.5 F#5:0.5",
                 "A5:0.5 G5:0.5 E5:0.5 C5:1.5 E5:1", "G#5:1.5 B5:0.5 D6:1 B5:1", "C6:1 B5:0.5 A5:0.5 E5:1 C5:1",
                 "B4:2 r:2"});
  };
  double at = verse(verse(0));
  // Bridge, beats 64 to 96. It ends on a held G#5, the third of E7, which leads up to the A minor
  // of the last section.
  at = Bars(s, kLead, at,
            {"F5:0.5 A5:0.5 C6:0.5 E6:2.5", "D6:1 B5:0.5 G5:1.5 F5:1", "E5:0.5 G5:0.5 B5:0.5 D6:2.5",
             "C6:1 A5:0.5 F5:1.5 E5:1", "D5:1 F5:1 A5:1 F5:1", "G#5:1.5 F5:0.5 E5:1 D5:1", "C5:1 E5:1 A5:1 B5:1",
             "G#5:3 r:1"});
  // Last A, beats 96 to 128. No later call needs the end beat, so it is dropped.
  verse(at);
  Comp(s, kKeys, form, 0, CompStyle::Samba, 3513, 70, 60);
  Comp(s, kPad, form, 0, CompStyle::Pad, 35131, 44, 66);
  Bass(s, kBassCh, form, 0, BassStyle::Samba, 3513, 100);
  Drums(s, 0, s.bars, 4, Groove::Samba, 3513, 8, 96);
  return s;
}

// --- 3512: Baccarat Waltz -----------------------------------------------------------------------
// A jazz waltz in F: guitar melody over piano and strings; the piano solos the
// second time round.
Score BaccaratWaltz() {
  Score s;
  s.tempo = 132;
  // Three beats to the bar. The same 3 has to go to Chart, BarsOf and Drums below; a 4 left in one
  // of them would shift chords, bar count or drums against the tune.
  s.beatsPerBar = 3;
  s.swing = 0.62;
  s.loudness = 0.16;
  s.roomSize = 0.65;
  s.SetPart(Part(kLead, kJazzGuitar, 112, 50, 20));
  s.SetPart(Part(kKeys, kGrandPiano, 84, 45));
  s.SetPart(Part(kBassCh, kAcousticBass, 112, 20));
  s.SetPart(Part(kPad, kSlowStrings, 56, 70));
  // The same piano as kKeys on a part of its own, so the solo can sound over the chords.
  s.SetPart(Part(kSolo, kGrandPiano, 100, 45));
  s.SetPart(Kit(kBrushKit, 92));
  // Sixteen bars, twice the section length of the songs in four, or 48 beats.
  const auto a = Chart(
      "Fmaj7 | % | Em7b5 | A7 | Dm7 | % | Cm7 | F7 | Bbmaj7 | % | Bbm7 | Eb7 | Am7 | D7 | Gm7 | C7", 3);
  const auto b = Chart(
      "Am7 | D7 | Gm7 | C7 | Fmaj7 | Dm7 | Gm7 | C7 | Am7 | D7b9 | Gm7 | C7 | Fmaj7 | Dm7 | Gm7 | C7", 3);
  const auto chorus = Join({a, b});
  // A chorus of 32 bars is 96 beats here, so the whole form has 64 bars but only 192 beats.
  const auto form = Repeat(chorus, 2);
  s.bars = BarsOf(form, 3);
  s.harmony = form;
  // Sixteen bars over a, beats 0 to 48; the call after it covers b up to 96. Every bar adds up to
  // three beats.
  double at = Bars(s, kLead, 0,
                   {"A4:1 C5:1 E5:1", "G5:2 F5:1", "E5:1 G5:1 Bb5:1", "A5:2 r:1", "F5:1 A5:1 C6:1", "E5:2 D5:1",
                    "Eb5:1 G5:1 Bb5:1", "A5:2 r:1", "D5:1 F5:1 A5:1", "C6:2 Bb5:1", "Db5:1 F5:1 Ab5:1", "G5:2 r:1",
                    "C5:1 E5:1 G5:1", "F#5:2 A5:1", "Bb5:1 A5:1 G5:1", "E5:2 r:1"});
  at = Bars(s, kLead, at,
            {"E5:1.5 D5:0.5 C5:1", "F#5:2 E5:1", "D5:1.5 C5:0.5 Bb4:1", "E5:2 G5:1", "A5:1.5 G5:0.5 F5:1",
             "D5:2 F5:1", "Bb5:1.5 A5:0.5 G5:1", "G5:2 r:1", "C6:1.5 B5:0.5 A5:1", "F#5:1 Eb5:1 C5:1",
             "Bb4:1 D5:1 F5:1", "E5:2 C5:1", "A4:3", "r:1 D5:1 F5:1", "A5:1.5 G5:0.5 F5:1", "E5:2 r:1"});
  // The piano improvises over the second chorus, beats 96 to 192.
  Improvise(s, kSolo, chorus, at, 60, 84, 3512, 92, 0.65);
  // The piano chords are laid down in two calls, one per chorus, instead of once over the form.
  // That lets the chorus under the piano's own solo use different final values.
  Comp(s, kKeys, chorus, 0, CompStyle::Waltz, 3512, 60, 60);
  Comp(s, kPad, form, 0, CompStyle::Pad, 35121, 46, 66);
  Comp(s, kKeys, chorus, at, CompStyle::Waltz, 35122, 48, 56);
  Bass(s, kBassCh, form, 0, BassStyle::Waltz, 3512, 94);
  Drums(s, 0, s.bars, 3, Groove::Waltz, 3512, 8, 88);
  return s;
}

// --- 3511: Blue Felt Blues ------------------------------------------------------------------------
// A slow blues in B flat: tenor saxophone, piano, organ, walking bass and a lazy
// shuffle; the saxophone plays the head and then improvises.
Score BlueFeltBlues() {
  Score s;
  s.tempo = 66;
  s.swing = 0.67;
  s.loudness = 0.17;
  s.roomSize = 0.6;
  s.SetPart(Part(kLead, kTenorSax, 112, 50));
  s.SetPart(Part(kKeys, kGrandPiano, 84, 40));
  s.SetPart(Part(kPad, kDrawbarOrgan, 50, 55, 40));
  s.SetPart(Part(kBassCh, kAcousticBass, 112, 20));
  s.SetPart(Kit(kJazzKit, 84));
  const auto blues = Chart("Bb7 | Eb7 | Bb7 | Fm7 Bb7 | Eb7 | Edim7 | Bb7 | G7 | Cm7 | F7 | Bb7 G7 | Cm7 F7", 4);
  // Two 12-bar choruses, 24 bars or 96 beats: the written head and one improvised chorus.
  const auto form = Repeat(blues, 2);
  s.bars = BarsOf(form, 4);
  s.harmony = form;
  // The head in twelve bars. It ends at beat 48, one chorus in, and that is where the solo starts.
  const double at = Bars(
      s, kLead, 0,
      {"r:1 F4:0.5 Ab4:0.5 Bb4:1 Db5:0.5 D5:0.5", "Db5:2 Bb4:1 G4:1", "r:1 F4:0.5 Ab4:0.5 Bb4:1 D5:0.5 F5:0.5",
       "Ab5:1.5 F5:0.5 D5:1 Bb4:1", "r:0.5 G5:0.5 Bb5:0.5 Db6:2.5", "Bb5:1.5 G5:0.5 E5:1 Db5:1",
       "D5:1 F5:1 Ab5:1 F5:1", "B4:2 D5:1 F5:1", "Eb5:1.5 D5:0.5 C5:1 G4:1", "A4:1 C5:1 Eb5:1 F5:1",
       "D5:2 B4:2", "C5:2 A4:2"});
  // Improvises on kLead itself. No second saxophone part is needed, because the written notes stop
  // where the solo begins.
  Improvise(s, kLead, blues, at, 53, 77, 3511, 100, 0.6);
  Comp(s, kKeys, form, 0, CompStyle::Swing, 3511, 56, 60);
  Comp(s, kPad, form, 0, CompStyle::Pad, 35111, 44, 64);
  Bass(s, kBassCh, form, 0, BassStyle::Walking, 3511, 92);
  Drums(s, 0, s.bars, 4, Groove::Shuffle, 3511, 12, 66);
  return s;
}

// --- 3500: Rat Pack Strut ----------------------------------------------------------------------
// Medium swing in C: alto saxophone and vibraphone in octaves, then a vibraphone
// solo; piano, walking bass and ride cymbal.
Score RatPackStrut() {
  Score s;
  s.tempo = 132;
  s.swing = 0.65;
  s.loudness = 0.18;
  s.SetPart(Part(kLead, kAltoSax, 108, 45));
  // The vibraphone has two parts: kSecond doubles the saxophone and kSolo takes the solo, so the
  // two roles keep separate settings.
  s.SetPart(Part(kSecond, kVibraphone, 96, 50, 20));
  s.SetPart(Part(kKeys, kGrandPiano, 82, 40));
  s.SetPart(Part(kBassCh, kAcousticBass, 114, 20));
  s.SetPart(Part(kPad, kBrassSection, 54, 50));
  s.SetPart(Part(kSolo, kVibraphone, 108, 50, 20));
  s.SetPart(Kit(kJazzKit, 96));
  const auto a = Chart("C6 A7 | Dm7 G7 | Em7 A7 | Dm7 G7 | C6 C7 | F6 Fm6 | Em7 A7 | Dm7 G7", 4);
  const auto b = Chart("Fmaj7 | Fm6 | Em7 | A7 | D7 | % | Dm7 | G7", 4);
  const auto chorus = Join({a, a, b, a});
  // 64 bars, 256 beats. The second chorus is a solo for three sections and the tune again for the
  // last.
  const auto form = Repeat(chorus, 2);
  s.bars = BarsOf(form, 4);
  s.harmony = form;
  // Seven fixed bars and the caller's eighth, 32 beats in all.
  auto verse = [&](double at, const char* last) {
    return Bars(s, kLead, at,
                {"E5:1 G5:0.5 E5:1.5 C#5:1", "D5:1 F5:0.5 A5:1.5 G5:1", "G5:1 B5:0.5 G5:1.5 E5:1",
                 "F5:1.5 E5:0.5 D5:1 B4:1", "C5:1 E5:0.5 G5:1.5 Bb5:1", "A5:1.5 F5:0.5 Ab5:1.5 F5:0.5",
                 "G5:1 E5:1 G5:0.5 F5:0.5 E5:1", last});
  };
  // The first A stops on D5, which leaves the phrase open over the G7. The second closes on C5,
  // the home note.
  double at = verse(verse(0, "D5:2 r:2"), "C5:2 r:2");
  // Bridge, beats 64 to 96; the A after it brings `at` to 128.
  at = Bars(s, kLead, at,
            {"A5:1 C6:1 A5:1 F5:1", "Ab5:1.5 F5:0.5 D5:2", "G5:1 B5:1 G5:1 E5:1", "C#6:2 A5:2",
             "F#5:1 A5:1 C6:1 A5:1", "F#5:2 D5:2", "F5:1.5 E5:0.5 D5:1 C5:1", "B4:2 D5:1 F5:1"});
  at = verse(at, "C5:2 r:2");
  // +12 puts the vibraphone an octave above the saxophone, where the other octave doublings go
  // below.
  Double(s, kLead, kSecond, 12, 0, at, -12);
  // Solo over two A sections and the bridge, beats 128 to 224.
  Improvise(s, kSolo, Join({a, a, b}), at, 60, 86, 3500, 96, 0.7);
  // The tune returns at 224, after the 96 beats of solo. `at` itself is not changed and stays at
  // 128, which the offsets in the next lines count from.
  verse(at + 96, "C5:2 r:2");
  // A second doubling for beats 224 to 256 only. The solo lies between the two ranges, so kSecond
  // is silent while kSolo plays.
  Double(s, kLead, kSecond, 12, at + 96, at + 128, -12);
  // Brass under the solo's bridge alone: two A sections are 64 beats, so it starts at 192 and ends
  // when the tune returns.
  Comp(s, kPad, b, at + 64, CompStyle::Pad, 35001, 56, 64);
  Comp(s, kKeys, form, 0, CompStyle::Swing, 3500, 60, 60);
  Bass(s, kBassCh, form, 0, BassStyle::Walking, 3500, 98);
  Drums(s, 0, s.bars, 4, Groove::Swing, 3500, 8, 94);
  return s;
}

// Ties each song id to a title and to the function that builds its score. A builder missing from
// this table would be reachable from nowhere, as all of them are local to the unnamed namespace.
const ArtEntry kSongArt[] = {
    ArtSongEntry(kSongVelvetLounge, "Song: Velvet Lounge (lounge ballad, vibraphone)", VelvetLounge),
    ArtSongEntry(kSongHighRollerSwing, "Song: High Roller Swing (up-tempo big band)", HighRollerSwing),
    ArtSongEntry(kSongCopacabanaChips, "Song: Copacabana Chips (bossa nova, flute)", CopacabanaChips),
    ArtSongEntry(kSongMidnightMartini, "Song: Midnight Martini (cool jazz, muted trumpet)", MidnightMartini),
    ArtSongEntry(kSongSalsaRoulette, "Song: Salsa Roulette (salsa, brass and montuno)", SalsaRoulette),
    ArtSongEntry(kSongLuckySevenShuffle, "Song: Lucky Seven Shuffle (organ-trio blues)", LuckySevenShuffle),
    ArtSongEntry(kSongChaChaRoyale, "Song: Cha-Cha Royale (cha-cha-cha, flute and violins)", ChaChaRoyale),
    ArtSongEntry(kSongSapphireSamba, "Song: Sapphire Samba (samba, soprano saxophone)", SapphireSamba),
    ArtSongEntry(kSongBaccaratWaltz, "Song: Baccarat Waltz (jazz waltz, guitar)", BaccaratWaltz),
    ArtSongEntry(kSongBlueFeltBlues, "Song: Blue Felt Blues (slow blues, tenor saxophone)", BlueFeltBlues),
    ArtSongEntry(kSongRatPackStrut, "Song: Rat Pack Strut (medium swing, alto and vibraphone)", RatPackStrut),
};

}  // namespace

// Stands outside the unnamed namespace and hands the table on; without it the songs would be
// unreachable from other code.
ART_CATALOGUE(songs, kSongArt);
