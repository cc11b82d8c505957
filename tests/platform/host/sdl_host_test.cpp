// The SDL back end's message queue around the system message box, on SDL's
// dummy video driver (no display needed); its audio device on the dummy audio
// driver.

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/host/sdl/SdlAudio.h"
#include "platform/host/sdl/SdlHost.h"

namespace host {
namespace {

TEST(SdlHost, MessageBoxDropsPressesButKeepsNoticesAndReleases) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  SdlHost h;
  std::string error;
  if (!h.Init(error)) GTEST_SKIP() << error;
  // Queued before the box: a sound notice, a key press and its release, a click.
  h.PostMessage(WM_SOUND_NOTIFY, 0xA000, 7);
  h.PostMessage(WM_KEYDOWN, VK_SHIFT, 1);
  h.PostMessage(WM_KEYUP, VK_SHIFT, 1);
  h.PostMessage(WM_LBUTTONDOWN, 1, MakeLParam(5, 5));
  h.PostMessage(WM_PAINT, 0, 0);
  h.MessageBox("text", "caption", MB_OK);
  std::vector<uint32_t> left;
  Message m;
  while (h.PeekMessage(m)) left.push_back(m.message);
  // The notice still refills the music and the paint still paints; presses
  // belonged to the box, but the release keeps the key state true.
  EXPECT_EQ(left, (std::vector<uint32_t>{WM_SOUND_NOTIFY, WM_KEYUP, WM_PAINT}));
  EXPECT_EQ(h.GetKeyState(VK_SHIFT), 0);
}

}  // namespace
}  // namespace host

namespace host {
namespace {

/// Counts the frames a device asks for.
class CountingSource : public AudioSource {
 public:
  void Render(int16_t* out, int frames) override {
    std::fill(out, out + 2 * frames, int16_t{0});
    rendered_ += frames;
  }
  int Rendered() const { return rendered_.load(); }

 private:
  std::atomic<int> rendered_{0};
};

/// Resumes `device` and waits (up to ten seconds) until it has pulled frames.
bool PullsFrames(SdlAudioDevice& device, const CountingSource& source) {
  device.Resume();
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (source.Rendered() == 0 && std::chrono::steady_clock::now() < deadline) SDL_Delay(1);
  device.Pause();
  return source.Rendered() > 0;
}

TEST(SdlAudio, TheProbedDeviceServesTheFirstOpenAndAnotherBufferOpensAnew) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ASSERT_EQ(SdlAudioDevice::ProbeBits(), 16);
  // The probe's device, taken by the first open with the default buffer, plays
  // from the source it is given.
  CountingSource first;
  std::unique_ptr<SdlAudioDevice> device = SdlAudioDevice::Open(&first, AudioDeviceOptions{});
  ASSERT_NE(device, nullptr);
  EXPECT_TRUE(PullsFrames(*device, first));
  device.reset();
  // A probe followed by an open with a short buffer gets a device of its own.
  ASSERT_EQ(SdlAudioDevice::ProbeBits(), 16);
  CountingSource second;
  AudioDeviceOptions shortBuffer;
  shortBuffer.bufferFrames = 512;
  device = SdlAudioDevice::Open(&second, shortBuffer);
  ASSERT_NE(device, nullptr);
  EXPECT_TRUE(PullsFrames(*device, second));
  unsetenv("SDL_AUDIODRIVER");
}

TEST(SdlAudio, AProbeThatFindsNoDeviceKeepsTheAudioSubsystemUntilReleased) {
  // SDL's file-writing driver starts, but opens no device where it cannot
  // write its file. Whatever an earlier probe held goes first, so that SDL
  // starts again with that driver.
  SdlAudioDevice::ReleaseAudio();
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", "/nonexistent-folder/sound.raw", 1);
  EXPECT_EQ(SdlAudioDevice::ProbeBits(), 0);
  EXPECT_TRUE(SdlAudioDevice::AudioHeld());
  EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "giving it back would wait for SDL's audio thread";
  // The sound output's attempts to open one find it started.
  EXPECT_EQ(SdlAudioDevice::Open(nullptr, AudioDeviceOptions{}), nullptr);
  EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u);
  SdlAudioDevice::ReleaseAudio();
  EXPECT_FALSE(SdlAudioDevice::AudioHeld());
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
  unsetenv("SDL_AUDIODRIVER");
  unsetenv("SDL_DISKAUDIOFILE");
}

}  // namespace
}  // namespace host
