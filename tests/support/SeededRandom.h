#pragma once
// Installs a seeded application generator for the life of a test or fixture;
// the fallback generator is back afterwards. Any game's tests may use it.

#include "platform/system/Random.h"

namespace tavlotest {

class SeededRandom {
 public:
  explicit SeededRandom(uint32_t seed) {
    random_.Seed(seed);
    SetApplicationRandom(&random_);
  }
  ~SeededRandom() { SetApplicationRandom(nullptr); }
  SeededRandom(const SeededRandom&) = delete;
  SeededRandom& operator=(const SeededRandom&) = delete;
  void Seed(uint32_t seed) { random_.Seed(seed); }

 private:
  Random random_;
};

}  // namespace tavlotest
