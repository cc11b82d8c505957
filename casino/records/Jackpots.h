#pragma once
// The progressive jackpots that the slot machines share and the vehicle prize
// some machines offer. They live only while the program runs.

#include <cstdint>

#include "casino/records/CasinoTables.h"

/// The car, boat or truck on offer.
struct VehiclePrize {
  enum Kind : int32_t { kBoat = 0, kCar = 1, kTruck = 2 };
  int32_t kind = kBoat;
  /// Picture of the vehicle (nothing reads it).
  int32_t view = 0;
  /// The picture the slot machines show.
  int32_t secondView = 0;
  /// Dollars; always ends in 99.
  int32_t worth = 0;
};

/// A new prize from the application's generator.
VehiclePrize DrawVehiclePrize();

class Jackpots {
 public:
  Jackpots();

  /// The jackpot of that key to its reset value; any other key changes nothing.
  void ResetJackpot(int32_t key);
  /// One jackpot tick: the reseed counter, one draw deciding which (if any)
  /// jackpot falls, growth for the others; `frameTime` seeds the application's
  /// generator every 200th tick.
  void Tick(int32_t frameTime);
  int32_t Get(int32_t index) const { return index >= 0 && index < kJackpotCount ? values_[index] : 0; }
  void Set(int32_t index, int32_t dollars) {
    if (index >= 0 && index < kJackpotCount) values_[index] = dollars;
  }
  int32_t GetTickCounter() const { return tickCounter_; }

 private:
  int32_t values_[kJackpotCount] = {};
  int32_t tickCounter_ = 0;
};
