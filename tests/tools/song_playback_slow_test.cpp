// The songs heard as a player hears them: streamed from the built archive by the
// sound output through the SDL back end, whose "disk" driver writes what the
// sound card would have played to a file; then measured with sox. Each song
// plays at the music volume, sample for sample, and the output falls silent
// after StopSong.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "floor/FloorSounds.h"
#include "platform/system/StartupValues.h"
#include "platform/host/WinMessages.h"
#include "platform/host/headless/HeadlessHost.h"
#include "platform/resources/Prf.h"
#include "platform/resources/ResourceManager.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/sound/Song.h"
#include "platform/sound/Songs.h"
#include "platform/sound/Sounder.h"
#include "tests/platform/system/TempFolder.h"

namespace {

/// The headless host's queue and clock with a real SDL audio device.
class DiskAudioHost : public host::HeadlessHost {
 public:
  bool IsHeadless() const override { return false; }
};

constexpr double kPlaySeconds = 1.5;
constexpr double kAfterStopSeconds = 0.5;
/// The music's loudness in the mixer (each side, of 0x7FFF) while speech is on.
constexpr int32_t kMusicVolume = 0x2FFF;

/// The frames (16-bit stereo) the disk driver has written to `raw` so far.
size_t FramesWritten(const std::string& raw) {
  std::error_code ec;
  const auto bytes = std::filesystem::file_size(raw, ec);
  return ec ? 0 : static_cast<size_t>(bytes / 4);
}

/// Services the sound output, handing the device's refill notices back as the
/// window procedure does, until the device has written `frames` frames: on a
/// busy machine the device may fall behind the clock, so the wait is for what
/// it played, up to a minute.
void ServiceUntilWritten(Sounder& sounder, const std::string& raw, size_t frames) {
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (FramesWritten(raw) < frames && std::chrono::steady_clock::now() < limit) {
    sounder.Service();
    host::Message m;
    while (host::Host::Get()->PeekMessage(m)) {
      if (m.message == host::WM_SOUND_NOTIFY && m.wParam == 0xA000) sounder.RefillSong(m.lParam);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

std::vector<int16_t> ReadShorts(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<int16_t> out(bytes.size() / 2);
  for (size_t i = 0; i < out.size(); ++i)
    out[i] = static_cast<int16_t>(static_cast<uint8_t>(bytes[2 * i]) | (static_cast<uint8_t>(bytes[2 * i + 1]) << 8));
  return out;
}

/// sox's RMS amplitude of `seconds` of the raw device output from `start`; -1
/// when sox is not there.
double SoxRms(const std::string& raw, double start, double seconds) {
  const std::string command = "sox -t raw -r 22050 -e signed -b 16 -c 2 '" + raw + "' -n trim " +
                              std::to_string(start) + " " + std::to_string(seconds) + " stat 2>&1";
  std::FILE* p = popen(command.c_str(), "r");
  if (p == nullptr) return -1;
  char line[256];
  double rms = -1;
  while (std::fgets(line, sizeof line, p) != nullptr) std::sscanf(line, "RMS amplitude: %lf", &rms);
  pclose(p);
  return rms;
}

class SongPlayback : public ::testing::Test {
 protected:
  void SetUp() override {
    savedData_ = Startup().dataFolder;
    Startup().dataFolder = TAVLO_DATA_DIR "/";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    host::Host::Install(std::make_unique<DiskAudioHost>());
  }
  void TearDown() override {
    host::Host::Uninstall();
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
    Startup().dataFolder = savedData_;
  }
  TempFolder folder_{"tavlo-disk-audio-"};
  std::string savedData_;
};

TEST_F(SongPlayback, EverySongPlaysAtTheMusicVolumeAndStopsWhenStopped) {
  std::vector<int32_t> songs(std::begin(kCasinoSongs), std::end(kCasinoSongs));
  songs.push_back(kSongCasinoFloor);
  songs.push_back(kSongCredits);
  PRF archive;
  archive.Open(TAVLO_DATA_DIR "/quarro4.prf", "rb");
  ASSERT_TRUE(archive.IsOpen());
  for (int32_t id : songs) {
    SCOPED_TRACE("song " + std::to_string(id));
    const std::string raw = folder_.Path() + "/" + std::to_string(id) + ".raw";
    setenv("SDL_DISKAUDIOFILE", raw.c_str(), 1);
    {
      ResourceManager manager;
      Sounder sounder{SoundSettings{}};
      if (!sounder.HasDevice()) GTEST_SKIP() << "SDL has no disk audio driver";
      ASSERT_STREQ(sounder.GetDevice()->Name(), "disk");
      const size_t before = FramesWritten(raw);
      sounder.StartSong(new SongResource(id, &manager));
      ASSERT_NE(sounder.GetSong(), nullptr);
      const size_t played = before + static_cast<size_t>(kPlaySeconds * kSongRate);
      ServiceUntilWritten(sounder, raw, played);
      sounder.StopSong();
      ServiceUntilWritten(sounder, raw, played + static_cast<size_t>(kAfterStopSeconds * kSongRate));
    }
    // What the card was sent: 16-bit stereo frames at 22,050 a second.
    const std::vector<int16_t> out = ReadShorts(raw);
    const size_t frames = out.size() / 2;
    ASSERT_GT(frames, static_cast<size_t>((kPlaySeconds + kAfterStopSeconds) * 0.8 * kSongRate));
    std::vector<uint8_t> payload;
    ASSERT_TRUE(archive.ReadBytes(ResourceTag(kResWave), static_cast<uint32_t>(id), &payload));
    const uint8_t* song = payload.data() + SongResource::kHeaderBytes;
    const size_t songFrames = payload.size() - SongResource::kTrimmedBytes;
    auto expected = [&](size_t i) { return (((song[i % songFrames] - 128) << 8) * kMusicVolume) >> 15; };
    // The device plays silence until the song starts (opening it and starting
    // the song are moments apart); from then on both sides carry the song, at the
    // music volume, sample for sample, until it is stopped.
    auto matches = [&](size_t at, size_t i) { return out[2 * at] == expected(i) && out[2 * at + 1] == expected(i); };
    size_t start = 0;
    auto startsHere = [&](size_t at) {
      for (size_t i = 0; i < 512; ++i)
        if (at + i >= frames || !matches(at + i, i)) return false;
      return true;
    };
    while (start < frames && !startsHere(start)) ++start;
    ASSERT_LT(start, static_cast<size_t>(0.5 * kSongRate)) << "the song never came out of the device";
    size_t played = 0;
    while (start + played < frames && matches(start + played, played)) ++played;
    EXPECT_GT(played, static_cast<size_t>(kPlaySeconds * 0.8 * kSongRate)) << "the output left the song at frame " << played;
    played += start;
    // After the stop, silence to the end (the stop falls within a device buffer).
    size_t lastSound = frames;
    while (lastSound > 0 && out[2 * (lastSound - 1)] == 0 && out[2 * lastSound - 1] == 0) --lastSound;
    EXPECT_LE(lastSound, played + 2048) << "sound after StopSong";
    EXPECT_GT(frames - lastSound, static_cast<size_t>(kAfterStopSeconds * 0.6 * kSongRate));

    // Measured as a person would, with sox: the music's level, then nothing.
    const double playing = SoxRms(raw, static_cast<double>(start) / kSongRate + 0.1, kPlaySeconds * 0.8 - 0.1);
    if (playing < 0) continue;  // sox not installed: the sample checks above stand
    double sum = 0;
    const size_t from = static_cast<size_t>(0.1 * kSongRate), to = static_cast<size_t>(kPlaySeconds * 0.8 * kSongRate);
    for (size_t i = from; i < to; ++i) sum += (expected(i) / 32768.0) * (expected(i) / 32768.0);
    const double wanted = std::sqrt(sum / static_cast<double>(to - from));
    const double silent = SoxRms(raw, (lastSound + 256.0) / kSongRate, (frames - lastSound - 256.0) / kSongRate);
    std::printf("song %6d: sox RMS %.4f playing (the song at music volume: %.4f), %.6f after StopSong\n", id, playing,
                wanted, silent);
    EXPECT_NEAR(playing, wanted, wanted * 0.02);
    EXPECT_GT(playing, 0.02);
    EXPECT_LT(silent, 0.0001);
  }
}

}  // namespace
