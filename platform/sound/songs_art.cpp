// The casino's eleven songs (platform/sound/Songs.h), composed here as note data:
// each a chord chart, melodies written out, and a band that plays the chart in
// the song's style. The data build renders them through a General MIDI synthesiser
// into looping 8-bit streams (tools/data/ScoreRenderer.h).

#include "platform/sound/Songs.h"
#include "tools/data/ArtCatalogue.h"
#include "tools/data/MusicScore.h"

using namespace music;

namespace {

// General MIDI programs (0-based) and drum kits the songs use.
enum : uint8_t {
  kGrandPiano = 0, kBrightPiano = 1, kElectricPiano = 4, kVibraphone = 11, kMarimba = 12, kDrawbarOrgan = 16,
  kPercussiveOrgan = 17, kRockOrgan = 18, kAccordion = 21, kNylonGuitar = 24, kJazzGuitar = 26,
  kCleanGuitar = 27, kAcousticBass = 32, kFingerBass = 33, kFretlessBass = 35, kViolin = 40, kStrings = 48,
  kSlowStrings = 49, kTrumpet = 56, kTrombone = 57, kMutedTrumpet = 59, kHorn = 60, kBrassSection = 61,
  kSopranoSax = 64, kAltoSax = 65, kTenorSax = 66, kBaritoneSax = 67, kClarinet = 71, kFlute = 73,
  kHarmonica = 22,
};
enum : uint8_t { kStandardKit = 0, kRoomKit = 8, kJazzKit = 32, kBrushKit = 40 };
constexpr uint16_t kDrumBank = 128;

/// The channels of the band.
enum : uint8_t { kLead = 0, kKeys = 1, kBassCh = 2, kPad = 3, kSecond = 4, kThird = 5, kSolo = 6 };

ScorePart Part(uint8_t channel, uint8_t program, uint8_t volume, uint8_t reverb = 40, uint8_t chorus = 0) {
  ScorePart p;
  p.channel = channel;
  p.program = program;
  p.volume = volume;
  p.reverb = reverb;
  p.chorus = chorus;
  return p;
}

ScorePart Kit(uint8_t kit, uint8_t volume, uint8_t reverb = 30) {
  ScorePart p;
  p.channel = kDrumChannel;
  p.bank = kDrumBank;
  p.program = kit;
  p.volume = volume;
  p.reverb = reverb;
  return p;
}

/// Lines one after another from `beat`.
double Lines(Score& s, uint8_t channel, double beat, std::initializer_list<const char*> lines, int velocity = 92,
             int transpose = 0) {
  for (const char* l : lines) beat = Line(s, channel, beat, l, velocity, transpose);
  return beat;
}

// --- 3503: Velvet Lounge -----------------------------------------------------------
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
  const auto a = Chart("Fmaj7 | Dm7 | Gm7 | C7 | Am7 D7 | Gm7 C7 | Fmaj7 Dm7 | Gm7 C7", 4);
  const auto b = Chart("Cm7 F7 | Bbmaj7 | Bbm7 Eb7 | Am7 D7 | Gm7 | C7 | Am7 D7b9 | Gm7 C7", 4);
  const auto form = Join({a, a, b, a});
  s.bars = static_cast<int>(ChartBeats(form) / 4);
  const char* a1 = "E5:1.5 D5:0.5 C5:1 A4:1 | F5:2.5 E5:0.5 D5:0.5 C5:0.5";
  const char* a2 = "Bb4:1.5 D5:0.5 F5:1 E5:1 E5:2 r:1 C5:0.5 D5:0.5";
  const char* a3 = "E5:1 G5:1 F#5:1 E5:0.5 D5:0.5 D5:1.5 Bb4:0.5 E5:1 D5:0.5 C5:0.5";
  double at = Lines(s, kLead, 0, {a1, a2, a3, "A4:2 r:0.5 F4:0.5 A4:0.5 C5:0.5 D5:1 C5:1 Bb4:0.5 A4:0.5 G4:1"});
  at = Lines(s, kLead, at, {a1, a2, a3, "A4:3 r:1 r:2 C5:0.5 D5:0.5 E5:0.5 G5:0.5"});
  at = Lines(s, kLead, at,
             {"A5:1.5 G5:0.5 Eb5:1 F5:1 D5:3 r:0.5 F5:0.5 Db5:1.5 F5:0.5 G5:1 Db5:1 C5:1.5 E5:0.5 F#5:1 A5:1",
              "Bb5:2 A5:0.5 G5:0.5 F5:0.5 D5:0.5 E5:3 r:1 C5:1 E5:1 Eb5:1 C5:1 Bb4:1.5 A4:0.5 G4:1 r:1"});
  Lines(s, kLead, at, {a1, a2, a3, "F5:2 E5:1 D5:1 C5:3 r:1"});
  Comp(s, kKeys, form, 0, CompStyle::Ballad, 3503, 58, 60);
  Comp(s, kPad, form, 0, CompStyle::Pad, 3504, 50, 66);
  Bass(s, kBassCh, form, 0, BassStyle::Ballad, 3503, 92);
  Drums(s, 0, s.bars, 4, Groove::BrushBallad, 3503, 8, 92);
  return s;
}

const ArtEntry kSongArt[] = {
    ArtSongEntry(kSongVelvetLounge, "Song: Velvet Lounge (lounge ballad, vibraphone)", VelvetLounge),
};

}  // namespace

ART_CATALOGUE(songs, kSongArt);
