// Writing music as note data: chord symbols, note names, melody lines with ties
// and chords, bars that must add up, swing, and the band's parts played from a
// chart (bass on the chord's roots in the bass's range, voicings holding each
// chord's third and seventh).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "tools/data/MusicScore.h"

namespace {

using namespace music;

// Checks music written as text from its smallest parts upwards: chord symbols and note names, then
// lines and bars that append notes to a score, then charts from which bass, chords, drums and
// solos are generated. Positions and lengths are counted in beats, and only the swing test turns
// them into seconds. Faulty source ends the process, so those cases run as exit tests, while the
// generated parts take a seed and are checked by musical rules.
std::set<int> PitchClasses(const Chord& c) {
  std::set<int> out;
  for (int i : c.intervals) out.insert((c.root + i) % 12);
  return out;
}

TEST(MusicScore, ChordSymbolsNameTheirNotes) {
  struct Case {
    const char* symbol;
    std::set<int> pcs;
    int bass;
  };
  // Pitch classes count semitones from C. Bbmaj7 has root 10 and intervals 0, 4, 7 and 11, giving
  // 10, 2, 5 and 9 after wrapping at 12. A slash changes only the bass: Cm7/Bb keeps its four
  // notes over 10. Eb13 is expected without its fifth, 10.
  const Case cases[] = {
      {"C", {0, 4, 7}, 0},           {"Am7", {9, 0, 4, 7}, 9},        {"Bbmaj7", {10, 2, 5, 9}, 10},
      {"F#m7b5", {6, 9, 0, 4}, 6},   {"Edim7", {4, 7, 10, 1}, 4},    {"G7b9", {7, 11, 2, 5, 8}, 7},
      {"Db7", {1, 5, 8, 11}, 1},     {"Cm7/Bb", {0, 3, 7, 10}, 10},  {"D7sus4", {2, 7, 9, 0}, 2},
      {"Fm6", {5, 8, 0, 2}, 5},      {"C69", {0, 4, 9, 2, 7}, 0},    {"Eb13", {3, 7, 1, 5, 0}, 3},
  };
  for (const Case& c : cases) {
    Chord chord;
    ASSERT_TRUE(ParseChord(c.symbol, &chord)) << c.symbol;
    EXPECT_EQ(PitchClasses(chord), c.pcs) << c.symbol;
    EXPECT_EQ(chord.bass, c.bass) << c.symbol;
  }
  Chord chord;
  for (const char* bad : {"", "H7", "Cmaj8", "C/X", "c7"}) EXPECT_FALSE(ParseChord(bad, &chord)) << bad;
}

TEST(MusicScore, NoteNamesAreMidiKeys) {
  EXPECT_EQ(KeyOf("C4"), 60);
  EXPECT_EQ(KeyOf("A4"), 69);
  EXPECT_EQ(KeyOf("F#3"), 54);
  EXPECT_EQ(KeyOf("Bb5"), 82);
  // The octave belongs to the letter before the flat is applied: C5 is 72, so Cb5 is 71, not 83.
  EXPECT_EQ(KeyOf("Cb5"), 71);
  EXPECT_EQ(KeyOf("C-1"), -1);
  EXPECT_EQ(KeyOf("X4"), -1);
  EXPECT_EQ(KeyOf("C"), -1);
}

TEST(MusicScore, LinesPlaceNotesTiesRestsAndChords) {
  Score s;
  // The line starts at beat 1 on channel 3, and the return value is the beat where it ends, not
  // its length.
  const double end = Line(s, 3, 1, "C5:1 | r:0.5 >E5:0.5~ E5:1 [C4 E4 G4]:2 D5:1/3", 80);
  EXPECT_NEAR(end, 1 + 1 + 0.5 + 0.5 + 1 + 2 + 1.0 / 3, 1e-9);
  // C5, the tied E5 as one note, three chord notes and D5 make six; the rest only moves the
  // position on.
  ASSERT_EQ(s.notes.size(), 6u);
  EXPECT_EQ(s.notes[0].key, 72);
  EXPECT_DOUBLE_EQ(s.notes[0].beat, 1);
  // The tied E sounds from beat 2.5 through the whole next beat, accented once.
  EXPECT_EQ(s.notes[1].key, 76);
  EXPECT_DOUBLE_EQ(s.notes[1].beat, 2.5);
  // The tied note is written as 1.5 beats but sounds slightly shorter; anything from 1.42 to 1.48
  // passes.
  EXPECT_NEAR(s.notes[1].beats, 1.5 * 0.95 + 0.025, 0.03);
  EXPECT_GT(s.notes[1].velocity, 80);
  // A chord of three, all at beat 4.
  for (int i = 2; i < 5; ++i) EXPECT_DOUBLE_EQ(s.notes[i].beat, 4);
  EXPECT_EQ(s.notes[2].channel, 3);
}

TEST(MusicScore, BarsThatDoNotAddUpStopTheBuild) {
  Score s;
  EXPECT_EQ(Bars(s, 0, 0, {"C5:2 D5:2", "E5:4"}), 8);
  // The statement runs in a child process, so the exit does not end the test program. The last
  // argument is a pattern matched against the error output, which is why the brackets further down
  // are escaped.
  EXPECT_EXIT(Bars(s, 0, 0, {"C5:2 D5:1"}), ::testing::ExitedWithCode(1), "lasts 3 beats, not 4");
  EXPECT_EXIT(Line(s, 0, 0, "Q5:1"), ::testing::ExitedWithCode(1), "unknown note");
  EXPECT_EXIT(Chart("Cmaj7 | Hm7", 4), ::testing::ExitedWithCode(1), "unknown chord \"Hm7\"");
  SetFaultContext("WAVE 3503 (a song)");
  EXPECT_EXIT(Line(s, 0, 0, "C5"), ::testing::ExitedWithCode(1), "music source of WAVE 3503 \\(a song\\): no length");
  // The context outlives the call, so it is emptied again for later faults.
  SetFaultContext("");
}

TEST(MusicScore, SwingDelaysTheOffbeatEighth) {
  Score s;
  // At tempo 60 a beat lasts one second, so beats and seconds can be compared directly.
  s.tempo = 60;
  EXPECT_DOUBLE_EQ(s.SecondsAt(1.5), 1.5);
  s.swing = 2.0 / 3;
  // Only the half-beat position moves, from 1.5 to about 1.667; whole beats and the quarter
  // position stay.
  EXPECT_NEAR(s.SecondsAt(1.5), 1 + 2.0 / 3, 1e-9);
  EXPECT_NEAR(s.SecondsAt(2), 2, 1e-9);
  EXPECT_NEAR(s.SecondsAt(1.25), 1.25, 1e-9);
  EXPECT_NEAR(s.SecondsAt(1 + 2.0 / 3), 1 + 2.0 / 3, 1e-9);  // the triplet keeps its place
}

TEST(MusicScore, ChartsShareBarsAndRepeat) {
  const auto chart = Chart("C | F:3 G7:1 | % | Am7 D7", 4);
  // The bars hold 1, 2, 2 and 2 chords, as % copies both chords of the bar before it. They start
  // at beats 0, 4, 7, 8, 11, 12 and 14.
  ASSERT_EQ(chart.size(), 7u);
  EXPECT_DOUBLE_EQ(chart[1].beats, 3);
  EXPECT_DOUBLE_EQ(chart[2].beat, 7);
  EXPECT_DOUBLE_EQ(chart[3].beat, 8);  // the repeated bar
  EXPECT_DOUBLE_EQ(chart[5].beats, 2);
  EXPECT_DOUBLE_EQ(ChartBeats(Repeat(chart, 3)), 48);
  EXPECT_EQ(ChordAt(chart, 7.5).chord.root, 7);
}

TEST(MusicScore, TheBandPlaysTheChart) {
  const auto chart = Repeat(Chart("Fmaj7 | Dm7 G7 | Cm7 F7 | Bbmaj7 Bb7", 4), 2);
  for (BassStyle style : {BassStyle::Walking, BassStyle::TwoFeel, BassStyle::Bossa, BassStyle::Waltz,
                          BassStyle::ChaCha, BassStyle::Ballad}) {
    Score s;
    Bass(s, 2, chart, 0, style, 7);
    ASSERT_FALSE(s.notes.empty());
    for (const ScoreNote& n : s.notes) {
      // Keys 28 to 52 run from E1 to E3, counting C4 as 60.
      EXPECT_GE(n.key, 28);
      EXPECT_LE(n.key, 52);
      // Wherever a chord starts on a note of the bass line, that note is its root.
      for (const ChordSpan& c : chart)
        if (std::fabs(c.beat - n.beat) < 1e-9) { EXPECT_EQ(n.key % 12, c.chord.bass); }
    }
  }
  Score s;
  Comp(s, 1, chart, 0, CompStyle::Pad, 3);
  for (const ChordSpan& c : chart) {
    std::set<int> sounding;
    for (const ScoreNote& n : s.notes)
      if (std::fabs(n.beat - c.beat) < 1e-9) sounding.insert(n.key % 12);
    EXPECT_TRUE(sounding.count((c.chord.root + c.chord.intervals[1]) % 12)) << "no third at beat " << c.beat;
    // Index 3 is the seventh only because each chord in this chart has four notes. For Cm7 it is 0
    // + 10, so pitch class 10 must sound.
    EXPECT_TRUE(sounding.count((c.chord.root + c.chord.intervals[3]) % 12)) << "no seventh at beat " << c.beat;
  }
}

TEST(MusicScore, GroovesAndSolosAreTheSameEveryBuild) {
  const auto chart = Chart("Dm7 | G7 | Cmaj7 | A7", 4);
  auto make = [&](uint32_t seed) {
    Score s;
    Drums(s, 0, 4, 4, Groove::Salsa, seed);
    Improvise(s, 0, chart, 0, 60, 84, seed);
    return s.notes;
  };
  const auto a = make(5), b = make(5), c = make(6);
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i].key, b[i].key);
  bool differs = a.size() != c.size();
  // If the sizes already differ, the loop is skipped, so c is not read past its end.
  for (size_t i = 0; !differs && i < a.size(); ++i) differs = a[i].key != c[i].key || a[i].beat != c[i].beat;
  EXPECT_TRUE(differs);
  for (const ScoreNote& n : a) {
    // Drum keys choose instruments rather than pitches, so the solo's range does not apply to
    // them.
    if (n.channel == kDrumChannel) continue;
    // The solo is asked for 60 to 84 and may go two semitones beyond either end.
    EXPECT_GE(n.key, 58);
    EXPECT_LE(n.key, 86);
  }
}

}  // namespace
