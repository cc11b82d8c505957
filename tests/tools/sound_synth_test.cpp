// Sound effects by synthesis: pitch, envelopes, noise and the PCM they become.

#include <gtest/gtest.h>

#include <cmath>

#include "tools/data/SoundSynth.h"

namespace {

// Counts sign changes between neighbouring samples in the range, stopping at the end of the buffer
// if that comes first. A sample of exactly zero counts as positive, so touching zero from above
// adds nothing.
int ZeroCrossings(const std::vector<float>& s, size_t from, size_t to) {
  int n = 0;
  for (size_t i = from + 1; i < to && i < s.size(); ++i) n += (s[i - 1] < 0) != (s[i] < 0);
  return n;
}

TEST(SoundSynth, TonesHaveTheirPitchAndSweep) {
  struct Case {
    Waveform wave;
    double from, to;
    int crossingsFirstHalf, crossingsSecondHalf;  // over 0.05 s each
  };
  // A tone crosses zero twice a cycle, so 440 Hz gives 440 * 2 * 0.05 = 44. The sweep's counts fit
  // a pitch rising by equal ratios, 200 to 400 to 800 Hz; a straight-line rise would give about 35
  // and 65, outside the tolerance of 3.
  const Case cases[] = {{Waveform::Sine, 440, 440, 44, 44},
                        {Waveform::Square, 440, 440, 44, 44},
                        {Waveform::Triangle, 200, 200, 20, 20},
                        {Waveform::Sine, 200, 800, 28, 57}};
  for (const Case& c : cases) {
    SoundSynth synth(22050, 0.1);
    synth.Tone(0, 0.1, c.from, c.to, 0.5, c.wave, Envelope{0, 1.0, 1.0});
    const size_t half = synth.Length() / 2;
    EXPECT_NEAR(ZeroCrossings(synth.Samples(), 0, half), c.crossingsFirstHalf, 3) << c.from << " " << c.to;
    EXPECT_NEAR(ZeroCrossings(synth.Samples(), half, synth.Length()), c.crossingsSecondHalf, 3)
        << c.from << " " << c.to;
  }
}

TEST(SoundSynth, EnvelopeRisesHoldsAndDecays) {
  const Envelope e{0.01, 0.02, 0.1};
  EXPECT_EQ(e.At(-1), 0.0);
  EXPECT_NEAR(e.At(0.005), 0.5, 1e-9);
  EXPECT_EQ(e.At(0.02), 1.0);
  // The rise and hold end at 0.01 + 0.02 = 0.03 s, and one decay time later the level is down to a
  // thousandth.
  EXPECT_NEAR(e.At(0.03 + 0.1), 0.001, 0.0005);
  EXPECT_LT(e.At(0.2), e.At(0.1));
}

TEST(SoundSynth, NoiseIsTheSameEveryBuildAndNormalisesToItsPeak) {
  auto make = [] {
    SoundSynth s(11025, 0.2);
    s.Noise(0.01, 0.15, 1.0, 2000, Envelope{0.001, 0, 0.1});
    s.Normalise(0.8);
    return s.ToPcm16();
  };
  const PcmSound a = make(), b = make();
  EXPECT_EQ(a.pcm, b.pcm);
  EXPECT_EQ(a.format, kSoundFormat16Mono);
  EXPECT_EQ(a.rate, 11025);
  EXPECT_EQ(a.length, 2205u);
  int peak = 0;
  for (size_t i = 0; i + 1 < a.pcm.size(); i += 2)
    peak = std::max(peak, std::abs(static_cast<int16_t>(a.pcm[i] | (a.pcm[i + 1] << 8))));
  EXPECT_NEAR(peak, 0.8 * 32767, 2);
  // Nothing before the start.
  EXPECT_EQ(a.pcm[0], 0);
  // The noise starts at 0.01 s, about frame 110, so both bytes of the first sample stay zero.
  EXPECT_EQ(a.pcm[1], 0);
}

TEST(SoundSynth, LoudMixesClipInsteadOfWrapping) {
  SoundSynth s(22050, 0.01);
  s.Tone(0, 0.01, 100, 100, 3.0, Waveform::Square, Envelope{0, 1, 1});
  const PcmSound pcm = s.ToPcm16();
  // Bytes 2 and 3 hold the second sample, well inside the positive half of the 100 Hz cycle, where
  // an amplitude of 3.0 is far beyond full scale.
  const int16_t first = static_cast<int16_t>(pcm.pcm[2] | (pcm.pcm[3] << 8));
  EXPECT_EQ(first, 32767);
}

}  // namespace
