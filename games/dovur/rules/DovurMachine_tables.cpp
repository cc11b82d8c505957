// The machine's tables: the outcome and multiplier chances as stored
// fractions, the pay for three alike by coins bet, and the dial's faces.

#include "games/dovur/rules/DovurMachine.h"

namespace dovur {

const double kOutcomeChance[kSymbolCount] = {0.1, 0.1, 0.04, 0.01, 0.005, 0.002, 0.00025, 0.0001};
const double kMultiplierChance[kMultiplierCount] = {0.4, 0.3, 0.2, 0.1};
const int32_t kMultiplier[kMultiplierCount] = {2, 3, 5, 10};
const int32_t kPayTable[kSymbolCount][kMaxCoins] = {
    {0, 0, 0},     {2, 4, 6},     {5, 10, 15},    {14, 28, 42},
    {18, 36, 54},  {25, 50, 75},  {100, 250, 500}, {200, 600, 1500},
};
const int32_t kDialMultiplier[kDialPositions] = {3, 0, 2, 0, 1, 0, 1, 2, 0, 1};

}  // namespace dovur
