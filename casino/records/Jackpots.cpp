/*
 * Draws vehicle prizes from a weighted table and runs the shared jackpots from tick to tick. A
 * jackpot starts at its reset value, grows by a random amount and drops back when the tick's draw
 * hits its number. Rules and values are matched by index, while ResetJackpot finds a jackpot by
 * its key.
 */
#include "casino/records/Jackpots.h"

#include "platform/system/Random.h"

namespace {

/// One row of the vehicle draw: the last r of the row, the vehicle kind, the
/// picture pairs to choose from and the worth range in hundreds of dollars.
struct VehicleRow {
  // Rows must stay in rising order, as the first row whose lastDraw is not below r wins: 31 to 35
  // picks the second row.
  int32_t lastDraw;
  int32_t kind;
  int32_t choices;
  int32_t views[3][2];
  int32_t worthLow;
  int32_t worthHigh;
};
constexpr VehicleRow kVehicleRows[] = {
    {30, VehiclePrize::kBoat, 2, {{90070, 90106}, {90071, 90105}}, 150, 199},
    {35, VehiclePrize::kCar, 1, {{90072, 90115}}, 550, 649},
    {50, VehiclePrize::kCar, 3, {{90073, 90111}, {90074, 90112}, {90075, 90113}}, 250, 299},
    {65, VehiclePrize::kCar, 3, {{90076, 90108}, {90077, 90109}, {90078, 90110}}, 350, 499},
    {100, VehiclePrize::kTruck, 1, {{90081, 90114}}, 170, 239},
};
constexpr int32_t kVehicleDrawMax = 100;
constexpr int32_t kWorthStep = 100;
constexpr int32_t kWorthEnding = 99;

}  // namespace

VehiclePrize DrawVehiclePrize() {
  const int32_t r = RandomBetween(1, kVehicleDrawMax);
  for (const VehicleRow& row : kVehicleRows) {
    if (r > row.lastDraw) continue;
    const int32_t pick = row.choices > 1 ? static_cast<int32_t>(RandomRange(static_cast<uint32_t>(row.choices))) : 0;
    VehiclePrize prize;
    prize.kind = row.kind;
    prize.view = row.views[pick][0];
    prize.secondView = row.views[pick][1];
    // A drawn 150 becomes 150 * 100 + 99 = 15099.
    prize.worth = RandomBetween(row.worthLow, row.worthHigh) * kWorthStep + kWorthEnding;
    return prize;
  }
  return VehiclePrize{};
}

Jackpots::Jackpots() {
  for (const JackpotRule& rule : kJackpotRules) ResetJackpot(rule.key);
}

void Jackpots::ResetJackpot(int32_t key) {
  for (int32_t i = 0; i < kJackpotCount; ++i) {
    if (kJackpotRules[i].key == key) values_[i] = kJackpotRules[i].resetValue;
  }
}

void Jackpots::Tick(int32_t frameTime) {
  if (++tickCounter_ >= kJackpotReseedTicks) {
    tickCounter_ = 0;
    ApplicationRandom().Seed(static_cast<uint32_t>(frameTime));
  }
  // One draw serves all five jackpots; their fallsOn numbers differ, so at most one falls per
  // tick.
  const int32_t r = static_cast<int32_t>(RandomRange(kJackpotDraws));
  for (int32_t i = 0; i < kJackpotCount; ++i) {
    const JackpotRule& rule = kJackpotRules[i];
    if (r == rule.fallsOn) {
      ResetJackpot(rule.key);
      continue;
    }
    // Summed in 64 bits so that a large value given to Set cannot overflow before the cap is
    // applied.
    const int64_t grown = int64_t{values_[i]} + RandomRange(static_cast<uint32_t>(rule.growthLimit));
    values_[i] = grown >= kJackpotCap ? kJackpotCap : static_cast<int32_t>(grown);
  }
}
