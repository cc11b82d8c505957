#pragma once
// The audio output device as the sound output sees it: a stream of 16-bit stereo
// frames at 22,050 per second that the device pulls from an `AudioSource`. The
// SDL2 back end plays them on the machine's sound device (on SDL's audio thread);
// the headless back end's silent device consumes them at the same rate by the
// host's clock, so lengths, positions and end notices come out alike in both.

#include <cstdint>
#include <memory>

namespace host {

/// Frames per second and channels of every audio device.
constexpr int kAudioRate = 22050;
constexpr int kAudioChannels = 2;
/// Bytes of one device frame (16-bit stereo).
constexpr int kAudioFrameBytes = 4;

/// What a device plays: it fills interleaved frames on request.
class AudioSource {
 public:
  virtual ~AudioSource() = default;
  /// Fills `frames` frames (2 x `frames` samples). A real device calls this on its
  /// own thread.
  virtual void Render(int16_t* out, int frames) = 0;
};

struct AudioDeviceOptions {
  /// Frames per device buffer: the latency between rendering and hearing.
  int bufferFrames = 1024;
};

/// An open audio device; closed when deleted.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  virtual const char* Name() const = 0;
  /// Starts or continues pulling frames.
  virtual void Resume() = 0;
  /// Stops pulling frames; the source is not called until `Resume`.
  virtual void Pause() = 0;
  virtual bool IsPaused() const = 0;
  /// For a device without a thread of its own: renders every frame due by the
  /// clock since the last call. A device with its own thread does nothing.
  virtual void Pump() = 0;
};

/// Opens the run's audio device for `source` (which must outlive it): the silent
/// device when the host is headless, else the SDL device. Null when no device
/// could be opened.
std::unique_ptr<AudioDevice> OpenAudioDevice(AudioSource* source, const AudioDeviceOptions& options);

/// What the machine's wave output can play at 22.05 kHz: 16 when 16-bit samples,
/// 8 when only 8-bit ones, 0 when no device opens. The headless host's silent
/// device counts as a 16-bit one.
int ProbeWaveDeviceBits();

}  // namespace host
