#pragma once
// The headless back end's audio device: it plays nothing, but consumes frames at
// the device rate by the host's clock (virtual when headless, advanced by Sleep),
// so everything timed by the sound output behaves as with a real device.

#include <cstdint>
#include <functional>

#include "platform/host/AudioDevice.h"

namespace host {

/// The silent device.
class HeadlessAudioDevice : public AudioDevice {
 public:
  /// Receives every block of frames rendered, in order (tests listen with it).
  using Tap = std::function<void(const int16_t* frames, int count)>;

  explicit HeadlessAudioDevice(AudioSource* source);

  const char* Name() const override { return "silent"; }
  void Resume() override;
  void Pause() override;
  bool IsPaused() const override { return paused_; }
  void Pump() override;

  void SetTap(Tap tap) { tap_ = std::move(tap); }
  /// Frames rendered since the device opened.
  uint64_t FramesRendered() const { return rendered_; }

 private:
  static constexpr int kChunkFrames = 256;

  AudioSource* source_;
  Tap tap_;
  bool paused_ = true;
  /// Clock reading and frames rendered when playing last resumed.
  uint64_t resumedMs_ = 0;
  uint64_t renderedAtResume_ = 0;
  uint64_t rendered_ = 0;
};

}  // namespace host
