#pragma once
// The SDL2 back end's audio device: SDL's audio thread pulls 22,050 Hz 16-bit
// stereo frames from the source; SDL converts them to whatever the machine plays.

#include <cstdint>
#include <memory>

#include "platform/host/AudioDevice.h"

namespace host {

/// One open SDL audio device.
class SdlAudioDevice : public AudioDevice {
 public:
  /// Opens the default output device (initialising SDL's audio subsystem for as
  /// long as the device lives). Null when there is none.
  static std::unique_ptr<SdlAudioDevice> Open(AudioSource* source, const AudioDeviceOptions& options);
  /// 16, 8 or 0: what the default device offers at 22.05 kHz. The device opened
  /// to find out is kept (paused) for the next Open with the default buffer.
  static int ProbeBits();
  /// Gives back what the probes hold: the device no open took and SDL's audio
  /// subsystem, which a probe keeps initialised even when it found no device.
  static void ReleaseAudio();
  /// Whether a probe holds SDL's audio subsystem.
  static bool AudioHeld();

  ~SdlAudioDevice() override;
  const char* Name() const override { return driver_; }
  void Resume() override;
  void Pause() override;
  bool IsPaused() const override { return paused_; }
  void Pump() override {}

 private:
  SdlAudioDevice(AudioSource* source, uint32_t id, const char* driver);
  static std::unique_ptr<SdlAudioDevice> OpenFor(AudioSource* source, int frames);
  static void Callback(void* self, uint8_t* stream, int bytes);

  AudioSource* source_;
  uint32_t id_;
  const char* driver_;
  bool paused_ = true;
  int frames_ = 0;
};

}  // namespace host
