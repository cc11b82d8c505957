/*
 * Holds the odds and pays, indexed by symbol, and the bonus pay, indexed by how many distinct
 * symbols were collected.
 */
#include "games/doro/rules/DoroTables.h"

namespace doro {

const double kOutcomeProbability[kSymbolCount] = {0.00002, 0.00001, 0.00005, 0.0003, 0.0015,
                                                  0.004,   0.01,    0.05,    0.025,  0.03};

const int32_t kPayPerCoin[kSymbolCount] = {2500, 5000, 1000, 250, 50, 25, 10, 6, 0, 0};

const int32_t kBonusPay[kCollectionSlots + 1] = {0, 10, 50, 100, 100, 100, 100, 500};

}  // namespace doro
