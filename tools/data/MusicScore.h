#pragma once
// Music as note data: a score is a list of notes on General MIDI channels with
// the instrument of each channel, a tempo, a bar length and a swing feel. Songs
// are written with the helpers below: a chord chart ("Fmaj7 | Gm7 C7 |"), melody
// lines ("A4:1 C5:0.5 r:0.5"), and the band's parts played from the chart in a
// style (walking bass, bossa guitar, salsa montuno, drum grooves...). Every
// helper is deterministic: the same source makes the same notes. ScoreRenderer.h
// turns a score into sound.

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string>
#include <vector>

namespace music {

/// General MIDI's percussion channel (0-based).
inline constexpr uint8_t kDrumChannel = 9;

/// One note: when it starts and how long it lasts, in beats from the score's start.
struct ScoreNote {
  double beat = 0;
  double beats = 1;
  uint8_t channel = 0;
  uint8_t key = 60;
  uint8_t velocity = 90;
};

/// A chord: its root (pitch class 0 = C) and the intervals above the root, and
/// the bass note (pitch class) when it is not the root.
struct Chord {
  int root = 0;
  int bass = 0;
  std::vector<int> intervals;
  /// Whether the symbol was a minor, dominant or half-diminished chord (for
  /// choosing scales).
  bool minor = false;
  bool dominant = false;
};

/// A chord held for a stretch of the chart.
struct ChordSpan {
  double beat = 0;
  double beats = 0;
  Chord chord;
};

/// The band's channels as the songs use them: each has a place in the mix
/// (ScorePart::level) unless its part names another.
enum BandChannel : uint8_t {
  kLead = 0,    // the melody
  kKeys = 1,    // piano, guitar or organ comping
  kBassCh = 2,  // the bass line
  kPad = 3,     // held chords or background riffs
  kSecond = 4,  // a second voice doubling the melody
  kThird = 5,   // a third voice
  kSolo = 6,    // an improvised solo
};

/// Loudness in the mix, in dB against the melody, of a channel that names none.
double DefaultLevel(uint8_t channel);

/// The instrument and mix of one channel.
struct ScorePart {
  uint8_t channel = 0;
  /// Sound-font bank (128 for drum kits) and program (General MIDI, 0-based).
  uint16_t bank = 0;
  uint8_t program = 0;
  uint8_t volume = 100;
  /// 0 left, 64 centre, 127 right.
  uint8_t pan = 64;
  uint8_t reverb = 40;
  uint8_t chorus = 0;
  /// Songs: the channel's loudness in the mix, in dB against the melody, measured
  /// where it plays (NaN: DefaultLevel of the channel). Jingles are played as
  /// their volumes say.
  double level = std::numeric_limits<double>::quiet_NaN();

  /// The part with its own place in the mix.
  ScorePart& At(double db) {
    level = db;
    return *this;
  }
};

/// A whole piece. A song loops after `bars` bars; a jingle plays once and rings
/// out.
struct Score {
  double tempo = 120;
  int beatsPerBar = 4;
  int bars = 0;
  /// The share of a beat its first eighth takes: 0.5 straight, 2/3 a triplet swing.
  double swing = 0.5;
  /// Loudness the finished sound is brought to (RMS, 0..1 of full scale).
  double loudness = 0.18;
  /// Reverb room size and level (FluidSynth's 0..1 scales).
  double roomSize = 0.55;
  double reverbLevel = 0.7;
  std::vector<ScorePart> parts;
  std::vector<ScoreNote> notes;
  /// The chord chart the song is played over, for the checks of its melody.
  std::vector<ChordSpan> harmony;

  /// Beats before the song loops.
  double LoopBeats() const { return static_cast<double>(bars) * beatsPerBar; }
  double LoopSeconds() const { return LoopBeats() * 60.0 / tempo; }
  /// Seconds from the start to beat `beat`; the swing delays a note on the
  /// off-beat eighth (triplets and sixteenths are left where they are).
  double SecondsAt(double beat) const;
  /// Adds (or replaces) a channel's instrument.
  void SetPart(const ScorePart& part);
};

/// Parses one chord symbol: C, Cm, C7, Cmaj7, Cm7, Cm7b5, Cdim7, C6, Cm6, C9, Cm9,
/// Cmaj9, C13, C7b9, C7#9, C7#5, C7sus4, C69, Caug, with an optional "/E" bass.
/// False for anything else.
bool ParseChord(const std::string& symbol, Chord* chord);

/// A chord chart: bars separated by '|', chords within a bar by spaces; a bar's
/// chords share it equally unless one says its beats ("F:3 G7:1"); "%" repeats
/// the previous bar. Parsing failures abort the data build with the symbol named.
std::vector<ChordSpan> Chart(const std::string& text, int beatsPerBar);
/// The chart played `times` times in a row.
std::vector<ChordSpan> Repeat(const std::vector<ChordSpan>& chart, int times);
/// Joins charts one after the other.
std::vector<ChordSpan> Join(const std::vector<std::vector<ChordSpan>>& charts);
double ChartBeats(const std::vector<ChordSpan>& chart);
/// The chord sounding at `beat` (the last one past the end).
const ChordSpan& ChordAt(const std::vector<ChordSpan>& chart, double beat);

/// MIDI key of a note name ("C4" = 60, "F#3", "Bb5"); -1 when it is not one.
int KeyOf(const std::string& name);

/// Appends a melody line from `beat` on; returns the beat after its last note.
/// Tokens: NOTE:BEATS (BEATS as 1, 0.5, 1.5, 1/3, 2/3 ...), "r:BEATS" a rest, a
/// '>' before the note accents it, '~' after the beats ties it over a
/// following note of the same pitch, "[C4 E4 G4]:2" a chord, "|" a bar line
/// (ignored). Faults abort the build naming the token.
double Line(Score& score, uint8_t channel, double beat, const std::string& text, int velocity = 92,
            int transpose = 0);

/// Names what is being composed (the catalogue entry) in the messages of faults
/// found in its note data, on the calling thread.
void SetFaultContext(const std::string& what);

/// Deterministic variety: a small generator every helper seeds from its arguments.
class Dice {
 public:
  explicit Dice(uint32_t seed) : state_(seed * 2654435761u + 0x9e3779b9u) {}
  uint32_t Next();
  /// 0 .. n-1.
  int Below(int n) { return n > 0 ? static_cast<int>(Next() % static_cast<uint32_t>(n)) : 0; }
  /// True with chance `p`.
  bool Chance(double p) { return (Next() >> 8) < static_cast<uint32_t>(p * 16777216.0); }

 private:
  uint32_t state_;
};

/// A melody written one bar a string, from `beat` on; a bar whose notes do not
/// fill it exactly aborts the build naming it. Returns the beat after the last bar.
double Bars(Score& score, uint8_t channel, double beat, std::initializer_list<const char*> bars, int velocity = 92,
            int transpose = 0);

// General MIDI programs (0-based) and the sound font's drum kits.
enum Program : uint8_t {
  kGrandPiano = 0, kBrightPiano = 1, kElectricPiano = 4, kVibraphone = 11, kMarimba = 12, kDrawbarOrgan = 16,
  kPercussiveOrgan = 17, kRockOrgan = 18, kAccordion = 21, kHarmonica = 22, kNylonGuitar = 24, kJazzGuitar = 26,
  kCleanGuitar = 27, kAcousticBass = 32, kFingerBass = 33, kFretlessBass = 35, kViolin = 40, kStrings = 48,
  kSlowStrings = 49, kTrumpet = 56, kTrombone = 57, kMutedTrumpet = 59, kFrenchHorn = 60, kBrassSection = 61,
  kSopranoSax = 64, kAltoSax = 65, kTenorSax = 66, kBaritoneSax = 67, kClarinet = 71, kFlute = 73,
  kGlockenspiel = 9, kCelesta = 8, kTubularBells = 14, kOrchestraHit = 55, kTimpani = 47, kPizzicato = 45,
};
enum DrumKit : uint8_t { kStandardKit = 0, kRoomKit = 8, kJazzKit = 32, kBrushKit = 40 };
inline constexpr uint16_t kDrumBank = 128;

/// A channel's instrument and mix.
ScorePart Part(uint8_t channel, uint8_t program, uint8_t volume, uint8_t reverb = 40, uint8_t chorus = 0);
/// The drum channel with a kit.
ScorePart Kit(uint8_t kit, uint8_t volume, uint8_t reverb = 30);

// --- the band: parts played from a chart ----------------------------------------
// Each helper adds notes for the chart's whole length from `beat` on.

enum class BassStyle { Walking, TwoFeel, Bossa, Samba, Tumbao, ChaCha, Boogie, Waltz, Ballad };
void Bass(Score& score, uint8_t channel, const std::vector<ChordSpan>& chart, double beat, BassStyle style,
          uint32_t seed, int velocity = 96);

enum class CompStyle {
  Swing,      // Charleston and anticipations, short rootless voicings
  Ballad,     // sustained voicings on each chord, a soft re-strike mid-bar
  Bossa,      // nylon-guitar bossa rhythm over two bars
  Montuno,    // salsa piano: syncopated chord tones in octaves
  ChaCha,     // piano on the beats with the and-of-four
  Shuffle,    // organ: swelled chords with stabs on two and four
  Waltz,      // beats two and three
  Samba,      // busy partido-alto figure
  Pad,        // whole chords held (strings, organ)
};
void Comp(Score& score, uint8_t channel, const std::vector<ChordSpan>& chart, double beat, CompStyle style,
          uint32_t seed, int velocity = 70, int centre = 62);

enum class Groove { Swing, BrushBallad, Bossa, Samba, Salsa, ChaCha, Shuffle, Waltz };
/// Drums and hand percussion; a fill closes every `fillEvery` bars (0: none).
void Drums(Score& score, double beat, int bars, int beatsPerBar, Groove groove, uint32_t seed, int fillEvery = 8,
           int velocity = 90);

/// An improvised solo over the chart: phrases of chord tones and scale steps in
/// eighths and triplets, breathing between them, resolving onto chord tones.
void Improvise(Score& score, uint8_t channel, const std::vector<ChordSpan>& chart, double beat, int low, int high,
               uint32_t seed, int velocity = 88, double density = 0.7);

/// The melody's notes copied onto another channel `transpose` semitones away
/// (octave doublings, a second horn a sixth below...).
void Double(Score& score, uint8_t fromChannel, uint8_t toChannel, int transpose, double fromBeat, double toBeat,
            int velocityChange = -10);

}  // namespace music
