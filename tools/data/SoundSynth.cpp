#include "tools/data/SoundSynth.h"

#include <algorithm>
#include <cmath>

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

void SoundSynth::Tone(double start, double duration, double fromHz, double toHz, double amplitude,
                      Waveform wave, const Envelope& envelope) {
  const size_t first = static_cast<size_t>(std::max(0.0, start) * rate_);
  const size_t count = static_cast<size_t>(std::max(0.0, duration) * rate_);
  double phase = 0;
  for (size_t i = 0; i < count && first + i < samples_.size(); ++i) {
    const double t = static_cast<double>(i) / rate_;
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
