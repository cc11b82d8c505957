// Every song and effect the sound catalogues promise, read back from the built
// archive as the game reads it: it decodes, has its declared length at the sound
// output's rate, carries sound, never touches the limits of its sample range,
// starts and ends in silence (effects) or runs on from its end into its start
// (loops); songs stream exactly their loop and stay within the music budget.
// (The render cache and the renderer's own loop are tested in score_renderer_test.)

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <cmath>
#include <string>
#include <vector>

#include "platform/resources/Prf.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/sound/Song.h"
#include "platform/sound/SoundData.h"
#include "platform/sound/Songs.h"
#include "tools/data/ArtCatalogue.h"

namespace {

/// Every sound entry of the catalogues linked into this program.
std::vector<ArtEntry> SoundEntries() {
  std::vector<ArtEntry> out;
  for (const ArtCatalogueTable& t : ArtCatalogues())
    for (size_t i = 0; i < t.count; ++i)
      if (t.entries[i].kind == ArtKind::Sound) out.push_back(t.entries[i]);
  return out;
}

/// The samples as -1..1.
std::vector<double> Samples(const PcmSound& s) {
  std::vector<double> out;
  if (s.format == kSoundFormat8Mono) {
    for (uint8_t b : s.pcm) out.push_back((b - 128) / 128.0);
  } else if (s.format == kSoundFormat16Mono) {
    for (size_t i = 0; i + 1 < s.pcm.size(); i += 2)
      out.push_back(static_cast<int16_t>(s.pcm[i] | (s.pcm[i + 1] << 8)) / 32768.0);
  }
  return out;
}

double Rms(const std::vector<double>& v, size_t from, size_t to) {
  double sum = 0;
  for (size_t i = from; i < to; ++i) sum += v[i] * v[i];
  return to > from ? std::sqrt(sum / static_cast<double>(to - from)) : 0;
}

class SoundArchive : public ::testing::Test {
 protected:
  /// The entry's payload from the archive it is made into.
  static std::vector<uint8_t> Payload(const ArtEntry& e) {
    PRF archive;
    archive.Open((std::string(TAVLO_DATA_DIR "/") + e.archive).c_str(), "rb");
    std::vector<uint8_t> out;
    EXPECT_TRUE(archive.IsOpen()) << e.archive;
    archive.ReadBytes(ResourceTag(kResWave), static_cast<uint32_t>(e.id), &out);
    return out;
  }
};

TEST_F(SoundArchive, EverySoundDecodesToItsDeclaredLengthWithSoundAndNoClipping) {
  const std::vector<ArtEntry> entries = SoundEntries();
  ASSERT_GE(entries.size(), 35u) << "the sound catalogues are not linked into the test";
  for (const ArtEntry& e : entries) {
    SCOPED_TRACE(DescribeArtEntry(e));
    const std::vector<uint8_t> payload = Payload(e);
    PcmSound sound;
    std::string problem;
    ASSERT_TRUE(ReadWavePayload(payload.data(), payload.size(), sound, &problem)) << problem;
    EXPECT_EQ(sound.rate, kSoundRateMid);
    EXPECT_EQ(sound.length, DeclaredSoundFrames(e));
    const std::vector<double> v = Samples(sound);
    ASSERT_EQ(v.size(), sound.length);
    // Sound throughout: no second of a song is silent, and an effect is not
    // faint.
    if (e.makeScore) {
      EXPECT_EQ(sound.format, kSoundFormat8Mono);
      for (size_t at = 0; at + kSongRate <= v.size(); at += kSongRate)
        EXPECT_GT(Rms(v, at, at + kSongRate), 0.02) << "second " << at / kSongRate;
      EXPECT_GT(Rms(v, 0, v.size()), 0.06);
    } else {
      EXPECT_EQ(sound.format, kSoundFormat16Mono);
      EXPECT_GT(Rms(v, 0, v.size()), 0.02);
    }
    const double peak = std::accumulate(v.begin(), v.end(), 0.0, [](double m, double x) { return std::max(m, std::fabs(x)); });
    EXPECT_LT(peak, 0.99) << "clipped";
    EXPECT_GT(peak, 0.3);
    if (!e.loops) {
      EXPECT_LT(std::fabs(v.front()), 0.01);
      EXPECT_LT(std::fabs(v.back()), 0.01);
    }
  }
}

TEST_F(SoundArchive, LoopsRunOnFromTheirEndIntoTheirStart) {
  for (const ArtEntry& e : SoundEntries()) {
    if (!e.loops) continue;
    SCOPED_TRACE(DescribeArtEntry(e));
    const std::vector<uint8_t> payload = Payload(e);
    PcmSound sound;
    ASSERT_TRUE(ReadWavePayload(payload.data(), payload.size(), sound));
    std::vector<double> v = Samples(sound);
    if (e.makeScore) {
      // What the sound output streams: the payload less its header and last 2
      // bytes. The 2 spare samples repeat the first two.
      ASSERT_EQ(payload.size(), SongResource::kHeaderBytes + sound.length);
      ASSERT_EQ(payload[payload.size() - 2], payload[SongResource::kHeaderBytes]);
      ASSERT_EQ(payload[payload.size() - 1], payload[SongResource::kHeaderBytes + 1]);
      v.resize(payload.size() - SongResource::kTrimmedBytes);
    }
    // The step from the last sample to the first is no bigger than the steps
    // the sound takes almost anywhere inside it.
    std::vector<double> steps;
    for (size_t i = 1; i < v.size(); ++i) steps.push_back(std::fabs(v[i] - v[i - 1]));
    std::sort(steps.begin(), steps.end());
    const double typical = steps[steps.size() * 99 / 100];
    EXPECT_LE(std::fabs(v.front() - v.back()), std::max(typical, 3.0 / 128)) << "a click at the loop point";
  }
}

TEST_F(SoundArchive, EverySongIsAMinuteOrMoreAndAllMusicFitsItsBudget) {
  constexpr size_t kMusicBudget = 80u * 1024 * 1024;
  size_t music = 0;
  std::vector<int32_t> songs;
  for (const ArtEntry& e : SoundEntries()) {
    if (!e.makeScore) continue;
    songs.push_back(e.id);
    music += Payload(e).size();
    EXPECT_GE(DeclaredSoundFrames(e), 60u * kSongRate) << DescribeArtEntry(e);
  }
  EXPECT_LT(music, kMusicBudget);
  for (int32_t id : kCasinoSongs) EXPECT_NE(std::find(songs.begin(), songs.end(), id), songs.end()) << id;
  EXPECT_NE(std::find(songs.begin(), songs.end(), 101001), songs.end());
}

}  // namespace
