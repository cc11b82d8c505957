#pragma once
// The sound mixer: up to 16 samples and one stream of buffers mixed into the
// audio device's 22,050 Hz 16-bit stereo frames. The device calls `Render` (on
// its own thread for a real device); everything else is called by the sound
// output on the main thread. What the device thread finds out (a sample that has
// finished, a stream buffer that has been played) is queued as events for the
// main thread to take; the mixer changes nothing the game can see by itself.

#include <cstdint>
#include <mutex>

#include "platform/host/AudioDevice.h"

/// One sample to play. The PCM must stay valid until the sample is freed.
struct MixerSample {
  const uint8_t* pcm = nullptr;
  /// Sample frames in the PCM.
  uint32_t frames = 0;
  /// Sound format code (SoundData.h).
  int32_t format = 0;
  /// Source frames per second; the mixer resamples to the device rate.
  uint32_t rate = 22050;
  /// Extra passes after the first; -1 repeats until stopped.
  int32_t loopCount = 0;
  /// Loudness of each side, 0 to 0x7FFF.
  uint16_t volumeLeft = 0x7FFF;
  uint16_t volumeRight = 0x7FFF;
  /// Stereo position, 0 (left) to 0xFFFF (right); 0x8000 is the centre, where
  /// both sides play at full volume.
  uint32_t pan = 0x8000;
};

/// Something the device thread found out, in the order it happened.
struct MixerEvent {
  enum class Kind : uint8_t { SampleDone, BufferDone };
  Kind kind = Kind::SampleDone;
  /// SampleDone: the sample's handle.
  uint16_t handle = 0;
  /// BufferDone: the tag the buffer was added with.
  intptr_t buffer = 0;
};

/// The mixer.
class Mixer : public host::AudioSource {
 public:
  static constexpr int kVoices = 16;
  static constexpr int kStreamQueue = 8;

  Mixer();

  /// Starts a sample; returns its handle (never 0), or 0 when every voice is
  /// taken or the sample has no PCM.
  uint16_t StartSample(const MixerSample& sample);
  /// Stops the sample and frees its voice. Once this returns the PCM is not
  /// read again. An unknown handle is ignored.
  void FreeSample(uint16_t handle);
  /// Bytes of device output the sample has played (4 per device frame), or -1
  /// for a handle without a voice.
  int64_t BytesProcessed(uint16_t handle) const;
  /// True while the handle has a voice that has not finished.
  bool IsPlaying(uint16_t handle) const;

  /// Starts an empty stream of the given format (`pcm`, `frames` and `loopCount`
  /// of `format` are not used); buffers are added with `AddStreamBuffer`.
  void StartStream(const MixerSample& format);
  /// Queues `bytes` bytes of PCM after the buffers already queued; an event with
  /// `tag` reports when it has been played. At most kStreamQueue are queued;
  /// returns false when the queue is full or no stream plays. An empty buffer is
  /// reported as played at once.
  bool AddStreamBuffer(intptr_t tag, const uint8_t* data, uint32_t bytes);
  /// Ends the stream and forgets its queued buffers (no events for them); once
  /// this returns none of them is read again.
  void StopStream();
  /// Bytes of the stream played since it started (device frames x 4).
  int64_t StreamBytesProcessed() const;

  /// Takes the oldest event; false when there is none.
  bool TakeEvent(MixerEvent& event);

  void Render(int16_t* out, int frames) override;

 private:
  struct Voice {
    bool active = false;
    bool finished = false;
    uint16_t handle = 0;
    const uint8_t* pcm = nullptr;
    uint32_t frames = 0;
    int32_t format = 0;
    /// Source frames per device frame, 16.16 fixed point.
    uint32_t step = 0;
    /// Position in the current pass, 16.16 fixed point.
    uint64_t position = 0;
    /// Passes still to play after this one; -1 endless.
    int32_t passesLeft = 0;
    int32_t gainLeft = 0;
    int32_t gainRight = 0;
    uint64_t framesPlayed = 0;
  };
  struct StreamBuffer {
    intptr_t tag = 0;
    const uint8_t* data = nullptr;
    uint32_t bytes = 0;
  };
  struct PendingEvent {
    int offset;
    MixerEvent event;
  };

  static void Configure(Voice& voice, const MixerSample& sample);
  /// Mixes `count` frames of `voice` into `mix` from frame `start`; returns the
  /// frames it played before its last pass ended (`count` when it goes on).
  static int MixVoice(Voice& voice, int32_t* mix, int start, int count);
  /// Makes the next queued buffer the stream's current one; false when none.
  bool NextStreamBuffer();
  void QueueEvent(const MixerEvent& event);

  mutable std::mutex mutex_;
  Voice voices_[kVoices];
  uint16_t lastHandle_ = 0;

  bool streaming_ = false;
  /// The stream's current buffer, played as a voice of one pass.
  Voice stream_;
  bool streamHasBuffer_ = false;
  intptr_t streamTag_ = 0;
  StreamBuffer streamQueue_[kStreamQueue];
  int streamQueued_ = 0;
  uint64_t streamFramesPlayed_ = 0;

  static constexpr int kEventRing = 256;
  MixerEvent events_[kEventRing];
  int eventHead_ = 0;
  int eventCount_ = 0;
};
