// The mixer: resampling, loops, pan, voices, stream buffers and the order of its
// notices.
#include "platform/sound/Mixer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/sound/SoundData.h"

namespace {

// The output is interleaved, left then right, so frame i is at 2 * i and 2 * i + 1. The mixer
// keeps its position, and a second call carries on where the first stopped.
std::vector<int16_t> Render(Mixer& mixer, int frames) {
  std::vector<int16_t> out(static_cast<size_t>(frames) * 2);
  mixer.Render(out.data(), frames);
  return out;
}

// Taking a notice removes it, so a second call returns only what was raised since the first.
std::vector<MixerEvent> Events(Mixer& mixer) {
  std::vector<MixerEvent> events;
  MixerEvent e;
  while (mixer.TakeEvent(e)) events.push_back(e);
  return events;
}

/// 16-bit mono PCM holding 1, 2, 3, ... scaled by `scale`.
std::vector<uint8_t> Ramp16(uint32_t frames, int scale = 10) {
  std::vector<uint8_t> pcm(frames * 2);
  for (uint32_t i = 0; i < frames; ++i) {
    // Counting from 1 keeps every frame non-zero, which SoundingFrames needs to find the end of a
    // sound. The largest value, frames * scale, has to stay within 32767 or the ramp wraps to
    // negative.
    const int16_t v = static_cast<int16_t>((i + 1) * scale);
    pcm[2 * i] = static_cast<uint8_t>(v & 0xFF);
    pcm[2 * i + 1] = static_cast<uint8_t>((v >> 8) & 0xFF);
  }
  return pcm;
}

MixerSample Sample(const std::vector<uint8_t>& pcm, int32_t format, uint32_t rate, int32_t loops = 0) {
  MixerSample s;
  // The sample only points at the caller's bytes, so the tests keep each PCM vector in a named
  // variable that outlives the mixer's use of it.
  s.pcm = pcm.data();
  s.format = format;
  // The length is in frames, not bytes: 200 bytes are 100 frames both as 16-bit mono and as 8-bit
  // stereo.
  s.frames = static_cast<uint32_t>(pcm.size()) / static_cast<uint32_t>(SoundBlockAlign(format));
  s.rate = rate;
  s.loopCount = loops;
  // 0x7FFF is full volume but not quite unity. The mixer multiplies by it and shifts right by 15,
  // so 300 comes out as 299.
  s.volumeLeft = s.volumeRight = 0x7FFF;
  return s;
}

/// Frames from the start of `out` until both sides stay silent.
int SoundingFrames(const std::vector<int16_t>& out) {
  int last = 0;
  for (size_t i = 0; i < out.size() / 2; ++i) {
    // Silent frames in the middle are counted, since only the last non-zero frame matters. A sound
    // that ends in zero samples would measure short.
    if (out[2 * i] != 0 || out[2 * i + 1] != 0) last = static_cast<int>(i) + 1;
  }
  return last;
}

TEST(Mixer, PlaysEachFormatAtItsRateAndLoops) {
  const std::vector<uint8_t> mono16 = Ramp16(100);
  std::vector<uint8_t> stereo8(200);
  // Left is 200 and right is 60, both away from the 8-bit midpoint of 128, so no frame is silent.
  for (size_t i = 0; i < stereo8.size(); ++i) stereo8[i] = static_cast<uint8_t>(i % 2 == 0 ? 200 : 60);
  struct Case {
    const char* name;
    MixerSample sample;
    int frames;  // device frames it sounds for
  } cases[] = {
      {"22050 once", Sample(mono16, kSoundFormat16Mono, 22050), 100},
      {"11025 twice as long", Sample(mono16, kSoundFormat16Mono, 11025), 200},
      {"44100 half as long", Sample(mono16, kSoundFormat16Mono, 44100), 50},
      {"loop count 2: three passes", Sample(mono16, kSoundFormat16Mono, 22050, 2), 300},
      {"8-bit stereo", Sample(stereo8, kSoundFormat8Stereo, 22050), 100},
  };
  for (const Case& c : cases) {
    Mixer mixer;
    const uint16_t handle = mixer.StartSample(c.sample);
    ASSERT_NE(handle, 0) << c.name;
    // 1000 frames outlast the longest case, 300, so each sample has ended and raised its notice by
    // the time of the checks.
    const std::vector<int16_t> out = Render(mixer, 1000);
    EXPECT_EQ(SoundingFrames(out), c.frames) << c.name;
    // The count is in bytes of device output, 4 per 16-bit stereo frame, whatever the format of
    // the sample. The 11025 case holds 200 bytes but reports 800. The handle still answers after
    // the sound has ended, because it hasn't been freed.
    EXPECT_EQ(mixer.BytesProcessed(handle), c.frames * 4) << c.name;
    EXPECT_FALSE(mixer.IsPlaying(handle)) << c.name;
    const std::vector<MixerEvent> events = Events(mixer);
    // A looped sample raises one notice at its very end, not one per pass.
    ASSERT_EQ(events.size(), 1u) << c.name;
    EXPECT_EQ(events[0].kind, MixerEvent::Kind::SampleDone) << c.name;
    EXPECT_EQ(events[0].handle, handle) << c.name;
  }
}

TEST(Mixer, SamplesAtTheDeviceRateComeOutUnchanged) {
  const std::vector<uint8_t> pcm = Ramp16(64, 300);
  Mixer mixer;
  mixer.StartSample(Sample(pcm, kSoundFormat16Mono, 22050));
  const std::vector<int16_t> out = Render(mixer, 64);
  for (int i = 0; i < 64; ++i) {
    // The product is formed before the shift, and its largest value, 19200 * 32767, still fits an
    // int.
    EXPECT_EQ(out[2 * i], (i + 1) * 300 * 0x7FFF >> 15) << i;
    EXPECT_EQ(out[2 * i + 1], out[2 * i]) << i;
  }
  // An 8-bit sample is unsigned around 128.
  const std::vector<uint8_t> eight = {128, 255, 0};
  Mixer mixer8;
  mixer8.StartSample(Sample(eight, kSoundFormat8Mono, 22050));
  const std::vector<int16_t> out8 = Render(mixer8, 3);
  EXPECT_EQ(out8[0], 0);
  // Indexes 0, 2 and 4 are the left side of the three frames. Byte 255 becomes 127 * 256 = 32512
  // and byte 0 becomes -32768, each before the volume is applied.
  EXPECT_GT(out8[2], 32000);
  EXPECT_LT(out8[4], -32000);
}

TEST(Mixer, PanMovesTheSoundBetweenTheSides) {
  const std::vector<uint8_t> pcm = Ramp16(10, 1000);
  struct Case {
    uint32_t pan;
    bool left, right;
  } cases[] = {{0, true, false}, {0xFFFF, false, true}, {0x8000, true, true}};
  for (const Case& c : cases) {
    Mixer mixer;
    MixerSample s = Sample(pcm, kSoundFormat16Mono, 22050);
    s.pan = c.pan;
    mixer.StartSample(s);
    const std::vector<int16_t> out = Render(mixer, 10);
    // Indexes 18 and 19 are the two sides of the tenth frame, whose ramp value is 10 * 1000. Full
    // volume turns that into 9999. The centre pan gives this full value on both sides rather than
    // half on each.
    const int full = 10000 * 0x7FFF >> 15;
    EXPECT_EQ(out[18], c.left ? full : 0) << c.pan;
    EXPECT_EQ(out[19], c.right ? full : 0) << c.pan;
  }
}

TEST(Mixer, SixteenVoicesAndDistinctHandles) {
  const std::vector<uint8_t> pcm = Ramp16(10);
  Mixer mixer;
  std::vector<uint16_t> handles;
  // A loop count of -1 never runs out, so all the voices stay taken and the next start has to fail
  // with handle 0.
  for (int i = 0; i < Mixer::kVoices; ++i) handles.push_back(mixer.StartSample(Sample(pcm, kSoundFormat16Mono, 22050, -1)));
  EXPECT_EQ(mixer.StartSample(Sample(pcm, kSoundFormat16Mono, 22050)), 0) << "a 17th voice";
  for (size_t i = 0; i < handles.size(); ++i) {
    EXPECT_NE(handles[i], 0);
    for (size_t j = 0; j < i; ++j) EXPECT_NE(handles[i], handles[j]);
  }
  // Endless voices play on until freed; a freed handle is unknown afterwards.
  Render(mixer, 5000);
  EXPECT_TRUE(mixer.IsPlaying(handles[3]));
  // The count runs on across passes: 5000 frames give 20000 bytes, though the sample itself is
  // only 10 frames long.
  EXPECT_EQ(mixer.BytesProcessed(handles[3]), 5000 * 4);
  mixer.FreeSample(handles[3]);
  EXPECT_EQ(mixer.BytesProcessed(handles[3]), -1);
  const uint16_t again = mixer.StartSample(Sample(pcm, kSoundFormat16Mono, 22050));
  EXPECT_NE(again, 0);
  // A holder of the freed handle must not end up controlling the new sound that took over the
  // voice.
  EXPECT_NE(again, handles[3]) << "a new sample never reuses a handle at once";
}

TEST(Mixer, NoticesComeInTheOrderThingsEnded) {
  // Voice 0 plays longest; voice 2 ends first. One render covers all three ends.
  const std::vector<uint8_t> longer = Ramp16(300), middle = Ramp16(200), shorter = Ramp16(100);
  Mixer mixer;
  // The voices are started in the opposite order to their ends, at frames 300, 200 and 100.
  // Notices given out in voice order would therefore come as a, b, c and fail.
  const uint16_t a = mixer.StartSample(Sample(longer, kSoundFormat16Mono, 22050));
  const uint16_t b = mixer.StartSample(Sample(middle, kSoundFormat16Mono, 22050));
  const uint16_t c = mixer.StartSample(Sample(shorter, kSoundFormat16Mono, 22050));
  MixerSample streamShape;
  streamShape.format = kSoundFormat8Mono;
  mixer.StartStream(streamShape);
  // The stream plays one mono byte per device frame, so this buffer ends at frame 150, between the
  // ends of c and b.
  const std::vector<uint8_t> block(150, 200);
  mixer.AddStreamBuffer(7, block.data(), 150);
  Render(mixer, 400);
  const std::vector<MixerEvent> events = Events(mixer);
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events[0].handle, c);
  EXPECT_EQ(events[1].kind, MixerEvent::Kind::BufferDone);
  EXPECT_EQ(events[1].buffer, 7);
  EXPECT_EQ(events[2].handle, b);
  EXPECT_EQ(events[3].handle, a);
}

TEST(Mixer, StreamPlaysItsBuffersBackToBack) {
  Mixer mixer;
  MixerSample shape;
  shape.format = kSoundFormat8Mono;
  mixer.StartStream(shape);
  std::vector<uint8_t> first(300), second(200);
  for (size_t i = 0; i < first.size(); ++i) first[i] = static_cast<uint8_t>(i % 251);
  // This buffer opens at 255 where the first one closes at 48, so a frame lost or repeated at the
  // join shows up as a wrong value.
  for (size_t i = 0; i < second.size(); ++i) second[i] = static_cast<uint8_t>(255 - i % 200);
  ASSERT_TRUE(mixer.AddStreamBuffer(1, first.data(), 300));
  // An empty buffer is accepted with null data. It takes up no frames but still gets its own
  // notice, in its turn between 1 and 3.
  ASSERT_TRUE(mixer.AddStreamBuffer(2, nullptr, 0));
  ASSERT_TRUE(mixer.AddStreamBuffer(3, second.data(), 200));
  // Rendered in odd-sized pieces, so buffer ends fall inside renders.
  std::vector<int16_t> out;
  // The pieces add up to 600 frames: 300 for the first buffer, 200 for the second and 100 with
  // nothing left to play.
  for (int piece : {7, 293, 1, 99, 100, 100}) {
    const std::vector<int16_t> part = Render(mixer, piece);
    out.insert(out.end(), part.begin(), part.end());
  }
  std::vector<uint8_t> expected(first);
  expected.insert(expected.end(), second.begin(), second.end());
  for (size_t i = 0; i < expected.size(); ++i) {
    // Each byte is centred on 128, widened to 16 bits and scaled by the volume: 200 becomes 72 *
    // 256 = 18432, then 18431.
    ASSERT_EQ(out[2 * i], ((static_cast<int>(expected[i]) - 128) * 256 * 0x7FFF) >> 15) << i;
  }
  // Starved: silence, and the stream's count stops.
  for (size_t i = expected.size(); i < 600; ++i) ASSERT_EQ(out[2 * i], 0) << i;
  EXPECT_EQ(mixer.StreamBytesProcessed(), 500 * 4);
  const std::vector<MixerEvent> events = Events(mixer);
  ASSERT_EQ(events.size(), 3u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(events[i].buffer, i + 1);
  // The queue holds eight; a stopped stream forgets its buffers without notices.
  for (int i = 0; i < Mixer::kStreamQueue; ++i) EXPECT_TRUE(mixer.AddStreamBuffer(10 + i, first.data(), 300));
  EXPECT_FALSE(mixer.AddStreamBuffer(99, first.data(), 300));
  mixer.StopStream();
  // 1000 frames would have finished three of the 300-frame buffers, so an empty event list shows
  // that the stop dropped them.
  Render(mixer, 1000);
  EXPECT_TRUE(Events(mixer).empty());
  EXPECT_FALSE(mixer.AddStreamBuffer(1, first.data(), 300));
}

}  // namespace
