// Scores played through the synthesiser: songs loop without a click, the same
// score always makes the same samples, and the render cache serves unchanged
// scores, renders changed ones and distrusts damaged entries.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "platform/sound/Songs.h"
#include "tests/platform/system/TempFolder.h"
#include "tools/data/ArtCatalogue.h"
#include "tools/data/MusicScore.h"
#include "tools/data/ScoreRenderer.h"

namespace {

using namespace music;

/// Four bars of organ chords, each starting after the bar's first beat, the
/// last one held on across the loop point: there it is all that sounds, so any
/// seam shows at once.
Score HeldChord(int extraNote = -1) {
  Score s;
  s.tempo = 120;
  s.bars = 4;
  s.SetPart(Part(0, kDrawbarOrgan, 100));
  for (int bar = 0; bar < 3; ++bar) Line(s, 0, bar * 4 + 1, "[C4 E4 G4]:2", 80);
  Line(s, 0, 13, "[B3 D4 F4 G4]:6", 90);
  if (extraNote >= 0) Line(s, 0, 2, "C6:1", extraNote);
  return s;
}

std::vector<double> Unsigned8(const std::vector<uint8_t>& pcm, size_t count) {
  std::vector<double> v;
  for (size_t i = 0; i < count; ++i) v.push_back((pcm[i] - 128) / 128.0);
  return v;
}

/// The energy of the sound's first difference over 64 samples centred on
/// `at` (wrapping round the loop): what a click adds to.
double ClickEnergy(const std::vector<double>& v, size_t at) {
  double sum = 0;
  const size_t n = v.size();
  for (size_t k = 0; k < 64; ++k) {
    const size_t i = (at + n - 32 + k) % n, j = (i + n - 1) % n;
    sum += (v[i] - v[j]) * (v[i] - v[j]);
  }
  return sum;
}

double Rms(const std::vector<double>& v, size_t from, size_t count) {
  double sum = 0;
  for (size_t i = from; i < from + count; ++i) sum += v[i] * v[i];
  return std::sqrt(sum / static_cast<double>(count));
}

/// True when the loop point stands out from the rest of the sound: as a click
/// (its difference energy beats 99% of the windows inside the sound), or as the
/// music dropping away (the 20 ms after it hold less than half the sound of the
/// 20 ms before it).
bool BreaksAtLoopPoint(const std::vector<double>& v) {
  std::vector<double> inside;
  for (size_t at = 64; at + 64 < v.size(); at += 97) inside.push_back(ClickEnergy(v, at));
  std::sort(inside.begin(), inside.end());
  const size_t window = kSongRate / 50;
  return ClickEnergy(v, 0) > inside[inside.size() * 99 / 100] ||
         Rms(v, 0, window) < 0.5 * Rms(v, v.size() - window, window);
}

TEST(ScoreRenderer, SongsLoopWithoutAClickWhereAPlainCutWouldClick) {
  if (FindSoundFont().empty()) GTEST_SKIP() << "no sound font installed";
  const Score score = HeldChord();
  PcmSound song;
  std::string error;
  ASSERT_TRUE(RenderSong(score, &song, &error)) << error;
  const uint32_t loop = LoopSamples(score);
  EXPECT_EQ(loop, 4u * 4 * kSongRate / 2);  // 8 seconds at 120 beats a minute
  ASSERT_EQ(song.length, loop + kSongSpareSamples);
  EXPECT_EQ(song.format, kSoundFormat8Mono);
  EXPECT_EQ(song.pcm[loop], song.pcm[0]);
  EXPECT_EQ(song.pcm[loop + 1], song.pcm[1]);
  EXPECT_FALSE(BreaksAtLoopPoint(Unsigned8(song.pcm, loop)));

  // The same score played once and simply cut where it loops: the held chord
  // and the reverb stop dead and start again from nothing, and the check hears it.
  std::vector<float> once;
  ASSERT_TRUE(RenderScoreSamples(score, loop / double(kSongRate), &once, &error)) << error;
  std::vector<double> cut(once.begin(), once.end());
  const double top = *std::max_element(cut.begin(), cut.end(), [](double a, double b) { return std::fabs(a) < std::fabs(b); });
  for (double& x : cut) x /= std::fabs(top);
  EXPECT_TRUE(BreaksAtLoopPoint(cut));
}

/// The share of a sound's power below about 200 Hz, in dB (four one-pole
/// low-passes, so a flute's notes hardly pass).
double LowShareDb(const std::vector<uint8_t>& pcm) {
  double low = 0, all = 0, lp[4] = {};
  const double k = 1 - std::exp(-2 * M_PI * 200.0 / kSongRate);
  for (uint8_t b : pcm) {
    const double x = (b - 128) / 128.0;
    double in = x;
    for (double& p : lp) in = p += k * (in - p);
    low += in * in;
    all += x * x;
  }
  return 10 * std::log10(low / all);
}

TEST(ScoreRenderer, EveryPartSitsAtItsLevelInTheMix) {
  if (FindSoundFont().empty()) GTEST_SKIP() << "no sound font installed";
  auto duet = [](double bassLevel) {
    Score s;
    s.tempo = 120;
    s.bars = 4;
    s.SetPart(Part(kLead, kFlute, 100));
    s.SetPart(Part(kBassCh, kAcousticBass, 100).At(bassLevel));
    for (int bar = 0; bar < 4; ++bar) {
      Line(s, kLead, bar * 4, "C6:1 E6:1 G6:1 E6:1", 90);
      Line(s, kBassCh, bar * 4, "C2:2 G2:2", 90);
    }
    return s;
  };
  PcmSound loud, quiet;
  std::string error;
  ASSERT_TRUE(RenderSong(duet(0), &loud, &error)) << error;
  ASSERT_TRUE(RenderSong(duet(-20), &quiet, &error)) << error;
  // The bass 20 dB down in the mix takes that much less of the sound's power.
  EXPECT_NEAR(LowShareDb(loud.pcm) - LowShareDb(quiet.pcm), 18, 4);
}

TEST(ScoreRenderer, TheSameScoreMakesTheSameSamples) {
  if (FindSoundFont().empty()) GTEST_SKIP() << "no sound font installed";
  SetScoreCacheFolder("");
  PcmSound a, b;
  std::string error;
  ASSERT_TRUE(RenderSong(HeldChord(), &a, &error)) << error;
  ASSERT_TRUE(RenderSong(HeldChord(), &b, &error)) << error;
  EXPECT_EQ(a.pcm, b.pcm);
}

TEST(ScoreRenderer, TheCacheServesUnchangedScoresAndRendersChangedOnes) {
  if (FindSoundFont().empty()) GTEST_SKIP() << "no sound font installed";
  TempFolder folder("tavlo-score-cache-");
  SetScoreCacheFolder(folder.Path());
  auto entries = [&] {
    std::vector<std::filesystem::path> out;
    for (const auto& e : std::filesystem::directory_iterator(folder.Path())) out.push_back(e.path());
    return out;
  };
  PcmSound first, again, changed, repaired;
  std::string error;
  ASSERT_TRUE(RenderSong(HeldChord(), &first, &error)) << error;
  ASSERT_EQ(entries().size(), 1u);
  const auto cached = entries()[0];
  const auto written = std::filesystem::last_write_time(cached);
  ASSERT_TRUE(RenderSong(HeldChord(), &again, &error)) << error;
  EXPECT_EQ(again.pcm, first.pcm);
  EXPECT_EQ(entries().size(), 1u);
  EXPECT_EQ(std::filesystem::last_write_time(cached), written) << "rendered again instead of read";

  // One more note: a new entry, a different sound.
  ASSERT_TRUE(RenderSong(HeldChord(90), &changed, &error)) << error;
  EXPECT_EQ(entries().size(), 2u);
  EXPECT_NE(changed.pcm, first.pcm);

  // A damaged entry is not trusted: the song is rendered again, whole.
  std::filesystem::resize_file(cached, std::filesystem::file_size(cached) / 2);
  ASSERT_TRUE(RenderSong(HeldChord(), &repaired, &error)) << error;
  EXPECT_EQ(repaired.pcm, first.pcm);
  EXPECT_EQ(std::filesystem::file_size(cached), first.pcm.size() + 14);
  SetScoreCacheFolder("");
}

TEST(ScoreRenderer, JinglesLastTheirLengthAndEndInSilence) {
  if (FindSoundFont().empty()) GTEST_SKIP() << "no sound font installed";
  Score s;
  s.tempo = 120;
  s.SetPart(Part(0, kVibraphone, 110));
  Line(s, 0, 0, "C5:0.5 E5:0.5 G5:1", 100);
  PcmSound j;
  std::string error;
  ASSERT_TRUE(RenderJingle(s, 1.5, 0.8, &j, &error)) << error;
  EXPECT_EQ(j.format, kSoundFormat16Mono);
  EXPECT_EQ(j.length, static_cast<uint32_t>(1.5 * kSongRate));
  int peak = 0;
  for (size_t i = 0; i + 1 < j.pcm.size(); i += 2)
    peak = std::max(peak, std::abs(static_cast<int16_t>(j.pcm[i] | (j.pcm[i + 1] << 8))));
  EXPECT_NEAR(peak, 0.8 * 32767, 2);
  EXPECT_EQ(j.pcm[j.pcm.size() - 1], 0);
  EXPECT_FALSE(RenderJingle(Score{}, 1.0, 0.8, &j, &error));
}

TEST(ScoreRenderer, ASongEntryCarriesItsLoopAsTheSoundOutputStreamsIt) {
  if (FindSoundFont().empty()) GTEST_SKIP() << "no sound font installed";
  std::vector<ArtResource> out;
  std::string error;
  const ArtEntry entry = ArtSongEntry(9999, "test song", [] { return HeldChord(); });
  ASSERT_TRUE(MakeArtEntry(entry, &out, &error)) << error;
  ASSERT_EQ(out.size(), 1u);
  // 44-byte header, the loop, the 2 spare samples; no pad byte.
  EXPECT_EQ(out[0].payload.size(), 44 + LoopSamples(HeldChord()) + kSongSpareSamples);
  EXPECT_EQ(DeclaredSoundFrames(entry), LoopSamples(HeldChord()) + kSongSpareSamples);
}

}  // namespace
