/*
 * Builds a song as a list of timed notes: text is parsed into chord charts and melody lines, and
 * generators add bass, comping and solos that follow a chart, and drums counted in bars. Charts
 * must be built first, since the generators look up the sounding chord by beat with ChordAt. Every
 * new note goes through Note, which checks key and length and limits the velocity. Times stay in
 * beats until SecondsAt applies tempo and swing. Each generator that makes random choices seeds
 * its own Dice, so parts can be regenerated independently. Unreadable source text ends the program
 * through Fault.
 */
#include "tools/data/MusicScore.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

namespace music {

namespace {

// One per thread, so songs built on different threads each name their own entry in a fault. The
// text stays in force on its thread until SetFaultContext replaces it.
thread_local std::string t_faultContext;

/// A fault in a song's source: the build stops and names it (and the entry).
[[noreturn]] void Fault(const std::string& what) {
  std::fprintf(stderr, "error: music source%s%s: %s\n", t_faultContext.empty() ? "" : " of ",
               t_faultContext.c_str(), what.c_str());
  std::exit(1);
}

// The floor is 1 because MIDI reads a note-on with velocity 0 as a note-off; a very soft ghost
// note would otherwise become silence.
int Clamp7(int v) { return std::clamp(v, 1, 127); }

// Keys outside 0..127 and lengths of zero or less are dropped without a fault, so a transposed
// part loses just the notes that leave the range. The check has to come before the casts: a key of
// -1 would turn into 255.
void Note(Score& s, uint8_t channel, double beat, double beats, int key, int velocity) {
  if (key < 0 || key > 127 || beats <= 0) return;
  s.notes.push_back({beat, beats, channel, static_cast<uint8_t>(key), static_cast<uint8_t>(Clamp7(velocity))});
}

/// The key of pitch class `pc` nearest to `near`.
int Nearest(int pc, int near) {
  // Finds the closest matching key at or below `near`, then moves up an octave if that is more
  // than 6 away. For pc 5 near 40 the first step gives 29, which is 11 below, so the result is 41.
  // A tie at 6 semitones stays on the lower key.
  int k = near - ((near - pc) % 12 + 12) % 12;
  if (near - k > 6) k += 12;
  return k;
}

/// Pitch classes of the chord's scale for melodies and walking lines.
std::vector<int> ScaleOf(const Chord& c) {
  std::vector<int> steps;
  // An interval of 6 marks the diminished fifth of m7b5 and dim7. Both also carry the minor flag,
  // so this case must be tested before plain minor.
  if (c.minor && std::find(c.intervals.begin(), c.intervals.end(), 6) != c.intervals.end())
    steps = {0, 1, 3, 5, 6, 8, 10};  // locrian
  else if (c.minor)
    steps = {0, 2, 3, 5, 7, 9, 10};  // dorian
  else if (c.dominant)
    steps = {0, 2, 4, 5, 7, 9, 10};  // mixolydian
  else
    steps = {0, 2, 4, 7, 9, 11, 14 % 12};  // major without the fourth
  std::vector<int> out;
  for (int s : steps) out.push_back((c.root + s) % 12);
  // The major steps hold 2 twice (14 % 12 is 2), and reducing modulo 12 breaks the ascending
  // order, so the list is sorted and repeats are removed.
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

// The second modulo brings a negative key into 0..11, since % keeps the sign in C++.
bool InSet(const std::vector<int>& pcs, int key) { return std::find(pcs.begin(), pcs.end(), ((key % 12) + 12) % 12) != pcs.end(); }

std::vector<int> ChordPcs(const Chord& c) {
  std::vector<int> out;
  for (int i : c.intervals) out.push_back((c.root + i) % 12);
  return out;
}

/// A close voicing of the chord's colour tones (third, seventh, ninth or fifth,
/// thirteenth), its lowest note nearest to `centre` - 5, moving little from `last`.
std::vector<int> Voicing(const Chord& c, int centre, const std::vector<int>& last) {
  std::vector<int> tones;
  for (int i : c.intervals) {
    // G7 has four intervals, so its root goes and B, D and F remain; a plain triad keeps all three
    // notes.
    if (i == 0 && c.intervals.size() > 3) continue;  // rootless when there is colour enough
    tones.push_back((c.root + i) % 12);
  }
  if (tones.size() > 4) tones.resize(4);
  std::vector<int> best;
  int bestCost = 1 << 30;
  // Tries each tone as the lowest note and stacks the others above it in turn. The 13 keys from
  // centre - 10 to centre + 2 contain every pitch class, so at least one candidate exists for each
  // tone.
  for (int inv = 0; inv < static_cast<int>(tones.size()); ++inv) {
    for (int base = centre - 10; base <= centre + 2; ++base) {
      if ((base % 12 + 12) % 12 != tones[inv]) continue;
      std::vector<int> v{base};
      for (size_t k = 1; k < tones.size(); ++k) {
        int pc = tones[(inv + k) % tones.size()];
        int key = v.back() + 1;
        while ((key % 12 + 12) % 12 != pc) ++key;
        v.push_back(key);
      }
      // Distance of the middle from `centre` counts double, and movement of the outer notes is
      // added once there is a previous voicing. For G7 round 60 with no previous voicing, 59-62-65
      // has its middle at 62 and costs 4, while 53-59-62 has 57 and costs 6, so the first wins.
      int cost = std::abs((v.front() + v.back()) / 2 - centre) * 2;
      if (!last.empty()) cost += std::abs(v.front() - last.front()) + std::abs(v.back() - last.back());
      if (cost < bestCost) {
        bestCost = cost;
        best = v;
      }
    }
  }
  return best;
}

/// A bass key of pitch class `pc` in the bass range, close to `last`.
int BassKey(int pc, int last) {
  // The range 28..52 starts at the low E of a four-string bass and spans two octaves, so every
  // pitch class fits. Its width also keeps the loops from undoing each other: a key raised into
  // the range ends at 39 or lower.
  int k = Nearest(pc, last);
  while (k < 28) k += 12;
  while (k > 52) k -= 12;
  return k;
}

}  // namespace

void SetFaultContext(const std::string& what) { t_faultContext = what; }

// --- Score ------------------------------------------------------------------------

double DefaultLevel(uint8_t channel) {
  // Lead and solo are the reference at 0 and the other channels sit below them; a channel without
  // a case gets -8.
  switch (channel) {
    case kLead: return 0;
    case kKeys: return -7;
    case kBassCh: return -4;
    case kPad: return -13;
    case kSecond: return -6;
    case kThird: return -8;
    case kSolo: return 0;
    case kDrumChannel: return -9;
    default: return -8;
  }
}

// Swing is applied here and not in the notes, so patterns can be written in straight eighths. With
// a swing of 2/3 at tempo 120, beat 1.5 sounds at 0.833 s instead of 0.75 s. The comparison has a
// tolerance because beats are sums of fractions.
double Score::SecondsAt(double beat) const {
  const double whole = std::floor(beat);
  double f = beat - whole;
  // Only the off-beat eighth moves; triplets and the beats themselves stay put.
  if (std::fabs(f - 0.5) < 1e-6) f = swing;
  return (whole + f) * 60.0 / tempo;
}

void Score::SetPart(const ScorePart& part) {
  // A channel has at most one part when parts are added through here: a second one replaces the
  // first in its old position.
  for (ScorePart& p : parts) {
    if (p.channel == part.channel) {
      p = part;
      return;
    }
  }
  parts.push_back(part);
}

// A xorshift generator: the state is also the output, and the same state gives the same sequence
// on any platform. Zero must not be used as a state, because shifts and exclusive-ors would keep
// it at zero.
uint32_t Dice::Next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return state_;
}

// --- chords and charts --------------------------------------------------------------

bool ParseChord(const std::string& symbol, Chord* chord) {
  // The position of a letter in this string is its semitone above C: D is at 2, F at 5, B at 11.
  // The spaces hold the places of the black keys, which is why a space is refused as a root.
  static const char* kNames = "C D EF G A B";
  if (symbol.empty()) return false;
  const char* at = std::strchr(kNames, symbol[0]);
  if (at == nullptr || symbol[0] == ' ') return false;
  int root = static_cast<int>(at - kNames);
  size_t i = 1;
  // An accidental directly after the letter belongs to the root, so "Bb7" is a seventh chord on B
  // flat. The root may now be -1 or 12, which the wrap below brings back.
  if (i < symbol.size() && (symbol[i] == '#' || symbol[i] == 'b')) root += symbol[i++] == '#' ? 1 : -1;
  std::string rest = symbol.substr(i), bass;
  const size_t slash = rest.find('/');
  if (slash != std::string::npos) {
    bass = rest.substr(slash + 1);
    rest = rest.substr(0, slash);
  }
  struct Quality {
    const char* name;
    std::vector<int> intervals;
    bool minor, dominant;
  };
  // The order of the intervals matters. The second entry is the third (the fourth in 7sus4), which
  // Bass and Comp read as intervals[1]. In five-note chords that have a plain fifth it comes last,
  // after the colour tones. A new quality needs at least two entries in this order.
  static const Quality kQualities[] = {
      {"", {0, 4, 7}, false, false},           {"m", {0, 3, 7}, true, false},
      {"7", {0, 4, 7, 10}, false, true},        {"maj7", {0, 4, 7, 11}, false, false},
      {"m7", {0, 3, 7, 10}, true, false},       {"m7b5", {0, 3, 6, 10}, true, false},
      {"dim7", {0, 3, 6, 9}, true, false},      {"6", {0, 4, 7, 9}, false, false},
      {"m6", {0, 3, 7, 9}, true, false},        {"9", {0, 4, 10, 14, 7}, false, true},
      {"m9", {0, 3, 10, 14, 7}, true, false},   {"maj9", {0, 4, 11, 14, 7}, false, false},
      {"13", {0, 4, 10, 14, 21}, false, true},  {"7b9", {0, 4, 10, 13, 7}, false, true},
      {"7#9", {0, 4, 10, 15, 7}, false, true},  {"7#5", {0, 4, 8, 10}, false, true},
      {"7sus4", {0, 5, 7, 10}, false, true},    {"69", {0, 4, 9, 14, 7}, false, false},
      {"aug", {0, 4, 8}, false, false},         {"mmaj7", {0, 3, 7, 11}, true, false},
  };
  for (const Quality& q : kQualities) {
    // The whole remainder must match, so the order of the table does not matter and "m7b5" is not
    // taken for "m7".
    if (rest != q.name) continue;
    chord->root = (root + 12) % 12;
    chord->bass = chord->root;
    chord->intervals = q.intervals;
    chord->minor = q.minor;
    chord->dominant = q.dominant;
    // The part after the slash is parsed as a chord of its own and just its root is used: C/G
    // keeps the notes of C with bass 7. If that part cannot be read, the result is false although
    // `chord` has already been filled.
    if (!bass.empty()) {
      Chord b;
      if (!ParseChord(bass, &b)) return false;
      chord->bass = b.root;
    }
    return true;
  }
  return false;
}

// Bars are separated by '|' and chords by spaces, each with an optional length as in "G7:1". Bars
// holding no chord are skipped and take no time, so a leading or trailing '|' is harmless.
std::vector<ChordSpan> Chart(const std::string& text, int beatsPerBar) {
  std::vector<ChordSpan> out;
  std::vector<std::pair<Chord, double>> previous;
  double beat = 0;
  std::stringstream bars(text);
  std::string bar;
  while (std::getline(bars, bar, '|')) {
    std::stringstream words(bar);
    std::string w;
    std::vector<std::pair<Chord, double>> chords;
    while (words >> w) {
      // Repeats the previous bar with the lengths worked out for it. It replaces chords read
      // earlier in the same bar, and in the first bar, with nothing to repeat, it adds nothing.
      if (w == "%") {
        chords = previous;
        continue;
      }
      double beats = 0;
      const size_t colon = w.find(':');
      if (colon != std::string::npos) {
        beats = std::atof(w.c_str() + colon + 1);
        w = w.substr(0, colon);
      }
      Chord c;
      if (!ParseChord(w, &c)) Fault("unknown chord \"" + w + "\"");
      chords.push_back({c, beats});
    }
    if (chords.empty()) continue;
    double given = 0;
    int open = 0;
    for (auto& [c, b] : chords) {
      given += b;
      open += b == 0;
    }
    for (auto& [c, b] : chords) {
      // Chords without a length share what the others leave: in four beats, "Dm7 G7:1" gives Dm7
      // (4 - 1) / 1 = 3 beats, and "C F" gives each 2. `given` and `open` are totalled beforehand
      // because this loop changes the lengths. If every chord has its own length, the bar lasts
      // their sum.
      if (b == 0) b = (beatsPerBar - given) / open;
      out.push_back({beat, b, c});
      beat += b;
    }
    previous = chords;
  }
  return out;
}

std::vector<ChordSpan> Repeat(const std::vector<ChordSpan>& chart, int times) {
  // A count of zero or less gives an empty chart; the limit keeps a negative one from becoming a
  // huge size.
  std::vector<std::vector<ChordSpan>> parts(static_cast<size_t>(std::max(0, times)), chart);
  return Join(parts);
}

std::vector<ChordSpan> Join(const std::vector<std::vector<ChordSpan>>& charts) {
  std::vector<ChordSpan> out;
  double beat = 0;
  for (const auto& chart : charts) {
    for (ChordSpan s : chart) {
      // Each chart counts from its own beat 0, so its spans are moved by the length of the charts
      // before it. Two four-beat charts give spans starting at 0 and 4.
      s.beat += beat;
      out.push_back(s);
    }
    beat += ChartBeats(chart);
  }
  return out;
}

// Takes the end of the last span as the length, which relies on the spans being in time order.
double ChartBeats(const std::vector<ChordSpan>& chart) {
  return chart.empty() ? 0 : chart.back().beat + chart.back().beats;
}

// The chart must not be empty, and its spans must follow one another in order. The tolerance gives
// a beat on a boundary to the chord that begins there, even if rounding left it a hair early.
// Beats past the end get the last chord. The result refers into the chart, so it lasts only as
// long as the chart is unchanged.
const ChordSpan& ChordAt(const std::vector<ChordSpan>& chart, double beat) {
  for (const ChordSpan& s : chart) {
    if (beat < s.beat + s.beats - 1e-9) return s;
  }
  return chart.back();
}

// --- melody lines ---------------------------------------------------------------------

int KeyOf(const std::string& name) {
  static const int kPc[7] = {9, 11, 0, 2, 4, 5, 7};  // A..G
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return -1;
  int pc = kPc[name[0] - 'A'];
  size_t i = 1;
  while (i < name.size() && (name[i] == '#' || name[i] == 'b')) pc += name[i++] == '#' ? 1 : -1;
  // A name with no octave is refused, which includes "Bb": its 'b' has been taken as a flat and
  // nothing follows.
  if (i >= name.size()) return -1;
  char* end = nullptr;
  const long octave = std::strtol(name.c_str() + i, &end, 10);
  if (*end != '\0' || octave < 0 || octave > 9) return -1;
  // C4 is (4 + 1) * 12 + 0 = 60, and Bb3 is 48 + 10 = 58. Accidentals may cross the octave, so B#3
  // is 48 + 12 = 60 as well. Names above G9, key 127, give -1.
  const int key = static_cast<int>((octave + 1) * 12) + pc;
  return key >= 0 && key <= 127 ? key : -1;
}

namespace {
double ParseBeats(const std::string& text, const std::string& token) {
  const size_t slash = text.find('/');
  double v = slash == std::string::npos ? std::atof(text.c_str())
                                        : std::atof(text.substr(0, slash).c_str()) /
                                              std::max(1e-9, std::atof(text.substr(slash + 1).c_str()));
  // Written as a negated comparison so that a value that is not a number is refused along with
  // zero and negative lengths.
  if (!(v > 0)) Fault("no length in \"" + token + "\"");
  return v;
}
}  // namespace

// Reads tokens of the form pitch:beats, with '>' in front for an accent and '~' behind for a tie;
// a pitch is a note name, "r" or notes in brackets. Returns the beat after the last token, so
// successive calls can be chained.
double Line(Score& score, uint8_t channel, double beat, const std::string& text, int velocity, int transpose) {
  std::stringstream words(text);
  std::string token;
  ScoreNote* tied = nullptr;
  // Chords in brackets may hold spaces: gather them first.
  std::vector<std::string> tokens;
  while (words >> token) {
    // Splitting at spaces has cut "[C4 E4 G4]:2" into three words; they are joined again until the
    // closing bracket turns up.
    if (token[0] == '[' && token.find(']') == std::string::npos) {
      std::string more;
      while (token.find(']') == std::string::npos && words >> more) token += " " + more;
    }
    tokens.push_back(token);
  }
  for (const std::string& t : tokens) {
    if (t == "|") continue;  // bar lines are for the reader
    std::string w = t;
    bool accent = false, tie = false;
    if (!w.empty() && w[0] == '>') {
      accent = true;
      w = w.substr(1);
    }
    const size_t colon = w.rfind(':');
    if (colon == std::string::npos) Fault("no length in \"" + t + "\"");
    std::string beatsText = w.substr(colon + 1);
    if (!beatsText.empty() && beatsText.back() == '~') {
      tie = true;
      beatsText.pop_back();
    }
    const double beats = ParseBeats(beatsText, t);
    const std::string pitch = w.substr(0, colon);
    std::vector<int> keys;
    if (pitch == "r") {
      // A rest ends a tie, so the same key after it is struck afresh. It leaves `keys` empty, adds
      // no note and still moves the beat on.
      tied = nullptr;
    } else if (pitch.size() > 2 && pitch.front() == '[' && pitch.back() == ']') {
      std::stringstream inner(pitch.substr(1, pitch.size() - 2));
      std::string n;
      while (inner >> n) {
        const int k = KeyOf(n);
        if (k < 0) Fault("unknown note \"" + n + "\" in \"" + t + "\"");
        keys.push_back(k + transpose);
      }
    } else {
      const int k = KeyOf(pitch);
      if (k < 0) Fault("unknown note \"" + t + "\"");
      keys.push_back(k + transpose);
    }
    const int vel = velocity + (accent ? 14 : 0);
    // Notes sound for most of their length; a tied note runs on into the next.
    const double sounding = tie ? beats : beats * 0.95;
    if (keys.size() == 1 && tied != nullptr && tied->key == keys[0]) {
      // The earlier note is lengthened instead of a new one being struck. "C4:1~ C4:2" becomes a
      // single note of 1 + 2 * 0.95 = 2.9 beats.
      tied->beats = beat - tied->beat + sounding;
    } else {
      for (int k : keys) Note(score, channel, beat, sounding, k, vel);
    }
    const bool extended = keys.size() == 1 && tied != nullptr && tied->key == keys[0];
    // Only single notes can be tied: a chord marked '~' sounds for its full length, but the next
    // chord is struck again. A note that has just been extended and is tied once more keeps the
    // original start.
    if (!tie || keys.size() != 1 || score.notes.empty())
      tied = nullptr;
    else if (!extended)
      tied = &score.notes.back();
    beat += beats;
  }
  return beat;
}

double Bars(Score& score, uint8_t channel, double beat, std::initializer_list<const char*> bars, int velocity,
            int transpose) {
  for (const char* bar : bars) {
    const double end = Line(score, channel, beat, bar, velocity, transpose);
    // Checking bar by bar stops a wrong length where it was written instead of letting it shift
    // everything after it. The tolerance allows for lengths such as 1/3 that do not add up
    // exactly.
    if (std::fabs(end - beat - score.beatsPerBar) > 1e-6) {
      char text[64];
      std::snprintf(text, sizeof text, "%g", end - beat);
      Fault(std::string("the bar \"") + bar + "\" lasts " + text + " beats, not " + std::to_string(score.beatsPerBar));
    }
    beat = end;
  }
  return beat;
}

ScorePart Part(uint8_t channel, uint8_t program, uint8_t volume, uint8_t reverb, uint8_t chorus) {
  ScorePart p;
  p.channel = channel;
  p.program = program;
  p.volume = volume;
  p.reverb = reverb;
  p.chorus = chorus;
  return p;
}

ScorePart Kit(uint8_t kit, uint8_t volume, uint8_t reverb) {
  ScorePart p;
  p.channel = kDrumChannel;
  p.bank = kDrumBank;
  p.program = kit;
  p.volume = volume;
  p.reverb = reverb;
  return p;
}

// --- bass ---------------------------------------------------------------------------

void Bass(Score& score, uint8_t channel, const std::vector<ChordSpan>& chart, double beat, BassStyle style,
          uint32_t seed, int velocity) {
  Dice dice(seed);
  // Starts at the middle of BassKey's range; from then on play keeps the last key here so that the
  // line moves by small steps.
  int last = 40;
  const int bpb = score.beatsPerBar;
  const double total = ChartBeats(chart);
  // Beats at or past the end are pulled back just inside the last chord, so patterns may look
  // ahead freely.
  auto at = [&](double b) -> const Chord& { return ChordAt(chart, std::min(b, total - 1e-6)).chord; };
  auto play = [&](double b, double len, int pc, int vel) {
    // A chord that starts under a bass note gets its own root, whatever the
    // pattern had in mind.
    if (b < total - 1e-9) {
      const ChordSpan& here = ChordAt(chart, b);
      if (std::fabs(here.beat - b) < 1e-6) pc = here.chord.bass;
    }
    // The styles pass pitch classes only; the octave is settled here from the previous key. The
    // order of calls therefore shapes the line.
    last = BassKey(pc, last);
    Note(score, channel, beat + b, len, last, vel + dice.Below(9) - 4);
  };
  for (double b = 0; b < total - 1e-9;) {
    const Chord& c = at(b);
    // Past the end this looks at beat 0, so the last beat leads back to the top of a repeating
    // chart.
    const Chord& next = at(b + 1 >= total ? 0 : b + 1);
    const int root = c.bass, fifth = (c.root + 7) % 12;
    const int third = (c.root + c.intervals[1]) % 12;
    // Walking advances by one beat and Ballad by a bar of the score, but the other styles have
    // fixed steps: three beats for Waltz and four for the rest. They need a chart made of whole
    // steps, since play does not cut notes off at the chart's end.
    switch (style) {
      case BassStyle::Walking: {
        // Roots on the chord's first beat, chord and scale tones between, and a
        // half-step into the next chord's root on the beat before it changes.
        const bool chordStarts = std::fabs(ChordAt(chart, b).beat - b) < 1e-6;
        const double nextChange = ChordAt(chart, b).beat + ChordAt(chart, b).beats;
        int pc;
        if (chordStarts) {
          pc = root;
        } else if (std::fabs(nextChange - (b + 1)) < 1e-6) {
          // Picks the key the next root is likely to take and aims a semitone above or below it.
          // With `last` at 40 and C coming, the target is 36 and the approach is pitch class 1 or
          // 11. The modulo makes the last beat approach the chart's first chord.
          const int target = BassKey(at(std::fmod(b + 1, total)).bass, last);
          pc = ((target + (dice.Chance(0.5) ? 1 : -1)) % 12 + 12) % 12;
        } else {
          const std::vector<int> tones = dice.Chance(0.6) ? ChordPcs(c) : ScaleOf(c);
          int bestKey = last, bestCost = 1 << 30;
          for (int t : tones) {
            for (int k = Nearest(t, last) - 12; k <= Nearest(t, last) + 12; k += 12) {
              const int d = std::abs(k - last);
              // The cheapest key is about three semitones from the last one: a distance of 2 or 4
              // costs 1, a fifth costs 4 and a repeated key 9. Keys outside 30..50 cost 20 more,
              // and the random part varies the choice between close candidates.
              const int cost = (d == 0 ? 9 : std::abs(d - 3)) + (k < 30 || k > 50 ? 20 : 0) + dice.Below(3);
              if (cost < bestCost) {
                bestCost = cost;
                bestKey = k;
              }
            }
          }
          // Only the pitch class survives; play chooses the octave again, nearest to the last key.
          pc = bestKey % 12;
        }
        play(b, 0.92, pc, velocity - (std::fmod(b, 2.0) == 1 ? 6 : 0));
        b += 1;
        break;
      }
      case BassStyle::TwoFeel:
        play(b, 1.8, root, velocity);
        play(b + 2, 1.8, dice.Chance(0.7) ? fifth : third, velocity - 8);
        b += 4;
        break;
      case BassStyle::Ballad:
        play(b, bpb * 0.45, root, velocity - 8);
        play(b + bpb / 2.0, bpb * 0.4, dice.Chance(0.6) ? fifth : root, velocity - 14);
        b += bpb;
        break;
      case BassStyle::Bossa:
        // Root dotted quarter, fifth eighth, fifth dotted quarter, root eighth.
        play(b, 1.4, root, velocity);
        play(b + 1.5, 0.45, fifth, velocity - 14);
        // If the chord's bass changes in mid-bar, the second half goes to the new bass note;
        // otherwise it alternates root and fifth.
        play(b + 2, 1.4, at(b + 2).bass == root ? fifth : at(b + 2).bass, velocity - 4);
        play(b + 3.5, 0.45, at(b + 2).bass == root ? root : at(b + 2).bass, velocity - 16);
        b += 4;
        break;
      case BassStyle::Samba:
        for (int h = 0; h < 2; ++h) {
          // Each half bar looks up its own chord, so two chords per bar are followed. The weight
          // lies on the fifth, 10 louder than the bass note before it.
          const Chord& hc = at(b + 2 * h);
          play(b + 2 * h, 0.7, hc.bass, velocity - 6);
          play(b + 2 * h + 0.75, 0.2, hc.bass, velocity - 20);
          play(b + 2 * h + 1, 0.9, (hc.root + 7) % 12, velocity + 4);
        }
        b += 4;
        break;
      case BassStyle::Tumbao:
        // The and-of-two on the fifth, beat four anticipating the next bar's root.
        play(b + 1.5, 1.3, fifth, velocity);
        // The note lasts 1.4 beats and so rings over the bar line, where this pattern strikes
        // nothing. In the last bar it anticipates the chart's first chord.
        play(b + 3, 1.4, at(b + 4 >= total ? 0 : b + 4).bass, velocity + 4);
        b += 4;
        break;
      case BassStyle::ChaCha:
        play(b, 0.9, root, velocity);
        play(b + 1, 0.9, fifth, velocity - 10);
        play(b + 2, 0.45, root, velocity - 4);
        play(b + 2.5, 0.45, root, velocity - 8);
        play(b + 3, 0.9, fifth, velocity - 6);
        b += 4;
        break;
      case BassStyle::Boogie: {
        // Root, third, fifth, sixth and back, swung eighths in pairs.
        const int steps[8] = {0, 0, 4, 4, 7, 7, 9, 10};
        const bool minor = c.minor;
        for (int e = 0; e < 8; ++e) {
          int s = steps[e];
          // The table is written for major chords; a minor chord lowers the third from 4 to 3
          // semitones.
          if (s == 4 && minor) s = 3;
          if (e == 7 && dice.Chance(0.5)) s = 9;
          play(b + e * 0.5, 0.42, (c.root + s) % 12, velocity - (e % 2 ? 12 : 0));
        }
        b += 4;
        break;
      }
      case BassStyle::Waltz:
        play(b, 0.95, root, velocity);
        play(b + 1, 0.9, dice.Chance(0.5) ? fifth : third, velocity - 12);
        play(b + 2, 0.9, dice.Chance(0.5) ? fifth : ((next.bass + 1) % 12), velocity - 10);
        b += 3;
        break;
    }
  }
}

// --- comping --------------------------------------------------------------------------

void Comp(Score& score, uint8_t channel, const std::vector<ChordSpan>& chart, double beat, CompStyle style,
          uint32_t seed, int velocity, int centre) {
  Dice dice(seed);
  std::vector<int> last;
  const double total = ChartBeats(chart);
  const int bpb = score.beatsPerBar;
  auto hit = [&](double b, double len, int vel) {
    // Hits beyond the chart are dropped, so a figure may run past the end of a shortened last bar.
    if (b >= total - 1e-9) return;
    const Chord& c = ChordAt(chart, b).chord;
    // The new voicing is chosen against the previous one and then remembered, which keeps the
    // hands still between chords. Higher notes are played one step softer each.
    last = Voicing(c, centre, last);
    for (size_t i = 0; i < last.size(); ++i)
      Note(score, channel, beat + b, len, last[i], vel + dice.Below(7) - 3 - static_cast<int>(i));
  };
  for (double bar = 0; bar < total - 1e-9; bar += bpb) {
    // The two-bar figures use this number's parity to pick their half, so they count from the
    // start of the chart and not of the song.
    const int barIndex = static_cast<int>(bar / bpb);
    switch (style) {
      case CompStyle::Swing: {
        // Each row holds up to three hit times in beats; -1 marks an unused place and is skipped.
        static const double kPatterns[][3] = {{0, 1.5, -1}, {1.5, 3, -1}, {0.5, 2.5, -1}, {0, 2.5, 3.5},
                                              {1, 2.5, -1}, {-1, 1.5, 3.5}};
        const auto& p = kPatterns[dice.Below(6)];
        for (double t : p)
          if (t >= 0) hit(bar + t, t == std::floor(t) ? 0.9 : 0.45, velocity + (t == std::floor(t) ? 0 : 6));
        // Chords changing mid-bar get their own hit.
        for (const ChordSpan& s : chart)
          if (s.beat > bar + 0.1 && s.beat < bar + bpb - 0.1 && !dice.Chance(0.3)) hit(s.beat, 0.9, velocity);
        break;
      }
      case CompStyle::Ballad:
        for (const ChordSpan& s : chart) {
          // A chord is handled in the bar where it starts, so one that lasts several bars is not
          // struck again at each bar line.
          if (s.beat < bar - 1e-9 || s.beat >= bar + bpb - 1e-9) continue;
          hit(s.beat, s.beats * 0.95, velocity);
          if (s.beats >= 4 && dice.Chance(0.5)) hit(s.beat + 2.5, 1.4, velocity - 12);
        }
        break;
      case CompStyle::Bossa: {
        // Two-bar figure in eighths.
        static const int kFirst[] = {0, 3, 5};
        static const int kSecond[] = {2, 5};
        if (barIndex % 2 == 0)
          for (int e : kFirst) hit(bar + e * 0.5, e == 0 ? 0.9 : 0.45, velocity - (e == 0 ? 0 : 6));
        else
          for (int e : kSecond) hit(bar + e * 0.5, 0.9, velocity - 4);
        break;
      }
      case CompStyle::Montuno: {
        // Broken chord in octaves on a syncopated eighth pattern over two bars.
        static const int kHits[2][8] = {{1, 0, 1, 1, 0, 1, 1, 0}, {1, 0, 1, 1, 0, 1, 0, 1}};
        const Chord& c = ChordAt(chart, bar).chord;
        const int tones[4] = {c.root, (c.root + c.intervals[1]) % 12, (c.root + 7) % 12,
                              (c.root + c.intervals[1]) % 12};
        for (int e = 0; e < 8; ++e) {
          if (!kHits[barIndex % 2][e]) continue;
          const Chord& ce = ChordAt(chart, bar + e * 0.5).chord;
          int pc = tones[e % 4];
          // ChordAt returns a reference into the chart, so different addresses mean a different
          // span has begun since the start of the bar. The prepared tones no longer apply then,
          // and the fifth or third of the new chord is used.
          if (&ce != &c) pc = (ce.root + (e % 2 ? 7 : ce.intervals[1])) % 12;
          // Notes are placed directly and not through `hit`: the figure stays round centre + 4 and
          // leaves the remembered voicing alone.
          const int k = Nearest(pc, centre + 4);
          Note(score, channel, beat + bar + e * 0.5, 0.4, k, velocity + (e % 3 == 0 ? 6 : 0));
          Note(score, channel, beat + bar + e * 0.5, 0.4, k - 12, velocity - 6);
          if (e % 2 == 0) Note(score, channel, beat + bar + e * 0.5, 0.4, Nearest((pc + 4) % 12, k - 6), velocity - 14);
        }
        break;
      }
      case CompStyle::ChaCha:
        hit(bar, 0.45, velocity + 4);
        hit(bar + 1, 0.45, velocity - 6);
        hit(bar + 2, 0.45, velocity);
        hit(bar + 3.5, 0.45, velocity + 2);
        break;
      case CompStyle::Shuffle:
        // A long soft chord lies under the bar while the short louder ones fall on the second and
        // fourth beats.
        hit(bar, bpb * 0.9, velocity - 16);
        hit(bar + 1, 0.4, velocity + 4);
        hit(bar + 3, 0.4, velocity + 4);
        if (dice.Chance(0.4)) hit(bar + 2.5, 0.4, velocity - 6);
        break;
      case CompStyle::Waltz:
        // The first beat is left free for the bass.
        hit(bar + 1, 0.8, velocity);
        hit(bar + 2, 0.8, velocity - 8);
        if (dice.Chance(0.3)) hit(bar + 2.5, 0.4, velocity - 4);
        break;
      case CompStyle::Samba: {
        static const int kHits[2][8] = {{1, 0, 0, 1, 0, 1, 1, 0}, {0, 1, 0, 1, 0, 1, 1, 0}};
        for (int e = 0; e < 8; ++e)
          if (kHits[barIndex % 2][e]) hit(bar + e * 0.5, 0.4, velocity + (e % 2 ? 4 : 0));
        break;
      }
      case CompStyle::Pad:
        // Each chord is struck once, in the bar where it starts, and held for 98 % of its length
        // so that it ends just before the next.
        for (const ChordSpan& s : chart)
          if (s.beat >= bar - 1e-9 && s.beat < bar + bpb - 1e-9) hit(s.beat, s.beats * 0.98, velocity);
        break;
    }
  }
}

// --- drums ----------------------------------------------------------------------------

namespace {
// General MIDI percussion keys.
enum : int {
  kKick = 36, kSideStick = 37, kSnare = 38, kClap = 39, kFloorTom = 41, kClosedHat = 42, kLowTom = 45,
  kPedalHat = 44, kOpenHat = 46, kMidTom = 47, kHighTom = 50, kCrash = 49, kRide = 51, kRideBell = 53,
  kTambourine = 54, kCowbell = 56, kMuteConga = 62, kOpenConga = 63, kLowConga = 64, kHighTimbale = 65,
  kLowTimbale = 66, kHighAgogo = 67, kLowAgogo = 68, kCabasa = 69, kMaracas = 70, kShortGuiro = 73,
  kLongGuiro = 74, kClaves = 75, kHighWood = 76, kLowWood = 77, kShaker = 82,
};
}  // namespace

void Drums(Score& score, double beat, int bars, int bpb, Groove groove, uint32_t seed, int fillEvery, int velocity) {
  Dice dice(seed);
  // All strokes have the same short length, and a small random change of velocity keeps repeated
  // ones from sounding identical.
  auto hit = [&](double b, int key, int vel) {
    Note(score, kDrumChannel, beat + b, 0.25, key, vel + dice.Below(9) - 4);
  };
  for (int bar = 0; bar < bars; ++bar) {
    const double b0 = static_cast<double>(bar) * bpb;
    // A fill falls in the last bar of each group and a crash may open the next. With fillEvery 4
    // the fills are in bars 3, 7 and so on, counted from 0, and the crashes in 4, 8 and so on.
    // Zero or less turns both off.
    const bool fill = fillEvery > 0 && (bar + 1) % fillEvery == 0;
    const bool phraseStart = fillEvery > 0 && bar % fillEvery == 0;
    const int v = velocity;
    // The strokes have fixed places in the bar: Waltz is laid out for three beats and the others
    // for four. `bpb` only spaces the bars, so it has to suit the groove or bars would overlap or
    // leave gaps.
    switch (groove) {
      case Groove::Swing:
        // The second and fourth beats are 6 louder. The soft strokes at 1.5 and 3.5 are off-beat
        // eighths, so SecondsAt moves them with the swing.
        for (int q = 0; q < 4; ++q) hit(b0 + q, kRide, v - 10 + (q % 2 ? 6 : 0));
        hit(b0 + 1.5, kRide, v - 22);
        hit(b0 + 3.5, kRide, v - 22);
        hit(b0 + 1, kPedalHat, v - 14);
        hit(b0 + 3, kPedalHat, v - 14);
        hit(b0, kKick, v - 40);
        if (dice.Chance(0.35)) hit(b0 + 2.5, kSnare, v - 38);
        if (dice.Chance(0.25)) hit(b0 + 3.5, kSnare, v - 34);
        if (phraseStart && bar > 0) hit(b0, kCrash, v - 18);
        if (fill) {
          hit(b0 + 2, kSnare, v - 16);
          // Two thirds into the beat is a written triplet, which SecondsAt leaves where it is.
          hit(b0 + 2 + 2.0 / 3, kSnare, v - 24);
          hit(b0 + 3, kSnare, v - 12);
          hit(b0 + 3.5, kKick, v - 10);
        }
        break;
      case Groove::BrushBallad:
        for (int q = 0; q < 4; ++q) hit(b0 + q, kRide, v - 34);
        hit(b0 + 1, kSnare, v - 36);
        hit(b0 + 3, kSnare, v - 34);
        hit(b0 + 1, kPedalHat, v - 30);
        hit(b0 + 3, kPedalHat, v - 30);
        for (int e = 0; e < 8; ++e) hit(b0 + e * 0.5, kShaker, v - 50);
        hit(b0, kKick, v - 44);
        if (phraseStart && bar > 0) hit(b0, kCrash, v - 40);
        break;
      case Groove::Bossa: {
        // A two-bar figure in eighths: strokes at beats 0, 1.5 and 3 of the even bars and at 1 and
        // 2.5 of the odd ones.
        static const int kRim[2][8] = {{1, 0, 0, 1, 0, 0, 1, 0}, {0, 0, 1, 0, 0, 1, 0, 0}};
        for (int e = 0; e < 8; ++e) {
          hit(b0 + e * 0.5, kClosedHat, v - 34 + (e % 2 ? 0 : 6));
          if (kRim[bar % 2][e]) hit(b0 + e * 0.5, kSideStick, v - 14);
        }
        hit(b0, kKick, v - 18);
        hit(b0 + 1.5, kKick, v - 28);
        hit(b0 + 2, kKick, v - 18);
        hit(b0 + 3.5, kKick, v - 28);
        if (fill) {
          hit(b0 + 3, kLowTom, v - 24);
          hit(b0 + 3.5, kFloorTom, v - 22);
        }
        break;
      }
      case Groove::Samba:
        for (int s = 0; s < 16; ++s) hit(b0 + s * 0.25, kShaker, v - 30 + (s % 4 == 0 ? 10 : 0));
        // The kicks on the second and fourth beats are 26 louder than those on the first and
        // third, which gives the groove its weight.
        hit(b0 + 1, kKick, v - 4);
        hit(b0 + 3, kKick, v - 4);
        hit(b0, kKick, v - 30);
        hit(b0 + 2, kKick, v - 30);
        {
          static const int kTam[2][16] = {{1, 0, 1, 1, 0, 1, 0, 1, 1, 0, 1, 1, 0, 1, 0, 1},
                                          {1, 0, 1, 1, 0, 1, 0, 1, 0, 1, 1, 0, 1, 0, 1, 0}};
          for (int s = 0; s < 16; ++s)
            if (kTam[bar % 2][s]) hit(b0 + s * 0.25, kSideStick, v - 20);
        }
        hit(b0 + 0.5, kHighAgogo, v - 24);
        hit(b0 + 1.5, kLowAgogo, v - 26);
        hit(b0 + 2.75, kHighAgogo, v - 26);
        if (fill) {
          // Adding the index makes the fill grow: from s = 12 to 15 the velocity rises from v - 2
          // to v + 1, before the random change.
          for (int s = 12; s < 16; ++s) hit(b0 + s * 0.25, kSnare, v - 14 + s);
        }
        if (phraseStart && bar > 0) hit(b0, kCrash, v - 20);
        break;
      case Groove::Salsa: {
        // Son clave 3-2, cowbell on the beats, congas' tumbao, cascara on the shell.
        static const double kClave[2][3] = {{0, 1.5, 3}, {1, 2, -1}};
        for (double t : kClave[bar % 2])
          if (t >= 0) hit(b0 + t, kClaves, v - 14);
        for (int q = 0; q < 4; ++q) hit(b0 + q, kCowbell, v - 26 + (q == 0 ? 8 : 0));
        hit(b0, kMuteConga, v - 28);
        hit(b0 + 1, kMuteConga, v - 10);
        hit(b0 + 2, kMuteConga, v - 28);
        // The open conga strokes on the last beat and its off-beat stand out against the muted
        // ones and lead into the next bar.
        hit(b0 + 3, kOpenConga, v - 8);
        hit(b0 + 3.5, kOpenConga, v - 10);
        hit(b0 + 3.5, kLowConga, v - 18);
        for (int e = 0; e < 8; ++e) hit(b0 + e * 0.5, kMaracas, v - 36);
        if (fill) {
          hit(b0 + 2.5, kHighTimbale, v - 10);
          hit(b0 + 3, kHighTimbale, v - 6);
          hit(b0 + 3.25, kLowTimbale, v - 10);
          hit(b0 + 3.5, kLowTimbale, v - 4);
        }
        if (phraseStart && bar > 0) hit(b0, kCrash, v - 16);
        break;
      }
      case Groove::ChaCha:
        for (int q = 0; q < 4; ++q) hit(b0 + q, kCowbell, v - 22 + (q == 0 ? 8 : 0));
        hit(b0, kLongGuiro, v - 20);
        hit(b0 + 1, kShortGuiro, v - 24);
        hit(b0 + 1.5, kShortGuiro, v - 28);
        hit(b0 + 2, kLongGuiro, v - 20);
        hit(b0 + 3, kShortGuiro, v - 24);
        hit(b0 + 3, kOpenConga, v - 14);
        hit(b0 + 3.5, kOpenConga, v - 14);
        hit(b0, kKick, v - 26);
        hit(b0 + 2, kKick, v - 30);
        if (fill) {
          hit(b0 + 3, kHighTimbale, v - 8);
          hit(b0 + 3.5, kLowTimbale, v - 6);
        }
        if (phraseStart && bar > 0) hit(b0, kCrash, v - 20);
        break;
      case Groove::Shuffle:
        for (int e = 0; e < 8; ++e) hit(b0 + e * 0.5, kRide, v - 20 - (e % 2 ? 10 : 0));
        hit(b0, kKick, v - 12);
        hit(b0 + 2, kKick, v - 16);
        // The loud snare on the second and fourth beats is the backbeat, and the kick takes the
        // beats between.
        hit(b0 + 1, kSnare, v - 8);
        hit(b0 + 3, kSnare, v - 6);
        if (dice.Chance(0.3)) hit(b0 + 3.5, kSnare, v - 36);
        if (fill) {
          // The fill runs down from the highest tom to the floor tom in eighths, each pair a
          // little louder.
          hit(b0 + 2, kHighTom, v - 12);
          hit(b0 + 2.5, kMidTom, v - 12);
          hit(b0 + 3, kLowTom, v - 10);
          hit(b0 + 3.5, kFloorTom, v - 8);
        }
        if (phraseStart && bar > 0) hit(b0, kCrash, v - 14);
        break;
      case Groove::Waltz:
        hit(b0, kRide, v - 10);
        hit(b0 + 1, kRide, v - 14);
        hit(b0 + 1.5, kRide, v - 24);
        hit(b0 + 2, kRide, v - 14);
        hit(b0 + 2.5, kRide, v - 24);
        hit(b0 + 1, kPedalHat, v - 20);
        hit(b0 + 2, kPedalHat, v - 24);
        hit(b0, kKick, v - 36);
        if (dice.Chance(0.3)) hit(b0 + 2.5, kSnare, v - 36);
        if (fill) {
          hit(b0 + 1, kSnare, v - 20);
          hit(b0 + 2, kSnare, v - 14);
        }
        if (phraseStart && bar > 0) hit(b0, kCrash, v - 24);
        break;
    }
  }
}

// --- solos ------------------------------------------------------------------------------

void Improvise(Score& score, uint8_t channel, const std::vector<ChordSpan>& chart, double beat, int low, int high,
               uint32_t seed, int velocity, double density) {
  // Phrases begin every two bars and fill only part of them, which leaves the breath. `low` must
  // not be above `high`, as both are limits for std::clamp; the line starts midway between them.
  Dice dice(seed);
  const double total = ChartBeats(chart);
  const int bpb = score.beatsPerBar;
  int key = (low + high) / 2;
  for (double phrase = 0; phrase < total - 1e-9; phrase += 2 * bpb) {
    // A phrase of about a bar and a half, then a breath.
    const double length = bpb * (1.0 + dice.Below(3) * 0.25) + (dice.Chance(0.3) ? 0.5 : 0);
    double b = phrase + (dice.Chance(0.5) ? 0.5 : 0);
    int direction = dice.Chance(0.5) ? 1 : -1;
    while (b < phrase + length && b < total - 1e-9) {
      const Chord& c = ChordAt(chart, b).chord;
      const bool strong = std::fabs(b - std::floor(b)) < 1e-6;
      // `density` is the chance of an eighth note; the rest is split evenly between quarters and
      // triplets. A density of 0.6 gives about 60 % eighths, 20 % quarters and 20 % triplets.
      double dur = dice.Chance(density) ? 0.5 : (dice.Chance(0.5) ? 1.0 : 1.0 / 3);
      if (dur == 1.0 / 3) {
        // A triplet turn of three notes.
        for (int t = 0; t < 3; ++t) {
          // The turn moves by semitones and whole tones without looking at the chord, as passing
          // notes do.
          key = std::clamp(key + direction * (1 + dice.Below(2)), low, high);
          Note(score, channel, beat + b + t / 3.0, 0.3, key, velocity - 8);
        }
        b += 1;
        continue;
      }
      // Notes that land on the beat or linger are chord tones; quick ones between
      // may step through the scale.
      const std::vector<int> pool = strong || dur >= 1 ? ChordPcs(c) : ScaleOf(c);
      int next = key + direction;
      // Walks on in the current direction to the next tone of the pool. Twelve semitones pass
      // every pitch class, so the limit is enough to find one.
      for (int tries = 0; tries < 12 && !InSet(pool, next); ++tries) next += direction;
      if (dice.Chance(0.15)) next += direction * 3;
      // At the edge of the range the line turns round and steps back two semitones from the last
      // key.
      if (next > high || next < low) {
        direction = -direction;
        next = key + direction * 2;
      }
      // The key for this note is already chosen, so a change of direction here affects the next
      // one.
      if (dice.Chance(0.2)) direction = -direction;
      key = std::clamp(next, low, high);
      Note(score, channel, beat + b, dur * 0.9, key, velocity + (strong ? 4 : -6) + dice.Below(7));
      b += dur;
    }
    // Resolve: a chord tone held into the breath.
    if (b < total - 1e-9) {
      const Chord& c = ChordAt(chart, b).chord;
      int target = key;
      while (!InSet(ChordPcs(c), target)) target += direction;
      key = std::clamp(target, low, high);
      // The held note is cut at the chart's end: with one beat left it lasts 1 beat instead of
      // 1.5.
      Note(score, channel, beat + b, std::min(1.5, total - b), key, velocity);
    }
  }
}

void Double(Score& score, uint8_t fromChannel, uint8_t toChannel, int transpose, double fromBeat, double toBeat,
            int velocityChange) {
  // The count is taken before copying, so copies added on the same channel are not copied again.
  const size_t n = score.notes.size();
  for (size_t i = 0; i < n; ++i) {
    // Copied by value because Note appends to the same vector, which may move its elements.
    const ScoreNote s = score.notes[i];
    // The start is included and the end is not, so adjoining ranges do not double a note twice. A
    // note belongs to the range by its start, even if it sounds beyond the end.
    if (s.channel != fromChannel || s.beat < fromBeat - 1e-9 || s.beat >= toBeat - 1e-9) continue;
    Note(score, toChannel, s.beat, s.beats, s.key + transpose, s.velocity + velocityChange);
  }
}

}  // namespace music
