#pragma once
// Random numbers: an R250 shift-register generator (taps 250 and 103) whose
// state is filled by a Park-Miller minimal-standard generator, and the
// program-wide operations on the application's generator.

#include <bit>
#include <cstdint>

#include "platform/system/Object.h"

class Random : public Object {
 public:
  static constexpr int32_t kWords = 250;
  /// The second tap: word j is mixed with word j + kTap (modulo kWords).
  static constexpr int32_t kTap = 103;

  /// Seeded with 0; every user seeds it again before use.
  Random();

  /// Fills the state from the Park-Miller generator started at `seed`.
  void Seed(uint32_t seed);
  /// The next 32-bit word (inline: the shuffles draw hundreds a deal). The
  /// words of a turn of the register are made together (Refill) and handed out
  /// in order: the same words as one XOR a draw.
  uint32_t Next() {
    if (index_ == kWords) Refill();
    return words_[index_++];
  }
  /// A value in [0, n), drawn by masking and rejection: the mask is the
  /// smallest run of low one bits (at least one) that reaches n. Range(0)
  /// answers 0 without drawing (there is no value to draw from).
  uint32_t Range(uint32_t n) {
    if (n == 0) return 0;
    return RangeMasked(n, RangeMask(n));
  }
  /// The mask Range(n) draws with (n at least 1): a caller drawing many values
  /// below the same n keeps it.
  static uint32_t RangeMask(uint32_t n) { return 0xFFFFFFFFu >> std::countl_zero(n); }
  /// Range(n) with its mask already known.
  uint32_t RangeMasked(uint32_t n, uint32_t mask) {
    uint32_t value;
    do {
      value = Next() & mask;
    } while (value >= n);
    return value;
  }

  /// `count` values drawn as by Range(n) one after another (the same values in
  /// the same order), kept in the generator's own loop: a shuffle's partners.
  void RangeMany(uint32_t n, uint32_t* out, int32_t count);

  uint32_t GetSeed() const { return seed_; }

  /// One step of the Park-Miller minimal standard generator (Schrage's method);
  /// a state of 0 stays 0.
  static uint32_t NextLcg(uint32_t state);

 private:
  /// One turn of the register: word j becomes itself XOR word j + kTap
  /// (modulo kWords), for j from 0 up, so the last words mix in the new first
  /// ones. Index 0 next.
  void Refill();

  uint32_t seed_ = 0;
  // The words handed out next, from index_ on; at index_ == kWords the turn is
  // spent and the next draw makes the next one.
  uint32_t words_[kWords] = {};
  int32_t index_ = kWords;
  uint32_t lcg_ = 0;
};

/// Makes `random` the generator behind RandomRange (the application does so while
/// it exists; null goes back to the fallback generator, seeded from the clock).
void SetApplicationRandom(Random* random);
/// The generator RandomRange draws from now.
Random& ApplicationRandom();

/// 0 when n is 0, else the application generator's Range(n).
uint32_t RandomRangeChecked(uint32_t n);
/// A random integer in [0, n) (0 for n = 0): the random source of all game logic
/// without a generator of its own.
uint32_t RandomRange(uint32_t n);
/// A value in [a, b]. Given b < a, a value in [b, a]; for the full 32-bit range,
/// any value.
int32_t RandomBetween(int32_t a, int32_t b);
/// A value in [a, b] other than c; 0 without drawing when c lies outside [a, b];
/// when a = b the one value, even though it equals c.
int32_t RandomBetweenExcept(int32_t a, int32_t b, int32_t c);
