#pragma once
// The tables' chance: every shuffle, die and wheel is drawn from the kernel's
// cryptographic generator (getrandom), never from a clock-seeded generator a
// player could reproduce. Draws are uniform: a value that would favour the low
// numbers of a range is drawn again rather than folded in by a modulo.

#include <cstddef>
#include <cstdint>
#include <utility>

namespace tabled {

class SecureRandom {
 public:
  /// Fills `length` bytes from the kernel's generator (blocks only until it is
  /// seeded at boot; aborts the server if the kernel refuses, as no table may
  /// deal without it).
  static void Fill(void* buffer, size_t length);
  /// A uniform integer in 0..bound-1; 0 for a bound of 0 or 1.
  static uint32_t Below(uint32_t bound);
  /// A uniform integer in lo..hi (inclusive); lo when hi < lo.
  static int32_t Range(int32_t lo, int32_t hi);
  /// Fisher–Yates: every order of the `count` items equally likely.
  template <class T>
  static void Shuffle(T* items, size_t count) {
    for (size_t i = count; i > 1; --i) {
      const size_t j = Below(static_cast<uint32_t>(i));
      std::swap(items[i - 1], items[j]);
    }
  }
};

}  // namespace tabled
