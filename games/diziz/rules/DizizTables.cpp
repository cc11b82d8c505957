/*
 * Holds the draw and pay tables: the outcome probabilities add up to 0.3363, leaving 0.6637 for a
 * loss, and the wish probabilities to 1.
 */
#include "games/diziz/rules/DizizTables.h"

namespace diziz {

const double kOutcomeProbability[kSymbolCount] = {0.0001, 0.0002, 0.001, 0.005, 0.01, 0.035, 0.085, 0.2};

const int32_t kPay[kWishSymbol][kMaxCoins] = {
    {200, 500, 1500}, {100, 250, 500}, {25, 50, 75}, {18, 36, 54}, {14, 28, 42}, {5, 10, 15}, {2, 4, 6},
};

const int32_t kWishMultiplier[kWishCount] = {2, 3, 5, 7, 10, 25};
const double kWishProbability[kWishCount] = {0.52, 0.3, 0.1, 0.05, 0.02, 0.01};

}  // namespace diziz
