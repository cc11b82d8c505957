#pragma once
// Where the craps decisions draw their random numbers: the application's
// generator in the game, a seeded generator in the simulator, a script of
// draws in the tests.

#include <cstdint>

#include "platform/system/Random.h"

namespace craps {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  /// A value in [0, n); 0 for n = 0.
  virtual uint32_t Range(uint32_t n) = 0;
};

/// Draws from a generator the caller owns.
class GeneratorSource : public RandomSource {
 public:
  explicit GeneratorSource(Random& random) : random_(random) {}
  uint32_t Range(uint32_t n) override { return random_.Range(n); }

 private:
  Random& random_;
};

/// Draws from the application's generator (RandomRange).
class ApplicationSource : public RandomSource {
 public:
  uint32_t Range(uint32_t n) override { return RandomRange(n); }
};

}  // namespace craps
