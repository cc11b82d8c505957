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
  /// The same, with its own noise seed, so sounds of one family differ.
  SoundSynth(uint16_t rate, double seconds, uint32_t seed);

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
  /// Mixes in noise through a band-pass between `lowHz` and `highHz` (two
  /// one-pole filters each side, so the band's edges fall off steeply enough for
  /// felt, card and ball sounds).
  void BandNoise(double start, double duration, double amplitude, double lowHz, double highHz,
                 const Envelope& envelope);
  /// Mixes in a struck object: damped sine partials at `hz`, each weaker than
  /// the one before, ringing for `decay` seconds (to a thousandth); the strike
  /// itself is a short burst of bright noise.
  void Impact(double start, const std::vector<double>& hz, double decay, double amplitude);
  /// Scales the buffer so that its loudest sample reaches `peak` (0..1).
  void Normalise(double peak);
  /// Fades the first `inSeconds` in and the last `outSeconds` out, so that the
  /// sound starts and ends in silence.
  void FadeEnds(double inSeconds, double outSeconds);
  /// Makes the buffer loop without a seam: its last `fadeSeconds` are blended
  /// into its start and cut off, so the end runs on into the beginning. The
  /// buffer gets shorter by that much.
  void MakeLoop(double fadeSeconds);
  /// The next number of the buffer's noise generator, 0 <= r < 1 (for
  /// randomness that is the same every build).
  double Random();

  /// The buffer as 16-bit mono PCM, clipped to the sample range.
  PcmSound ToPcm16() const;
  /// A finished effect: brought to `peak`, its ends faded (2 ms in, 15 ms out),
  /// as 16-bit PCM.
  PcmSound ToEffect(double peak);

 private:
  uint16_t rate_;
  std::vector<float> samples_;
  uint32_t seed_ = 0x2545f491u;
};
