// Each song streamed whole by the sound output from the built archive, on the
// headless device's virtual clock, through its loop point and on into its second
// pass: sample for sample the song at the music volume, with no gap and no
// repeated or dropped sample where it loops.

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "floor/FloorSounds.h"
#include "platform/host/WinMessages.h"
#include "platform/host/headless/HeadlessAudio.h"
#include "platform/host/headless/HeadlessHost.h"
#include "platform/resources/Prf.h"
#include "platform/resources/ResourceManager.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/sound/Song.h"
#include "platform/sound/Songs.h"
#include "platform/sound/Sounder.h"
#include "platform/system/StartupValues.h"

namespace {

/// The music's loudness in the mixer (each side, of 0x7FFF) while speech is on.
constexpr int32_t kMusicVolume = 0x2FFF;

TEST(SongLoop, EverySongStreamsThroughItsLoopPointWithoutAGap) {
  const std::string savedData = Startup().dataFolder;
  Startup().dataFolder = TAVLO_DATA_DIR "/";
  auto owned = std::make_unique<host::HeadlessHost>();
  host::HeadlessHost* clock = owned.get();
  host::Host::Install(std::move(owned));
  PRF archive;
  archive.Open(TAVLO_DATA_DIR "/quarro4.prf", "rb");
  std::vector<int32_t> songs(std::begin(kCasinoSongs), std::end(kCasinoSongs));
  songs.push_back(kSongCasinoFloor);
  songs.push_back(kSongCredits);
  for (int32_t id : songs) {
    SCOPED_TRACE("song " + std::to_string(id));
    std::vector<uint8_t> payload;
    ASSERT_TRUE(archive.ReadBytes(ResourceTag(kResWave), static_cast<uint32_t>(id), &payload));
    const uint8_t* song = payload.data() + SongResource::kHeaderBytes;
    const size_t loop = payload.size() - SongResource::kTrimmedBytes;
    std::vector<int16_t> left;
    {
      ResourceManager manager;
      Sounder sounder{SoundSettings{}};
      auto* device = dynamic_cast<host::HeadlessAudioDevice*>(sounder.GetDevice());
      ASSERT_NE(device, nullptr);
      device->SetTap([&](const int16_t* frames, int count) {
        for (int i = 0; i < count; ++i) left.push_back(frames[2 * i]);
      });
      sounder.StartSong(new SongResource(id, &manager));
      // A pass and three seconds more, serviced every 20 ms of game time.
      while (left.size() < loop + 3 * kSongRate) {
        clock->Sleep(20);
        sounder.Service();
        host::Message m;
        while (clock->PeekMessage(m))
          if (m.message == host::WM_SOUND_NOTIFY && m.wParam == 0xA000) sounder.RefillSong(m.lParam);
      }
      sounder.StopSong();
    }
    // Sample for sample the song, then from its first sample again: no gap, no
    // repeated or dropped sample at the loop point.
    size_t same = 0;
    while (same < left.size() && left[same] == ((((song[same % loop] - 128) << 8) * kMusicVolume) >> 15)) ++same;
    EXPECT_GE(same, loop + 3 * kSongRate - 1) << "the stream left the song at frame " << same << " of a " << loop
                                             << "-frame loop";
  }
  host::Host::Uninstall();
  Startup().dataFolder = savedData;
}

}  // namespace
