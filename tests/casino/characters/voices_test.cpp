// The characters' data as the build made it: the lip-sync timeline against the
// phoneme timing, the ADPCM encoder against the game's decoder, and the lines
// themselves, decoded and listened to as numbers (speech-length, loud enough,
// each character in a voice of its own).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "casino/characters/CharacterResources.h"
#include "casino/characters/SpeechTables.h"
#include "platform/resources/Prf.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/sound/SoundData.h"
#include "tools/data/ImaEncoder.h"
#include "tools/data/LipSync.h"

namespace {

using namespace characters;

// --- lip-sync from phonemes ------------------------------------------------------

struct LipCase {
  // Also used as the gtest name, so it may hold only letters, digits and underscores.
  const char* name;
  // Each entry has a start time only. A phoneme ends where the next one starts, so they must be in
  // order of time.
  std::vector<TimedPhoneme> phonemes;
  // Ends the last phoneme, which has no follower to end it.
  int32_t endMs;
};

class LipSyncTimeline : public ::testing::TestWithParam<LipCase> {};

TEST_P(LipSyncTimeline, CelChangesLandWithinHalfATickOfTheirPhonemes) {
  const LipCase& c = GetParam();
  const std::vector<SyncFrame> frames = MakeSyncFrames(c.phonemes, c.endMs);
  // Walk the frames as the rail cycle does: frame k starts at the sum of the
  // ticks before it.
  int32_t tick = 0;
  std::vector<std::pair<int32_t, uint16_t>> starts;
  for (const SyncFrame& f : frames) {
    // A frame of no ticks would start together with the next one and never show.
    ASSERT_GT(f.ticks, 0);
    starts.push_back({tick, f.cel});
    tick += f.ticks;
  }
  // The whole timeline lasts as long as the speech, to the nearest tick.
  EXPECT_NEAR(tick, c.endMs * 60.0 / 1000.0, 0.5);
  // Every phoneme's mouth shape is showing at its start, give or take half a tick.
  for (size_t k = 0; k < c.phonemes.size(); ++k) {
    const TimedPhoneme& p = c.phonemes[k];
    // There are 60 ticks in a second, so the "l" of hello at 130 ms falls at tick 7.8, between two
    // whole ticks.
    const double at = p.startMs * 60.0 / 1000.0;
    // A phoneme shorter than a tick may not show at all.
    const int32_t endMs = k + 1 < c.phonemes.size() ? c.phonemes[k + 1].startMs : c.endMs;
    // Left out are phonemes at or past the end of the timeline and those shorter than a tick. In
    // short_phonemes that is all five, the last with 16 ms or 0.96 tick, so that case tests the
    // total length and the tick counts.
    if (at >= tick || (endMs - p.startMs) * 60.0 / 1000.0 < 1.0) continue;
    const uint16_t want = MouthCelOf(p.name);
    bool found = false;
    // Frames do not match phonemes one to one, because neighbours with the same shape may share a
    // frame: m, b and p all use cel 6. So the search goes by time and cel and not by index.
    for (size_t i = 0; i < starts.size(); ++i) {
      const int32_t end = i + 1 < starts.size() ? starts[i + 1].first : tick;
      if (starts[i].second == want && at >= starts[i].first - 0.5 && at < end + 0.5) found = true;
    }
    EXPECT_TRUE(found) << c.name << ": phoneme " << p.name << " at " << p.startMs << " ms";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Phonemes, LipSyncTimeline,
    ::testing::Values(
        LipCase{"hello", {{"h", 0}, {"@", 60}, {"l", 130}, {"oU", 190}, {"_", 420}}, 450},
        LipCase{"leading_pause", {{"_", 0}, {"b", 100}, {"a", 180}, {"t", 300}}, 400},
        LipCase{"same_shapes_merge", {{"m", 0}, {"b", 40}, {"p", 90}, {"A", 140}}, 300},
        LipCase{"odd_timing", {{"f", 7}, {"i:", 33}, {"s", 49}, {"o", 71}, {"w", 103}, {"aI", 131}}, 207},
        LipCase{"short_phonemes", {{"t", 0}, {"E", 5}, {"n", 11}, {"_", 16}, {"s", 24}}, 40}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LipSync, PhonemesTakeTheirMouthShapes) {
  // Sounds made alike share a cel, such as m, b and p with closed lips. A pause and an empty name
  // both give cel 0.
  struct Case {
    const char* phoneme;
    uint16_t cel;
  } cases[] = {{"m", 6}, {"b", 6}, {"p", 6}, {"f", 5}, {"v", 5}, {"oU", 3}, {"u:", 3}, {"w", 3},
               {"a", 2}, {"aI", 2}, {"V", 2}, {"i:", 4}, {"s", 4}, {"@", 1}, {"n", 1}, {"_", 0}, {"", 0}};
  for (const Case& c : cases) EXPECT_EQ(MouthCelOf(c.phoneme), c.cel) << c.phoneme;
}

TEST(LipSync, RecordsAreLaidOutAsTheCycleReadsThem) {
  std::vector<std::vector<uint8_t>> records(2);
  // Each frame is a cel and its ticks, here cel 2 for 5 ticks and then cel 6 for 3. Words are
  // stored low byte first, so 21000, which is 0x5208, becomes 08 52.
  AppendSyncRecord(records[0], 21000, 0, {{2, 5}, {6, 3}});
  // A record without frames still takes its six header bytes, with a count of 0.
  AppendSyncRecord(records[1], 0xFFFF, 7, {});
  const std::vector<uint8_t> p = MakeSyncPayload(records);
  const std::vector<uint8_t> want = {2, 0,                                       // two records
                                     0x08, 0x52, 0, 0, 2, 0, 2, 0, 5, 0, 6, 0, 3, 0,  // sound 21000, two frames
                                     0xff, 0xff, 7, 0, 0, 0};
  EXPECT_EQ(p, want);
}

// --- the encoder --------------------------------------------------------------------

TEST(CmpEncoder, DecodesBackCloseToTheOriginal) {
  std::vector<int16_t> samples;
  for (int i = 0; i < 22050; ++i) {
    const double t = i / 22050.0;
    // The two tones together peak below 13000, well inside 16 bits, so the signal is not clipped
    // before it is encoded.
    samples.push_back(static_cast<int16_t>(9000 * std::sin(2 * M_PI * 220 * t) + 4000 * std::sin(2 * M_PI * 1375 * t)));
  }
  samples.push_back(1234);  // an odd count: the last code sits alone in its byte
  const std::vector<uint8_t> cmp = EncodeCmpPayload(samples);
  // Two codes fit in a byte: 22051 samples need 11026 bytes after the header.
  ASSERT_EQ(cmp.size(), kCmpHeaderBytes + (samples.size() + 1) / 2);
  PcmSound out;
  ASSERT_TRUE(DecodeCmpPayload(cmp.data(), cmp.size(), out));
  // The odd count has to come back exactly, without the unused half of the last byte turning into
  // a sample.
  ASSERT_EQ(out.length, samples.size());
  double signal = 0, noise = 0;
  // The first 100 samples are not counted, because an ADPCM coder needs a moment to adapt its step
  // size to the signal.
  for (size_t i = 100; i < samples.size(); ++i) {
    int16_t decoded;
    std::memcpy(&decoded, out.pcm.data() + 2 * i, 2);
    signal += double(samples[i]) * samples[i];
    noise += double(samples[i] - decoded) * (samples[i] - decoded);
  }
  // 20 dB means that the signal has 100 times the energy of the noise.
  EXPECT_GT(10 * std::log10(signal / noise), 20.0) << "signal to noise in dB";
}

// --- the built lines ----------------------------------------------------------------

class BuiltVoices : public ::testing::Test {
 protected:
  // Gives an empty vector when the archive does not open, so callers have to check the size before
  // they read from it.
  static std::vector<uint8_t> Read(const char* archive, int32_t type, int32_t id) {
    PRF prf;
    prf.Open((std::string(TAVLO_DATA_DIR) + "/" + archive).c_str(), "rb");
    std::vector<uint8_t> out;
    if (prf.IsOpen()) prf.ReadBytes(ResourceTag(type), static_cast<uint32_t>(id), &out);
    return out;
  }
  // Reads a word stored low byte first. It does no bounds check: at + 1 must lie inside the data.
  static uint16_t U16(const std::vector<uint8_t>& d, size_t at) { return static_cast<uint16_t>(d[at] | d[at + 1] << 8); }

  struct Line {
    uint16_t sound = 0;
    // Ticks of all the line's frames together, to be compared with the length of the sound at 60
    // ticks a second.
    int32_t frameTicks = 0;
    PcmSound pcm;
  };
  /// Line `index` of a character's group for a situation, with its decoded sound.
  static Line Say(int32_t type, int32_t situation, int32_t index) {
    const int32_t group =
        SituationToSync(situation, BoardSpeechBase(type), PokerSpeechBase(type), CommonSpeechBase(type));
    // The archive has to follow the same ranges as the group: 100 is read from the board archive,
    // 202 from the poker one and 315 from the common one.
    const char* archive = situation < 200 ? kBoardSpeechArchive : situation < 300 ? kPokerSpeechArchive
                                                                                 : kCommonSpeechArchive;
    const std::vector<uint8_t> sync = Read(archive, kResSync, group);
    Line line;
    EXPECT_GE(sync.size(), 2u) << "SYNC " << group << " of type " << type;
    // The EXPECT above does not stop the function, so an empty line is returned before the data is
    // read.
    if (sync.size() < 2) return line;
    size_t at = 2;
    // Records differ in length, so the wanted one is reached by stepping over those before it: 6
    // header bytes and 4 for each frame, 14 for a record of two frames. An index past the last
    // record leaves the line without a sound number.
    for (int32_t i = 0; i <= index && at + 6 <= sync.size(); ++i) {
      const uint16_t n = U16(sync, at + 4);
      if (i == index) {
        line.sound = U16(sync, at);
        for (uint16_t f = 0; f < n; ++f) line.frameTicks += U16(sync, at + 6 + 4 * f + 2);
      }
      at += 6 + 4u * n;
    }
    std::vector<uint8_t> cmp = Read(archive, kResCompressed, line.sound);
    // A group may name a sound that its own archive does not hold; the common archive is tried
    // next.
    if (cmp.empty()) cmp = Read(kCommonSpeechArchive, kResCompressed, line.sound);
    EXPECT_TRUE(DecodeCmpPayload(cmp.data(), cmp.size(), line.pcm)) << "sound " << line.sound;
    return line;
  }
  static double Rms(const PcmSound& s) {
    double sum = 0;
    for (uint32_t i = 0; i < s.length; ++i) {
      int16_t v;
      std::memcpy(&v, s.pcm.data() + 2 * i, 2);
      sum += double(v) * v;
    }
    // An empty sound gives 0 and avoids a division by zero.
    return s.length ? std::sqrt(sum / s.length) : 0;
  }
  /// The median pitch of the voiced stretches (Hz), by autocorrelation over
  /// 40 ms windows: the lag between 2.5 and 16 ms that repeats the wave best.
  static double Pitch(const PcmSound& s) {
    std::vector<double> x(s.length);
    for (uint32_t i = 0; i < s.length; ++i) {
      int16_t v;
      std::memcpy(&v, s.pcm.data() + 2 * i, 2);
      x[i] = v;
    }
    const double loud = Rms(s);
    std::vector<double> pitches;
    // At 22050 samples a second, 882 samples are 40 ms. Lags of 55 and 353 are 2.5 and 16 ms, so a
    // pitch can only come out between about 62 and 401 Hz.
    constexpr int kWindow = 882, kMinLag = 55, kMaxLag = 353;
    // The condition keeps the furthest read, a window shifted by the largest lag, inside the
    // sound. A sound of 1235 samples or fewer has no window at all. Windows overlap by half.
    for (size_t start = 0; start + kWindow + kMaxLag < x.size(); start += kWindow / 2) {
      double energy = 0;
      for (int i = 0; i < kWindow; ++i) energy += x[start + i] * x[start + i];
      if (std::sqrt(energy / kWindow) < loud) continue;  // the louder, voiced parts only
      double best = 0;
      int bestLag = 0;
      for (int lag = kMinLag; lag <= kMaxLag; ++lag) {
        double num = 0, den = 0;
        for (int i = 0; i < kWindow; ++i) {
          num += x[start + i] * x[start + i + lag];
          den += x[start + i + lag] * x[start + i + lag];
        }
        // Dividing by the energy of both stretches keeps a louder later stretch from winning by
        // its volume alone; r comes near 1 when the wave repeats. The added 1 prevents a division
        // by zero in silence.
        const double r = num / std::sqrt(energy * den + 1);
        // Only a strictly better match replaces the last one, so on a tie the shorter lag, and
        // with it the higher pitch, is kept.
        if (r > best) best = r, bestLag = lag;
      }
      // Weak matches are dropped as unvoiced. This also guards the division, since bestLag is
      // still 0 only while best is 0. A lag of 110 gives about 200 Hz.
      if (best > 0.5) pitches.push_back(22050.0 / bestLag);
    }
    if (pitches.empty()) return 0;
    std::sort(pitches.begin(), pitches.end());
    // The median is hardly moved by a few windows that lock on to twice the true lag, which would
    // pull a mean down.
    return pitches[pitches.size() / 2];
  }
};

TEST_F(BuiltVoices, EveryCharacterSaysTheTablesSituationsAloud) {
  // One situation of each range, and the generic ones every game uses.
  for (int32_t type = 0; type < kComputerCharacterCount; ++type) {
    // The first three come from the board archive, 202 and 208 from the poker one and the last
    // three from the common one.
    for (int32_t situation : {0, 100, 107, 202, 208, 315, 338, 341}) {
      const Line line = Say(type, situation, 0);
      const double seconds = line.pcm.length / 22050.0;
      // A sound that could not be decoded has length 0 and fails here too. EXPECT lets the loop go
      // on, so one run lists each failing line.
      EXPECT_GT(seconds, 0.25) << "type " << type << " situation " << situation;
      EXPECT_LT(seconds, 6.0) << "type " << type << " situation " << situation;
      EXPECT_GT(Rms(line.pcm), 800.0) << "type " << type << " situation " << situation << " is near silence";
      // The mouth moves for as long as the voice speaks.
      EXPECT_NEAR(line.frameTicks, seconds * 60, 3) << "type " << type << " situation " << situation;
    }
  }
}

TEST_F(BuiltVoices, GroupsHoldSeveralLines) {
  // One situation from each of the three archives, all for type 3, Leo.
  for (int32_t situation : {100, 202, 315}) {
    const int32_t group = SituationToSync(situation, BoardSpeechBase(3), PokerSpeechBase(3), CommonSpeechBase(3));
    const char* archive = situation < 200 ? kBoardSpeechArchive : situation < 300 ? kPokerSpeechArchive
                                                                                 : kCommonSpeechArchive;
    const std::vector<uint8_t> sync = Read(archive, kResSync, group);
    ASSERT_GE(sync.size(), 2u);
    // The first word of a group is its number of lines; the comparison below needs at least two.
    EXPECT_GE(U16(sync, 0), 2) << "situation " << situation;
    // Two lines of one group are different recordings.
    EXPECT_NE(Say(3, situation, 0).pcm.pcm, Say(3, situation, 1).pcm.pcm);
  }
}

TEST_F(BuiltVoices, CharactersSoundDifferent) {
  // The gruff rancher speaks lower than the bubbly nurse, the old trucker
  // lower than the grandmother.
  double pitch[kComputerCharacterCount];
  for (int32_t t = 0; t < kComputerCharacterCount; ++t) {
    pitch[t] = Pitch(Say(t, 315, 0).pcm);
    // Pitch gives either 0 or a value from about 62 to 401 Hz, so this fails when no voiced
    // stretch was found.
    EXPECT_GT(pitch[t], 60.0) << "type " << t;
    EXPECT_LT(pitch[t], 450.0) << "type " << t;
  }
  // The factor asks for a clear gap: a voice at 100 Hz needs the other one above 130 Hz.
  EXPECT_LT(pitch[6] * 1.3, pitch[5]) << "Rick against Rebecca";
  EXPECT_LT(pitch[0] * 1.3, pitch[2]) << "Bart against Ethel";
  EXPECT_LT(pitch[4] * 1.3, pitch[1]) << "Jasper against Elayne";
}

TEST_F(BuiltVoices, TheSpeechArchivesStayUnderSixtyMegabytes) {
  uintmax_t total = 0;
  for (const char* a : {kBoardSpeechArchive, kPokerSpeechArchive, kCommonSpeechArchive}) {
    std::error_code ec;
    // The overload with an error code does not throw, so a missing archive is reported by its
    // name.
    const uintmax_t size = std::filesystem::file_size(std::string(TAVLO_DATA_DIR) + "/" + a, ec);
    ASSERT_FALSE(ec) << a;
    total += size;
  }
  // The limit counts a megabyte as 1000 * 1000 bytes and holds for the three archives together.
  EXPECT_LT(total, 60u * 1000 * 1000);
}

TEST_F(BuiltVoices, CharacterRecordsNameTheirPicturesAndGroups) {
  static const char* const kNames[] = {"Bart", "Elayne", "Ethel", "Leo", "Jasper",
                                       "Rebecca", "Rick", "Anna", "Kathryn", "Carlos"};
  for (int32_t type = 0; type < kComputerCharacterCount; ++type) {
    // Record ids start at 1 and types at 0, so Bart, type 0, is record 1.
    const std::vector<uint8_t> r = Read("quarro4.prf", kResCharacter, type + 1);
    ASSERT_GT(r.size(), static_cast<size_t>(kCplyName)) << "CPLY " << type + 1;
    // Reads a 32-bit number, low byte first, at a byte offset into the record, without a bounds
    // check.
    auto word = [&](int32_t at) { return static_cast<int32_t>(r[at] | r[at + 1] << 8 | r[at + 2] << 16 | r[at + 3] << 24); };
    // The name has no terminator to rely on; the byte at kCplyNameLength says how many characters
    // belong to it.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&r[kCplyName]), r[kCplyNameLength]), kNames[type]);
    // Every picture and group the record names is in the archive.
    for (int32_t at : {kCplyLeftSide, kCplyLeftSide + 4, kCplyRightSide, kCplyRightSide + 4, kCplyBlinkHeads,
                       kCplyBlinkHeads + 4})
      EXPECT_FALSE(Read("quarro4.prf", kResTexture, word(at)).empty()) << "TEX " << word(at) << " of type " << type;
    EXPECT_FALSE(Read("quarro4.prf", kResSync, word(kCplyBlinkGroup)).empty());
    // The idle pictures and their sync groups are parallel lists of 4-byte numbers: entry i of one
    // belongs to entry i of the other, and the count covers both.
    for (int32_t i = 0; i < word(kCplyIdleCount); ++i) {
      EXPECT_FALSE(Read("quarro4.prf", kResTexture, word(kCplyIdleLeft + 4 * i)).empty());
      EXPECT_FALSE(Read("quarro4.prf", kResSync, word(kCplyIdleSyncs + 4 * i)).empty());
    }
    // One list holds two kinds of number: these entries are pictures, and 8, 9 and 11 below are
    // sync groups. Entries 5 and 10 are not checked.
    for (int32_t g : {0, 1, 2, 3, 4, 6, 7})
      EXPECT_FALSE(Read("quarro4.prf", kResTexture, word(kCplyGestures + 4 * g)).empty()) << "gesture " << g;
    for (int32_t g : {8, 9, 11})
      EXPECT_FALSE(Read("quarro4.prf", kResSync, word(kCplyGestures + 4 * g)).empty()) << "gesture " << g;
  }
}

}  // namespace
