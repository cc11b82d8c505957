/*
 * Mixes the playing samples and one stream of queued buffers into 16-bit stereo, resampled to the
 * host's rate. Render does the mixing in chunks and turns each ending into an event in a ring,
 * which TakeEvent hands out later. One mutex guards all shared state: the entry points take it,
 * while Configure, QueueEvent, NextStreamBuffer and MixVoice rely on their caller holding it.
 * Sample data is not copied, so it must stay valid until the sample is freed, or until a stream
 * buffer is reported done or the stream is stopped.
 */
#include "platform/sound/Mixer.h"

#include <algorithm>
#include <iterator>

#include "platform/sound/RiffReader.h"
#include "platform/sound/SoundData.h"

namespace {

constexpr int kChunkFrames = 512;
constexpr uint32_t kUnity = 1u << 16;

/// One sample frame of `pcm` as a left and right 16-bit pair.
inline void FetchFrame(const uint8_t* pcm, int32_t format, uint32_t index, int32_t& left, int32_t& right) {
  switch (format) {
    case kSoundFormat8Mono:
      // Unsigned bytes are centred on 128 and widened to the 16-bit range: 0 becomes -32768, 128
      // becomes 0 and 255 becomes 32512.
      left = right = (static_cast<int32_t>(pcm[index]) - 128) << 8;
      break;
    case kSoundFormat8Stereo:
      left = (static_cast<int32_t>(pcm[2 * index]) - 128) << 8;
      right = (static_cast<int32_t>(pcm[2 * index + 1]) - 128) << 8;
      break;
    case kSoundFormat16Mono:
      left = right = static_cast<int16_t>(ReadLe16(pcm + 2 * index));
      break;
    default:
      left = static_cast<int16_t>(ReadLe16(pcm + 4 * index));
      right = static_cast<int16_t>(ReadLe16(pcm + 4 * index + 2));
      break;
  }
}

/// Gain of one side in Q15: the side's volume, scaled down on the far side of
/// the pan position.
int32_t SideGain(uint16_t volume, uint32_t panShare) {
  // The cap at 0x8000 keeps both sides at full volume in the centre. A pan of 0xC000 leaves the
  // left a share of 0x4000, half its volume, and the right its whole volume.
  const uint32_t share = std::min<uint32_t>(panShare, 0x8000);
  return static_cast<int32_t>((static_cast<uint32_t>(std::min<uint16_t>(volume, 0x7FFF)) * share) >> 15);
}

}  // namespace

Mixer::Mixer() = default;

void Mixer::Configure(Voice& voice, const MixerSample& sample) {
  voice.pcm = sample.pcm;
  voice.frames = sample.frames;
  voice.format = sample.format;
  // Source frames advanced per output frame, in 16.16 fixed point: a sample at half the host's
  // rate gets 0x8000, so each source frame spans two output frames. A step of 0 would never reach
  // the end, hence the minimum of 1.
  voice.step = static_cast<uint32_t>((static_cast<uint64_t>(sample.rate) << 16) / host::kAudioRate);
  if (voice.step == 0) voice.step = 1;
  voice.position = 0;
  // Counts the passes after the first: 0 plays once, 2 plays three times, and any negative count
  // repeats without end.
  voice.passesLeft = sample.loopCount < 0 ? -1 : sample.loopCount;
  const uint32_t pan = std::min<uint32_t>(sample.pan, 0xFFFF);
  voice.gainLeft = SideGain(sample.volumeLeft, 0x10000 - pan);
  voice.gainRight = SideGain(sample.volumeRight, pan);
  voice.framesPlayed = 0;
  voice.finished = false;
}

uint16_t Mixer::StartSample(const MixerSample& sample) {
  // Handle 0 means failure, whether from missing data, an unknown format or no free voice.
  if (sample.pcm == nullptr || SoundBlockAlign(sample.format) == 0) return 0;
  std::lock_guard<std::mutex> lock(mutex_);
  Voice* free = nullptr;
  for (Voice& v : voices_) {
    if (!v.active) {
      free = &v;
      break;
    }
  }
  if (free == nullptr) return 0;
  // Handles run through 1..0xFFFF, skipping any still in use, so a late notice
  // about an old sample never names a new one.
  uint16_t handle = lastHandle_;
  for (;;) {
    handle = static_cast<uint16_t>(handle == 0xFFFF ? 1 : handle + 1);
    bool used = false;
    for (const Voice& v : voices_) used = used || (v.active && v.handle == handle);
    if (!used) break;
  }
  lastHandle_ = handle;
  Configure(*free, sample);
  free->handle = handle;
  free->active = true;
  return handle;
}

// A voice that has played to its end stays active, keeping its slot and handle until this call. An
// unknown handle is ignored.
void Mixer::FreeSample(uint16_t handle) {
  std::lock_guard<std::mutex> lock(mutex_);
  for (Voice& v : voices_) {
    if (v.active && v.handle == handle) v = Voice{};
  }
}

int64_t Mixer::BytesProcessed(uint16_t handle) const {
  std::lock_guard<std::mutex> lock(mutex_);
  for (const Voice& v : voices_) {
    // Counts output frames at the host's rate, repeats included, not bytes of the source data.
    if (v.active && v.handle == handle) return static_cast<int64_t>(v.framesPlayed) * host::kAudioFrameBytes;
  }
  return -1;
}

bool Mixer::IsPlaying(uint16_t handle) const {
  std::lock_guard<std::mutex> lock(mutex_);
  for (const Voice& v : voices_) {
    if (v.active && v.handle == handle) return !v.finished;
  }
  return false;
}

void Mixer::StartStream(const MixerSample& format) {
  std::lock_guard<std::mutex> lock(mutex_);
  // Only the format, rate, volumes and pan are taken from the argument; the data arrives through
  // AddStreamBuffer. Buffers still queued from an earlier stream are dropped without a notice.
  MixerSample shape = format;
  shape.pcm = nullptr;
  shape.frames = 0;
  shape.loopCount = 0;
  Configure(stream_, shape);
  stream_.active = true;
  // An unknown format leaves streaming off. NextStreamBuffer depends on this, as it divides by the
  // block size.
  streaming_ = SoundBlockAlign(format.format) != 0;
  streamHasBuffer_ = false;
  streamQueued_ = 0;
  streamFramesPlayed_ = 0;
}

bool Mixer::AddStreamBuffer(intptr_t tag, const uint8_t* data, uint32_t bytes) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!streaming_ || streamQueued_ >= kStreamQueue) return false;
  // Null data becomes an empty buffer, which still takes its turn and yields its BufferDone
  // notice, so the tag comes back.
  if (bytes > 0 && data == nullptr) bytes = 0;
  streamQueue_[streamQueued_++] = StreamBuffer{tag, data, bytes};
  return true;
}

void Mixer::StopStream() {
  std::lock_guard<std::mutex> lock(mutex_);
  streaming_ = false;
  streamHasBuffer_ = false;
  streamQueued_ = 0;
  stream_ = Voice{};
}

int64_t Mixer::StreamBytesProcessed() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return static_cast<int64_t>(streamFramesPlayed_) * host::kAudioFrameBytes;
}

bool Mixer::TakeEvent(MixerEvent& event) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (eventCount_ == 0) return false;
  event = events_[eventHead_];
  eventHead_ = (eventHead_ + 1) % kEventRing;
  --eventCount_;
  return true;
}

void Mixer::QueueEvent(const MixerEvent& event) {
  // The main thread drains the ring every frame; it only fills when nobody
  // services the sound output, and then the oldest notice gives way.
  if (eventCount_ == kEventRing) {
    eventHead_ = (eventHead_ + 1) % kEventRing;
    --eventCount_;
  }
  events_[(eventHead_ + eventCount_) % kEventRing] = event;
  ++eventCount_;
}

bool Mixer::NextStreamBuffer() {
  if (streamQueued_ == 0) {
    streamHasBuffer_ = false;
    return false;
  }
  const StreamBuffer next = streamQueue_[0];
  std::move(streamQueue_ + 1, streamQueue_ + streamQueued_, streamQueue_);
  --streamQueued_;
  const int align = SoundBlockAlign(stream_.format);
  stream_.pcm = next.data;
  // A trailing partial frame is dropped: 10 bytes of 16-bit stereo make 2 frames.
  stream_.frames = next.bytes / static_cast<uint32_t>(align);
  stream_.passesLeft = 0;
  stream_.finished = false;
  // The fraction left over from the previous buffer carries on.
  stream_.position &= (kUnity - 1);
  streamTag_ = next.tag;
  streamHasBuffer_ = true;
  return true;
}

// Adds to what is already in `mix` and returns the frames mixed, fewer than `count` only when the
// voice ends. A voice whose data runs out exactly at the end of a chunk is marked finished on the
// next call, with 0 frames mixed.
int Mixer::MixVoice(Voice& voice, int32_t* mix, int start, int count) {
  for (int i = start; i < start + count; ++i) {
    uint32_t index = static_cast<uint32_t>(voice.position >> 16);
    // A loop rather than a single test, since a step longer than a very short sample can pass its
    // end several times at once.
    while (index >= voice.frames) {
      if (voice.frames == 0 || voice.passesLeft == 0) {
        voice.finished = true;
        return i - start;
      }
      if (voice.passesLeft > 0) --voice.passesLeft;
      voice.position -= static_cast<uint64_t>(voice.frames) << 16;
      index = static_cast<uint32_t>(voice.position >> 16);
    }
    int32_t l0, r0;
    FetchFrame(voice.pcm, voice.format, index, l0, r0);
    const int32_t frac = static_cast<int32_t>(voice.position & (kUnity - 1));
    // Blends linearly towards the next frame: halfway between 100 and 200 gives 150. The last
    // frame has no successor and is used as it is, also when the sample repeats.
    if (frac != 0 && index + 1 < voice.frames) {
      int32_t l1, r1;
      FetchFrame(voice.pcm, voice.format, index + 1, l1, r1);
      l0 += static_cast<int32_t>((static_cast<int64_t>(l1 - l0) * frac) >> 16);
      r0 += static_cast<int32_t>((static_cast<int64_t>(r1 - r0) * frac) >> 16);
    }
    mix[2 * i] += (l0 * voice.gainLeft) >> 15;
    mix[2 * i + 1] += (r0 * voice.gainRight) >> 15;
    voice.position += voice.step;
    ++voice.framesPlayed;
  }
  return count;
}

void Mixer::Render(int16_t* out, int frames) {
  std::lock_guard<std::mutex> lock(mutex_);
  int32_t mix[kChunkFrames * 2];
  PendingEvent pending[kVoices + 4 * kStreamQueue];
  for (int done = 0; done < frames;) {
    const int count = std::min(kChunkFrames, frames - done);
    std::fill(mix, mix + 2 * count, 0);
    int pendingCount = 0;
    for (Voice& v : voices_) {
      // Skipping finished voices also ensures that SampleDone is raised once per sample.
      if (!v.active || v.finished) continue;
      const int played = MixVoice(v, mix, 0, count);
      if (v.finished) pending[pendingCount++] = PendingEvent{played, {MixerEvent::Kind::SampleDone, v.handle, 0}};
    }
    if (streaming_) {
      int at = 0;
      // Short buffers may end several times within one chunk, each one continuing at the exact
      // frame where the last stopped. An unfinished stream here means the chunk is full.
      while (at < count) {
        if (!streamHasBuffer_ && !NextStreamBuffer()) break;  // starved: silence until refilled
        const int played = MixVoice(stream_, mix, at, count - at);
        at += played;
        streamFramesPlayed_ += static_cast<uint64_t>(played);
        if (!stream_.finished) break;
        if (pendingCount < static_cast<int>(std::size(pending))) {
          pending[pendingCount++] = PendingEvent{at, {MixerEvent::Kind::BufferDone, 0, streamTag_}};
        }
        streamHasBuffer_ = false;
      }
    }
    // Notices in the order they happened within the chunk.
    std::stable_sort(pending, pending + pendingCount,
                     [](const PendingEvent& a, const PendingEvent& b) { return a.offset < b.offset; });
    for (int i = 0; i < pendingCount; ++i) QueueEvent(pending[i].event);
    int16_t* dst = out + 2 * done;
    // Clipping comes after all voices are summed in 32 bits, so 30000 + 10000 gives 32767 instead
    // of wrapping to a negative value.
    for (int i = 0; i < 2 * count; ++i) dst[i] = static_cast<int16_t>(std::clamp(mix[i], -32768, 32767));
    done += count;
  }
}
