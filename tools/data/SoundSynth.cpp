/*
 * Mixes synthesised sounds into one mono float buffer and turns it into 16-bit PCM. Tone, Noise
 * and BandNoise add to the samples already there, so calls may overlap in time, and whatever runs
 * past the buffer's end is dropped; Impact is built from Tone and BandNoise. Noise, BandNoise and
 * Random draw on the same generator state, so adding or reordering such calls changes the noise of
 * later ones. Levels may pass 1 while mixing. FadeEnds, MakeLoop and Normalise rework what is
 * already mixed, so they belong after the mixing and before ToPcm16, which clips.
 */
#include "tools/data/SoundSynth.h"

#include <algorithm>
#include <cmath>

// Walks through the stages by taking each one's length off t. With attack 0.002, hold 0 and decay
// 0.2, t = 0.001 gives 0.5, and t = 0.102 is 0.1 into the decay, giving e^-3.45 or about 0.03. The
// decay itself never reaches zero, so the caller's duration ends the sound.
double Envelope::At(double t) const {
  if (t < 0) return 0;
  if (t < attack) return attack > 0 ? t / attack : 1.0;
  t -= attack;
  if (t < hold) return 1.0;
  t -= hold;
  if (decay <= 0) return 0;
  return std::exp(-6.9 * t / decay);  // e^-6.9 is about 1/1000
}

SoundSynth::SoundSynth(uint16_t rate, double seconds)
    : rate_(rate), samples_(static_cast<size_t>(std::max(0.0, seconds) * rate + 0.5), 0.0f) {}

SoundSynth::SoundSynth(uint16_t rate, double seconds, uint32_t seed) : SoundSynth(rate, seconds) {
  // The multiplier is odd, so different seeds give different starting states; seed 0 starts where
  // the other constructor does.
  seed_ = seed * 2654435761u + 0x2545f491u;
}

double SoundSynth::Random() {
  seed_ = seed_ * 1664525u + 1013904223u;
  // Uses the upper 24 bits, since the low bits of such a generator repeat after short cycles;
  // dividing by 2^24 keeps the result below 1.
  return static_cast<double>(seed_ >> 8) / static_cast<double>(1u << 24);
}

void SoundSynth::BandNoise(double start, double duration, double amplitude, double lowHz, double highHz,
                           const Envelope& envelope) {
  const size_t first = static_cast<size_t>(std::max(0.0, start) * rate_);
  const size_t count = static_cast<size_t>(std::max(0.0, duration) * rate_);
  const double kl = 1.0 - std::exp(-2 * M_PI * std::max(1.0, lowHz) / rate_);
  const double kh = 1.0 - std::exp(-2 * M_PI * std::min(highHz, rate_ * 0.45) / rate_);
  double h1 = 0, h2 = 0, l1 = 0, l2 = 0;
  for (size_t i = 0; i < count && first + i < samples_.size(); ++i) {
    const double white = Random() * 2 - 1;
    h1 += kh * (white - h1);
    h2 += kh * (h1 - h2);
    l1 += kl * (h2 - l1);
    l2 += kl * (l1 - l2);
    // What passes the upper filter pair, less what also passes the lower pair, leaves the band
    // between them.
    const double band = h2 - l2;
    samples_[first + i] += static_cast<float>(band * amplitude * envelope.At(static_cast<double>(i) / rate_));
  }
}

void SoundSynth::Impact(double start, const std::vector<double>& hz, double decay, double amplitude) {
  double weight = 1.0;
  for (double f : hz) {
    // Higher partials die sooner.
    Tone(start, decay * 1.5, f, f, amplitude * weight, Waveform::Sine, Envelope{0.0005, 0, decay * (0.5 + 0.5 * weight)});
    // Weights run 1, 0.7, 0.49, so with decay 0.2 the partials ring for 0.2, 0.17 and 0.149
    // seconds.
    weight *= 0.7;
  }
  BandNoise(start, 0.01, amplitude * 1.2, 1500, 9000, Envelope{0.0002, 0, 0.006});
}

void SoundSynth::FadeEnds(double inSeconds, double outSeconds) {
  const size_t n = samples_.size();
  const size_t in = std::min(n, static_cast<size_t>(inSeconds * rate_));
  const size_t out = std::min(n, static_cast<size_t>(outSeconds * rate_));
  for (size_t i = 0; i < in; ++i) samples_[i] *= static_cast<float>(static_cast<double>(i) / in);
  for (size_t i = 0; i < out; ++i) samples_[n - 1 - i] *= static_cast<float>(static_cast<double>(i) / out);
}

void SoundSynth::MakeLoop(double fadeSeconds) {
  const size_t fade = std::min(samples_.size() / 2, static_cast<size_t>(fadeSeconds * rate_));
  if (fade == 0) return;
  const size_t length = samples_.size() - fade;
  // The tail (what would follow the loop's end) fades in over the start, and the
  // start fades out under it: at sample 0 the tail's first sample carries on from
  // the end exactly, and by `fade` the start is itself again.
  for (size_t i = 0; i < fade; ++i) {
    const float w = static_cast<float>(i) / fade;
    samples_[i] = w * samples_[i] + (1 - w) * samples_[length + i];
  }
  samples_.resize(length);
}

void SoundSynth::Tone(double start, double duration, double fromHz, double toHz, double amplitude,
                      Waveform wave, const Envelope& envelope) {
  const size_t first = static_cast<size_t>(std::max(0.0, start) * rate_);
  const size_t count = static_cast<size_t>(std::max(0.0, duration) * rate_);
  double phase = 0;
  for (size_t i = 0; i < count && first + i < samples_.size(); ++i) {
    const double t = static_cast<double>(i) / rate_;
    // Equal times give equal pitch ratios: a sweep from 400 to 100 Hz passes 200 halfway. Both
    // pitches must be above zero.
    const double hz = fromHz * std::pow(toHz / fromHz, duration > 0 ? t / duration : 0.0);
    phase += hz / rate_;
    phase -= std::floor(phase);
    double v = 0;
    switch (wave) {
      case Waveform::Sine: v = std::sin(2 * M_PI * phase); break;
      case Waveform::Square: v = phase < 0.5 ? 1.0 : -1.0; break;
      case Waveform::Triangle: v = phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase; break;
      case Waveform::Sawtooth: v = 2 * phase - 1; break;
    }
    samples_[first + i] += static_cast<float>(v * amplitude * envelope.At(t));
  }
}

void SoundSynth::Noise(double start, double duration, double amplitude, double cutoffHz,
                       const Envelope& envelope) {
  const size_t first = static_cast<size_t>(std::max(0.0, start) * rate_);
  const size_t count = static_cast<size_t>(std::max(0.0, duration) * rate_);
  const double k = cutoffHz > 0 ? 1.0 - std::exp(-2 * M_PI * cutoffHz / rate_) : 1.0;
  double filtered = 0;
  for (size_t i = 0; i < count && first + i < samples_.size(); ++i) {
    seed_ = seed_ * 1664525u + 1013904223u;
    const double white = static_cast<double>(seed_ >> 8) / static_cast<double>(1u << 24) * 2 - 1;
    filtered += k * (white - filtered);
    samples_[first + i] += static_cast<float>(filtered * amplitude * envelope.At(static_cast<double>(i) / rate_));
  }
}

void SoundSynth::Normalise(double peak) {
  float loudest = 0;
  for (float s : samples_) loudest = std::max(loudest, std::fabs(s));
  // A silent buffer stays as it is, which also avoids dividing by zero.
  if (loudest <= 0) return;
  const float scale = static_cast<float>(peak / loudest);
  for (float& s : samples_) s *= scale;
}

PcmSound SoundSynth::ToPcm16() const {
  PcmSound out;
  out.format = kSoundFormat16Mono;
  out.rate = rate_;
  out.length = static_cast<uint32_t>(samples_.size());
  out.pcm.reserve(samples_.size() * 2);
  for (float s : samples_) {
    const int32_t v = static_cast<int32_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    out.pcm.push_back(static_cast<uint8_t>(v));
    out.pcm.push_back(static_cast<uint8_t>(v >> 8));
  }
  return out;
}

PcmSound SoundSynth::ToEffect(double peak) {
  // Fading comes first because it can lower the loudest sample; Normalise then measures what is
  // left and still reaches the peak.
  FadeEnds(0.002, 0.015);
  Normalise(peak);
  return ToPcm16();
}
