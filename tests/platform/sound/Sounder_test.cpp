// The sound output under the headless host's silent device: lengths and
// positions, channels and references, end notices, the single-voice path, the
// idle release and the streamed music.
#include "platform/sound/Sounder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "platform/host/Host.h"
#include "platform/host/WinMessages.h"
#include "platform/host/headless/HeadlessAudio.h"
#include "platform/host/headless/HeadlessHost.h"
#include "platform/resources/ResourceManager.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/sound/Sound.h"
#include "platform/system/Debug.h"
#include "platform/system/Services.h"
#include "tests/platform/sound/SoundFixture.h"

namespace {

class SounderTest : public sound_test::SoundFixture {};

// Ticks run at 60 a second. The expected values fit the length in whole ticks plus 15, times the
// number of passes, where loops counts the repeats after the first: 22050 frames at 22050 give 60
// + 15 = 75, and with loops 2 that becomes 3 * 75 = 225. The quarter second is 5512 * 60 / 22050 =
// 14.998, cut to 14, hence 29.
TEST_F(SounderTest, LengthsCountFromTheGameTime) {
  struct Case {
    const char* name;
    uint32_t frames;
    uint32_t rate;
    int32_t loops;
    int32_t ticks;
  } cases[] = {
      {"one second, once", 22050, 22050, 0, 75},
      {"one second, three passes", 22050, 22050, 2, 225},
      {"one second at 11025", 11025, 11025, 0, 75},
      {"half a second at 44100", 22050, 44100, 0, 45},
      {"a quarter second", 5512, 22050, 0, 29},
  };
  // Ids run from 101 to 105, one for each case, so a sound the manager still caches from an
  // earlier case cannot answer for the next one.
  int id = 100;
  for (const Case& c : cases) {
    WriteWave(++id, c.frames, c.rate);
    Sounder sounder(Settings());
    const int32_t now = SoundGameTime();
    int32_t playId = 0;
    EXPECT_EQ(sounder.PlaySound(id, manager(), c.loops, &playId, -1, -1, 0), c.ticks) << c.name;
    EXPECT_EQ(sounder.GetChannelSound(0)->endTick, now + c.ticks) << c.name;
    EXPECT_EQ(playId, 1) << c.name;
  }
  WriteWave(200, 22050, 22050);
  Sounder sounder(Settings());
  EXPECT_LT(sounder.PlaySound(200, manager(), -1, nullptr, -1, -1, 0), 0);
  EXPECT_EQ(sounder.GetChannelSound(0)->endTick, -1);
  EXPECT_TRUE(sounder.IsFirstChannelPlaying());
}

// Fills the channels with one resource, then stops one sound and afterwards all the rest.
// FindChannel(nullptr) answers with the lowest free channel, or -1 when all are taken, so it shows
// which channel was given back.
TEST_F(SounderTest, SixteenChannelsAndOneReferenceEach) {
  WriteWave(7, 2205, 22050);
  Sounder sounder(Settings());
  std::vector<int32_t> ids;
  for (int i = 0; i < VSounder::kChannels; ++i) {
    int32_t playId = 0;
    ASSERT_GT(sounder.PlaySound(7, manager(), 0, &playId, -1, -1, 0), 0) << i;
    ids.push_back(playId);
  }
  EXPECT_EQ(sounder.PlaySound(7, manager(), 0, nullptr, -1, -1, 0), 0) << "the 17th sound";
  // One cached sound on every channel, one reference per channel.
  VSound* sound = sounder.GetChannelSound(0);
  for (int c = 0; c < VSounder::kChannels; ++c) EXPECT_EQ(sounder.GetChannelSound(c), sound);
  // The plays share one object, so a play that took no reference would let an early stop release a
  // sound other channels still use.
  EXPECT_EQ(RefCount(sound), VSounder::kChannels);
  sounder.EndSoundById(9999, 1);  // not playing: nothing
  EXPECT_EQ(sounder.FindChannel(nullptr), -1);
  sounder.EndSoundById(ids[3], 1);
  EXPECT_EQ(sounder.FindChannel(nullptr), 3);
  EXPECT_EQ(RefCount(sound), VSounder::kChannels - 1) << "the other channels keep the sound";
  sounder.EndSound(-1, 0);
  for (int c = 0; c < VSounder::kChannels; ++c) EXPECT_EQ(sounder.GetChannelSound(c), nullptr);
  EXPECT_EQ(RefCount(sound), 0) << "every reference given back";
}

// PlaySound answers 0 for a sound it does not start, and a refusal must leave no channel taken:
// after the three failed calls channel 0 is still free.
TEST_F(SounderTest, RefusedSoundsStartNothing) {
  WriteWave(8, 2205, 22050);
  WriteFile("9.WAV", {'R', 'I', 'F', 'F', 1, 0, 0, 0});  // damaged
  {
    SoundSettings off = Settings();
    off.enabled = false;
    Sounder sounder(off);
    EXPECT_EQ(sounder.PlaySound(8, manager(), 0, nullptr, -1, -1, 0), 0) << "Sound off";
    EXPECT_EQ(manager()->FindNode(kResWave, 8), nullptr) << "nothing loaded with sound off";
  }
  Sounder sounder(Settings());
  EXPECT_EQ(sounder.PlaySound(0, manager(), 0, nullptr, -1, -1, 0), 0) << "id 0";
  EXPECT_EQ(sounder.PlaySound(9, manager(), 0, nullptr, -1, -1, 0), 0) << "damaged";
  EXPECT_EQ(sounder.PlaySound(4242, manager(), 0, nullptr, -1, -1, 0), 0) << "missing";
  EXPECT_EQ(sounder.FindChannel(nullptr), 0);
}

// The two resources under id 12 differ in length, so the returned ticks tell which one was loaded:
// the wave of 1 s would give 75, the speech of 11025 frames at 22050 gives 30 + 15 = 45.
TEST_F(SounderTest, CompressedSpeechWinsOverTheWave) {
  WriteWave(12, 44100, 44100);
  WriteCmp(12, 11025);  // half a second of speech at 22050
  Sounder sounder(Settings());
  EXPECT_EQ(sounder.PlaySound(12, manager(), 0, nullptr, -1, -1, 0), 45);
  const VSound* sound = sounder.GetChannelSound(0);
  EXPECT_EQ(sound->GetType(), kResWave) << "cached under the sound code";
  EXPECT_EQ(sound->GetFormat(), kSoundFormat16Mono);
  EXPECT_EQ(sound->GetRate(), 22050);
  EXPECT_EQ(sound->GetLength(), 11025u);
}

// Started in the order A, B, C, the sounds must end by length, B, C, A. The loop does what the
// game does: sleep, service, then drain the message queue and end each sound by the handle its
// notice carries.
TEST_F(SounderTest, EndNoticesArriveInOrderAtTheSameTicksAsOnADevice) {
  WriteWave(21, 11025, 22050);  // 0.5 s
  WriteWave(22, 4410, 22050);   // 0.2 s
  WriteWave(23, 6615, 22050);   // 0.3 s
  Sounder sounder(Settings());
  int32_t a = 0, b = 0, c = 0;
  sounder.PlaySound(21, manager(), 0, &a, -1, -1, 0);
  sounder.PlaySound(22, manager(), 0, &b, -1, -1, 0);
  sounder.PlaySound(23, manager(), 0, &c, -1, -1, 0);
  const uint16_t handleA = sounder.GetChannelHandle(0);
  const uint16_t handleB = sounder.GetChannelHandle(1);
  const uint16_t handleC = sounder.GetChannelHandle(2);
  const uint64_t start = host::Host::Get()->Milliseconds();
  std::vector<std::pair<uint16_t, uint64_t>> ended;  // handle, ms after the start
  for (int frame = 0; frame < 60 && ended.size() < 3; ++frame) {
    host::Host::Get()->Sleep(17);
    sounder.Service();
    host::Message msg;
    while (host::Host::Get()->PeekMessage(msg)) {
      ASSERT_EQ(msg.message, host::WM_SOUND_NOTIFY);
      ASSERT_EQ(host::LowWord(msg.wParam), 0xA003u);
      ASSERT_EQ(host::LowWord(msg.lParam), 0x4000u);
      ended.push_back({static_cast<uint16_t>(host::HighWord(msg.lParam)), host::Host::Get()->Milliseconds() - start});
      sounder.EndSoundByHandle(static_cast<int32_t>(host::HighWord(msg.lParam)), 0);
    }
  }
  ASSERT_EQ(ended.size(), 3u);
  EXPECT_EQ(ended[0].first, handleB);
  EXPECT_EQ(ended[1].first, handleC);
  EXPECT_EQ(ended[2].first, handleA);
  // Each notice comes with the first service after the sound's last frame.
  const uint64_t lengths[3] = {200, 300, 500};
  // With steps of 17 ms the first service at or after 200, 300 and 500 ms falls at 204, 306 and
  // 510, inside each window.
  for (int i = 0; i < 3; ++i) {
    EXPECT_GE(ended[i].second, lengths[i]) << i;
    EXPECT_LT(ended[i].second, lengths[i] + 17) << i;
  }
  EXPECT_EQ(sounder.FindChannel(nullptr), 0) << "every channel freed by its notice";
}

// A frame is 4 bytes, 16-bit stereo, so 88200 bytes are one second or 60 ticks, and the extra half
// second brings 132300 bytes and 90 ticks. The sound lasts 3 s, so neither reading comes after its
// end.
TEST_F(SounderTest, PositionsCountBytesPlayedByTheDevice) {
  WriteWave(30, 22050 * 3, 22050);
  Sounder sounder(Settings());
  int32_t playId = 0;
  sounder.PlaySound(30, manager(), 0, &playId, -1, -1, 0);
  EXPECT_EQ(sounder.GetPosition(playId), -2) << "nothing played yet";
  EXPECT_EQ(sounder.GetPosition(playId + 1), -1) << "no such sound";
  host::Host::Get()->Sleep(1000);  // 22050 frames: 88200 bytes
  EXPECT_EQ(sounder.GetPosition(playId), 60);
  host::Host::Get()->Sleep(500);
  EXPECT_EQ(sounder.GetPosition(playId), 90);
}

// With waveOut set one voice plays at a time, and the last argument of PlaySound decides who gets
// it: priority 0 is dropped while the guarded sound plays, priority 1 takes over from it.
TEST_F(SounderTest, SingleVoicePathKeepsPrioritySounds) {
  WriteWave(41, 22050, 22050);
  WriteWave(42, 2205, 22050);
  SoundSettings single = Settings();
  single.waveOut = true;
  Sounder sounder(single);
  int32_t guarded = 0;
  ASSERT_LT(sounder.PlaySound(41, manager(), -1, &guarded, -1, -1, 1), 0) << "endless";
  EXPECT_EQ(sounder.PlaySound(42, manager(), 0, nullptr, -1, -1, 0), 0) << "priority 0 is dropped";
  EXPECT_EQ(sounder.GetChannelId(0), guarded);
  // The endless priority sound plays on across services.
  for (int i = 0; i < 200; ++i) {
    host::Host::Get()->Sleep(17);
    sounder.Service();
  }
  EXPECT_EQ(sounder.GetChannelId(0), guarded);
  EXPECT_GT(sounder.GetPosition(guarded), 0);
  // A new priority sound ends it, and the service ends that one after its end tick.
  int32_t next = 0;
  EXPECT_EQ(sounder.PlaySound(42, manager(), 0, &next, -1, -1, 1), 21);
  EXPECT_EQ(sounder.FindChannel(nullptr), 0);
  EXPECT_EQ(sounder.GetChannelId(1), next);
  // The length of 21 ticks is 6 + 15, or 350 ms; 22 steps of 17 ms take 374 ms and so pass the end
  // tick.
  for (int i = 0; i < 22; ++i) {
    host::Host::Get()->Sleep(17);
    sounder.Service();
  }
  EXPECT_EQ(sounder.GetChannelSound(1), nullptr);
  host::Message msg;
  EXPECT_FALSE(host::Host::Get()->PeekMessage(msg)) << "no notices on this path";
}

// The device is taken by the first sound, not by the constructor, and is kept for
// kIdleReleaseTicks after the last sound ends. The release happens inside Service, which also
// leaves the device paused.
TEST_F(SounderTest, TheDeviceIsReleasedAfterAQuietSpell) {
  WriteWave(50, 2205, 22050);
  Sounder sounder(Settings());
  EXPECT_FALSE(sounder.IsDeviceAcquired());
  int32_t id = 0;
  sounder.PlaySound(50, manager(), 0, &id, -1, -1, 0);
  EXPECT_TRUE(sounder.IsDeviceAcquired());
  EXPECT_FALSE(sounder.GetDevice()->IsPaused());
  sounder.EndSoundById(id, 1);
  const int32_t ended = SoundGameTime();
  // The bound is inclusive: a service exactly kIdleReleaseTicks after the end must still keep the
  // device. The loop leaves at the first tick beyond it, and the next service releases.
  while (SoundGameTime() <= ended + Sounder::kIdleReleaseTicks) {
    sounder.Service();
    EXPECT_TRUE(sounder.IsDeviceAcquired()) << SoundGameTime() - ended;
    host::Host::Get()->Sleep(17);
  }
  sounder.Service();
  EXPECT_FALSE(sounder.IsDeviceAcquired());
  EXPECT_TRUE(sounder.GetDevice()->IsPaused());
  sounder.PlaySound(50, manager(), 0, nullptr, -1, -1, 0);
  EXPECT_TRUE(sounder.IsDeviceAcquired()) << "acquired again for the next sound";
}

TEST_F(SounderTest, WithoutADeviceTheProgramGoesOnSilently) {
  WriteWave(60, 2205, 22050);
  // This has to come before the sounder is constructed, so that it starts out without a device.
  sound_test::UseMachineWithoutSound();
  EXPECT_EQ(host::ProbeWaveDeviceBits(), 0);
  Sounder sounder(Settings());
  EXPECT_FALSE(sounder.HasDevice());
  EXPECT_EQ(sounder.PlaySound(60, manager(), 0, nullptr, -1, -1, 0), 0);
  EXPECT_EQ(sounder.FindChannel(nullptr), 0);
  sounder.PlaySong(60);
  EXPECT_EQ(sounder.GetSong(), nullptr);
  sounder.Service();
}

// Follows a song of 100,000 mono 8-bit frames at 22050, one pass of which lasts 4.54 s. The test
// takes the window procedure's part, records the read position after each refill and at the end
// compares the samples the device played with the source bytes.
TEST_F(SounderTest, SongStreamsAcrossBufferBoundariesAndLoops) {
  // 100,000 bytes of music between the 44-byte header and the 2 bytes cut off
  // the end.
  // Never 128, so music and silence can be told apart.
  std::vector<uint8_t> music(100000);
  for (size_t i = 0; i < music.size(); ++i) music[i] = static_cast<uint8_t>(129 + (i * 7 + i / 300) % 127);
  WriteSongWave(3504, music);
  std::vector<std::string> traces;  // outlives the sounder, which traces as it goes
  CaptureTraces(&traces);
  Sounder sounder(Settings());
  std::vector<int16_t> heard;
  static_cast<host::HeadlessAudioDevice*>(sounder.GetDevice())->SetTap([&](const int16_t* f, int n) {
    for (int i = 0; i < n; ++i) heard.push_back(f[2 * i]);
  });
  sounder.PlaySong(3504);
  ASSERT_NE(sounder.GetSong(), nullptr);
  EXPECT_EQ(sounder.GetSongBufferCount(0), 65536u);
  EXPECT_EQ(sounder.GetSongBufferCount(1), 34464u);
  for (int i = 2; i < Sounder::kSongBuffers; ++i) EXPECT_EQ(sounder.GetSongBufferCount(i), 0u) << i;
  const uint32_t offset = sounder.GetSong()->GetStreamOffset();

  // Play a little over two passes, handing every notice back as the window
  // procedure does.
  std::vector<uint32_t> refills;
  const uint64_t start = host::Host::Get()->Milliseconds();
  while (host::Host::Get()->Milliseconds() - start < 10000) {
    host::Host::Get()->Sleep(17);
    sounder.Service();
    host::Message msg;
    while (host::Host::Get()->PeekMessage(msg)) {
      ASSERT_EQ(host::LowWord(msg.wParam), 0xA000u);
      sounder.RefillSong(msg.lParam);
      refills.push_back(sounder.GetSongPosition() - offset);
    }
  }
  // First refill: the end was reached, an empty buffer and back to the start;
  // then the song's first 65,536 bytes again, then the rest.
  ASSERT_GE(refills.size(), 4u);
  EXPECT_EQ(refills[0], 0u);
  EXPECT_EQ(refills[1], 65536u);
  // The rest is shorter than a buffer, so the refill that reads it also returns the position to
  // the start. The loop trace must appear once for each such return.
  EXPECT_EQ(refills[2], 0u);
  EXPECT_EQ(refills[3], 65536u);
  EXPECT_EQ(std::count(traces.begin(), traces.end(), "Starting next song loop.\n"),
            std::count(refills.begin(), refills.end(), 0u));

  // What the device played is the music, pass after pass. With only two
  // buffers in use the stream waits for the refill at the loop point: at most
  // one service interval of silence per pass.
  std::vector<int16_t> sounding;
  // Dropping zeros removes only the silence: the quietest music byte, 129, becomes 1 * 256 * 12287
  // >> 15 = 95 after the volume step, not 0.
  for (int16_t s : heard) {
    if (s != 0) sounding.push_back(s);
  }
  ASSERT_GE(sounding.size(), 2 * music.size() + 1000);
  // Three service intervals of 17 ms at 22050 come to 1124 frames, and the silence of the whole
  // run must stay below that.
  EXPECT_LT(heard.size() - sounding.size(), 3u * 17 * 22050 / 1000);
  for (size_t i = 0; i < 2 * music.size() + 1000; ++i) {
    // The music is unsigned around 128; it is widened to 16 bits and scaled by 0x2FFF / 32768.
    // Byte 255 gives 127 * 256 * 12287 >> 15 = 12191.
    const int expected = ((static_cast<int>(music[i % music.size()]) - 128) * 256 * 0x2FFF) >> 15;
    ASSERT_EQ(sounding[i], expected) << "frame " << i;
  }
  sounder.StopSong();
  EXPECT_EQ(sounder.GetSong(), nullptr);
  sounder.RefillSong(0);  // a late notice after the stop is ignored
}

// Music of one constant byte makes the peak depend on the volume alone, so three runs can be
// compared. The 30000 frames last 1.36 s and each run plays 340 ms, well inside the first pass.
TEST_F(SounderTest, TheGameSaysWhetherTheMusicPlaysLoud) {
  WriteSongWave(3507, std::vector<uint8_t>(30000, 200));
  // The loudest sample heard while a song started with the hook answering
  // `loud` (or without a hook) plays for a moment.
  auto peak = [&](bool (*hook)()) {
    Hooks().musicLoud = hook;
    Sounder sounder(Settings());
    int heard = 0;
    static_cast<host::HeadlessAudioDevice*>(sounder.GetDevice())->SetTap([&](const int16_t* f, int n) {
      for (int i = 0; i < 2 * n; ++i) heard = std::max(heard, std::abs(int{f[i]}));
    });
    sounder.PlaySong(3507);
    for (int i = 0; i < 20; ++i) {
      host::Host::Get()->Sleep(17);
      sounder.Service();
    }
    sounder.StopSong();
    Hooks().musicLoud = nullptr;
    return heard;
  };
  const int unhooked = peak(nullptr);
  const int quiet = peak([] { return false; });
  const int loud = peak([] { return true; });
  EXPECT_GT(quiet, 0);
  EXPECT_EQ(unhooked, quiet) << "without the game's answer the music plays quiet";
  EXPECT_GT(loud, 2 * quiet);
}

// Notices wait in the message queue, so one can arrive after its song or sound is gone. Both
// halves leave such a notice queued, start a successor and check that the old notice does not
// touch it.
TEST_F(SounderTest, StaleNoticesAreIgnored) {
  std::vector<uint8_t> music(70000, 0x90);
  WriteSongWave(3505, music);
  WriteSongWave(3506, music);
  WriteWave(70, 2205, 22050);
  Sounder sounder(Settings());
  sounder.PlaySong(3505);
  // 3000 ms are 66150 frames, past the first buffer's 65536 but short of the song's 70000, so
  // exactly one buffer is done.
  host::Host::Get()->Sleep(3000);
  sounder.Service();  // the first buffer's notice is posted
  sounder.PlaySong(3506);
  const uint32_t position = sounder.GetSongPosition();
  host::Message msg;
  while (host::Host::Get()->PeekMessage(msg)) sounder.RefillSong(msg.lParam);
  EXPECT_EQ(sounder.GetSongPosition(), position) << "a notice of the old song refills nothing";
  // An end notice for a sound that was stopped meanwhile finds no channel.
  int32_t id = 0;
  sounder.PlaySound(70, manager(), 0, &id, -1, -1, 0);
  const uint16_t handle = sounder.GetChannelHandle(0);
  host::Host::Get()->Sleep(200);
  sounder.Service();
  sounder.EndSoundById(id, 1);
  sounder.PlaySound(70, manager(), 0, nullptr, -1, -1, 0);
  EXPECT_NE(sounder.GetChannelHandle(0), handle);
  while (host::Host::Get()->PeekMessage(msg)) {
    if (host::LowWord(msg.wParam) == 0xA003u) sounder.EndSoundByHandle(host::HighWord(msg.lParam), 0);
  }
  EXPECT_NE(sounder.GetChannelSound(0), nullptr) << "the new sound keeps playing";
}

// PlaySong(-1) picks a song at random and PlaySong(0) leaves none playing. With even picks among
// eleven songs, 400 tries miss a given one with a chance of (10/11)^400, about 3 in 10^17, so a
// missing id is not bad luck.
TEST_F(SounderTest, RandomSongsComeFromTheElevenCasinoSongs) {
  std::vector<uint8_t> music(1000, 0x80);
  for (int32_t id : Sounder::kSongIds) WriteSongWave(id, music);
  Sounder sounder(Settings());
  std::set<int32_t> picked;
  for (int i = 0; i < 400; ++i) {
    sounder.PlaySong(-1);
    ASSERT_NE(sounder.GetSong(), nullptr);
    picked.insert(sounder.GetSong()->GetResourceId());
  }
  EXPECT_EQ(picked, std::set<int32_t>(std::begin(Sounder::kSongIds), std::end(Sounder::kSongIds)));
  sounder.PlaySong(0);
  EXPECT_EQ(sounder.GetSong(), nullptr);
}

}  // namespace
