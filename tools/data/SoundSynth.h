#pragma once
// Sound effects by synthesis: tones with pitch sweeps, filtered noise bursts and
// simple envelopes mixed into a mono buffer, written out as 16-bit PCM for WAVE
// resources. Noise comes from a fixed-seed generator, so every build makes the
// same samples.

#include <cstdint>
#include <vector>

#include "platform/sound/SoundData.h"

enum class Waveform { Sine, Square, Triangle, Sawtooth };

/// Attack, hold and an exponential decay of a sound's loudness, in seconds; the
/// decay time is the time to fall to about a thousandth.
struct Envelope {
  double attack = 0.002;
  double hold = 0.0;
  double decay = 0.2;
  /// Loudness 0..1 at time t (seconds from the sound's start).
  double At(double t) const;
};

class SoundSynth {
 public:
  /// A silent buffer of that length.
  SoundSynth(uint16_t rate, double seconds);

  uint16_t Rate() const { return rate_; }
  size_t Length() const { return samples_.size(); }
  const std::vector<float>& Samples() const { return samples_; }

  /// Mixes in a tone from `start` for `duration` seconds whose pitch sweeps
  /// exponentially from `fromHz` to `toHz`.
  void Tone(double start, double duration, double fromHz, double toHz, double amplitude, Waveform wave,
            const Envelope& envelope);
  /// Mixes in white noise through a one-pole low-pass filter at `cutoffHz`
  /// (0 for unfiltered).
  void Noise(double start, double duration, double amplitude, double cutoffHz, const Envelope& envelope);
  /// Scales the buffer so that its loudest sample reaches `peak` (0..1).
  void Normalise(double peak);

  /// The buffer as 16-bit mono PCM, clipped to the sample range.
  PcmSound ToPcm16() const;

 private:
  uint16_t rate_;
  std::vector<float> samples_;
  uint32_t seed_ = 0x2545f491u;
};
